#pragma once

// The pieces the plots of a figure are built from, shared by the plot
// builders and the layout; not for use outside the figure.

#include "figure/Model.h"
#include "figure/Options.h"
#include "figure/Painter.h"
#include "figure/Ticks.h"
#include "figure/View.h"
#include "kit/Texts.h"
#include "lab/Session.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every builder reads: the session and options, the reader's words and
// how to measure them, the figure's font and the unit its lines scale with.
struct TFigureContext {
    const TLabSession& Session;
    const TFigureOptions& Options;
    const TTexts& Texts;
    const TTextMeasure& Measure;
    double Font = 13;
    TSize Figure;
    TFigurePart Part = TFigurePart::Whole; // what is built
    // The y ranges the layout chose for the plots whose range follows the
    // data, by TPlotKind: kept while the layout is, so that a drag does not
    // shake the axes (and their labels stay in the kept backdrop).
    std::array<std::optional<TYRange>, 5> Ranges;

    bool BuildsStill() const { return Part != TFigurePart::Overlay; }

    double Unit() const { return Font / 13; }
    double Pixels(TTextRole role) const { return RolePixels(Font, role); }
    TLanguage Language() const { return Texts.Language(); }
    // A text of the figure's own (context "Figure") in the reader's language.
    std::string Tr(const char* source) const { return Texts.Text("Figure", source); }
    std::string Name(std::string_view czech) const { return Texts.Text("Names", czech); }
    // A number shown to the reader: 3 significant digits and the reader's mark.
    std::string Number(double value, int digits = 3) const;
};

// A legend's entry before it is laid out. Measure is the text with each
// number as wide as it can get, so that a legend keeps its size while the
// numbers in it change.
struct TLegendEntry {
    TLegendSample Sample = TLegendSample::Line;
    TStroke Stroke;
    TColour Fill;
    std::string Text;
    std::string Measure;
};

// A plot's legend laid out in a box of the given width: each entry's text
// wrapped at its spaces; nullopt when a word does not fit. Columns side by
// side where asked.
struct TLegendMeasure {
    double Width = 0, Height = 0;
    int Columns = 1;
};
std::optional<TLegendMeasure> MeasureLegend(const TFigureContext& context, std::span<const TLegendEntry> entries,
                                            double maxWidth, int columns = 1);
// The legend laid out at box's top left, as measured for box's width.
TLegendItem PlaceLegend(const TFigureContext& context, TPlotKind plot, std::span<const TLegendEntry> entries,
                        const TRect& box, int columns, bool inside, bool moving);

// Ticks, grid lines and labels of the axes.
void AddXAxis(const TFigureContext& context, TPlotItem& plot, const TTicks& ticks);
void AddYAxis(const TFigureContext& context, TPlotItem& plot, const TTicks& ticks);
void AddLogYAxis(const TFigureContext& context, TPlotItem& plot);
// Linear ticks along x whose labels fit side by side on the area.
TTicks FittingXTicks(const TFigureContext& context, double low, double high, double width);
TTicks FittingYTicks(const TFigureContext& context, double low, double high, double height);
// The width the labels of a y axis take beside the area.
double YLabelWidth(const TFigureContext& context, const TTicks& ticks);

void AddCurve(TPlotItem& plot, TCurveRole role, std::span<const double> x, std::span<const double> y, const TStroke& stroke);
// The title above a plot's area, one line; false when it does not fit the width.
bool SetTitle(const TFigureContext& context, TPlotItem& plot, const std::string& text);
// The height a title takes above an area.
double TitleHeight(const TFigureContext& context);
double XLabelHeight(const TFigureContext& context);

// The strokes of the figure's lines.
TStroke MethodStroke(const TFigureContext& context, TMethod method, TLineStyle style, double share = 1);
TStroke FunctionStroke(const TFigureContext& context, bool stale);

// The text of a measured maximum error with its mark: "7.19", "~1e-15 (šum
// zaokrouhlení)", or "∞ (přetečení)".
std::string MaxErrorText(const TFigureContext& context, const TErrorCurve& curve);
// The same text with the widest number there can be, for measuring.
std::string WidestMaxErrorText(const TFigureContext& context, const TErrorCurve& curve);

// The family's and the method's names as the window shows them.
std::string FamilyText(const TFigureContext& context, TFamily family);
std::string MethodText(const TFigureContext& context, TMethod method);

// While the text typed is no formula, the last good f stays, greyed and named so.
bool StaleFunction(const TLabSession& session);

// The abscissae of a plot's pixel columns within [low, high], both ends
// included, and each node's abscissa among them.
std::vector<double> ColumnAbscissae(const TPlotFrame& frame, double low, double high);
std::vector<double> WithNodeAbscissae(std::vector<double> x, const TLabSession& session);
// Whether the error samples lie at least as close as the frame's pixel
// columns across the domain: then curves are drawn through the values
// measured there rather than evaluated again.
bool SamplesFillColumns(const TPlotFrame& frame, const TLabSession& session);
// f at the points, NaN where it has none.
std::vector<double> FunctionAt(const TLabSession& session, const std::vector<double>& x);

// The builders of the plots: each fills the plot's content for its frame's
// area (and, for the lower plots, sets the y range), and gives its legend.
void BuildMainPlot(const TFigureContext& context, TPlotItem& plot);
std::vector<TLegendEntry> MainLegend(const TFigureContext& context);
void BuildErrorPlot(const TFigureContext& context, TPlotItem& plot);
std::vector<TLegendEntry> ErrorLegend(const TFigureContext& context);
void BuildNodeCurvesPlot(const TFigureContext& context, TPlotItem& plot);
std::vector<TLegendEntry> NodeCurvesLegend(const TFigureContext& context);
void BuildConvergencePlot(const TFigureContext& context, TPlotItem& plot);
std::vector<TLegendEntry> ConvergenceLegend(const TFigureContext& context);
void BuildLebesguePlot(const TFigureContext& context, TPlotItem& plot);
std::vector<TLegendEntry> LebesgueLegend(const TFigureContext& context);

// The y range a lower plot will take, before it is built: the layout sizes
// the labels beside it from this.
void SetLowerRange(const TFigureContext& context, TPlotFrame& frame, TPlotKind kind);
// The plot's title, in the reader's language.
std::string PlotTitle(const TFigureContext& context, TPlotKind kind);
