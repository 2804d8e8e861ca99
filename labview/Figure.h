#pragma once

#include "lab/Session.h"
#include "lab/Theory.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

// Where the main plot's legend goes. Automatic takes a corner of the plot
// that covers no node and not the maximum of f, and a place beside the plot
// (or below it, where the figure is narrow) when every corner would or the
// legend would fill more than a tenth of the plot.
enum class TLegendPlacement { Automatic, OutsideRight, OutsideBelow, TopLeft, TopRight, BottomLeft, BottomRight, Hidden };

// What a figure shows besides the interpolants.
struct TFigureOptions {
    bool ShowFunction = true;
    bool ShowNodes = true;
    bool ShowErrors = true;      // the error plot below the main plot
    bool ShowConvergence = false; // max error against n
    bool LogErrors = true;        // the error plot's scale
    // Why Chebyshev nodes work, from Theory: |ω| and λ in the error plot
    // (and Λ against n beside the convergence plot), the error bound beside
    // the polynomial's error, ℓ_BasisIndex in the main plot, the half circle
    // the Chebyshev and Lobatto nodes come from.
    bool ShowOmega = false;
    bool ShowLebesgue = false;
    bool ShowBound = false;
    bool ShowHalfCircle = false;
    int BasisIndex = -1;
    const TTheory* Theory = nullptr; // none of the above without it
    TLegendPlacement Legend = TLegendPlacement::Automatic;
    double Scale = 1; // the figure's text, lines and markers together, for a projector

    bool operator==(const TFigureOptions&) const = default;
};

// The world window of the main plot. The error plot shares its x range.
struct TPlotView {
    double X1 = -1, X2 = 1;
    double Y1 = -1, Y2 = 1;

    bool operator==(const TPlotView&) const = default;
};

// The domain with a little room at the sides, and a y range that follows f
// on the domain (and the nodes), with a margin: a wild polynomial then runs
// off the plot instead of squashing f to a line.
TPlotView DefaultView(const TLabSession& session);

// Whether the plots can map the view to pixels: finite ends, and on each axis
// a positive finite width. DefaultView always is; a zoom or pan that would
// leave such views is not taken.
bool UsableView(const TPlotView& view);

// A plot's area in the figure and its world window. On a logarithmic axis
// Y1 and Y2 are decimal exponents.
struct TPlotFrame {
    QRectF Area;
    double X1 = 0, X2 = 1, Y1 = 0, Y2 = 1;
    bool LogY = false;

    double ToPixelX(double x) const { return Area.left() + (x - X1) / (X2 - X1) * Area.width(); }
    double ToPixelY(double y) const;
    double ToWorldX(double px) const { return X1 + (px - Area.left()) / Area.width() * (X2 - X1); }
    double ToWorldY(double py) const { return Y2 - (py - Area.top()) / Area.height() * (Y2 - Y1); }
};

// Where the plots of a figure lie; the y ranges of the lower plots follow
// their data and are set when the figure is painted.
struct TFigureLayout {
    TPlotFrame Main;
    QRectF Legend; // the main plot's legend where it is outside the plot, else empty
    int LegendColumns = 1;
    std::optional<TPlotFrame> Errors;
    std::optional<TPlotFrame> Convergence;
    std::optional<TPlotFrame> LebesgueByCount; // beside the convergence plot
};

// A legend outside the plot, or the automatic one, is laid out only when the
// session is given: its size and place follow what it lists.
TFigureLayout LayoutFigure(QSizeF size, const TFigureOptions& options, const TPlotView& view,
                           const TLabSession* session = nullptr);

// A figure in two layers: the backdrop holds what stays while a node is
// dragged (background, grid, labels, the convergence plot), the overlay what
// moves with the nodes; the whole is the overlay painted over the backdrop.
enum class TFigurePart { Whole, Backdrop, Overlay };

// The one painting path of the lab: the window, PNG, SVG and PDF all show
// what this paints. size is in the painter's logical pixels.
TFigureLayout PaintFigure(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
                          const TFigureOptions& options, TFigurePart part = TFigurePart::Whole);

// The text size a figure of this size uses at scale 1, in pixels; the rest
// scales with it.
double FigureFontPixels(QSizeF size);

// The steps of TFigureOptions::Scale that the window offers, smallest first.
inline constexpr double kFigureScales[] = {0.8, 1, 1.25, 1.5, 1.75, 2};

// One line style per family in every plot and legend: the nodes' family
// solid, the family compared with dashed, any other (in the convergence
// plot) dotted. Colour tells the methods apart.
Qt::PenStyle FamilyLineStyle(const TLabSession& session, TFamily family);
// Styles for families drawn together, in their order: each family with its
// style of the main plot, and the families not there (dotted all) told apart
// by dash-dotted lines after the first.
std::vector<Qt::PenStyle> FamilyLineStyles(const TLabSession& session, const std::vector<TFamily>& families);


QColor FunctionColour();
QColor NodeColour();
QColor MethodColour(TMethod method);

// Nicely rounded tick values covering [low, high]: steps of 1, 2 or 5 times
// a power of ten, at most about maxTicks of them; the labels in decimal
// notation with just the digits the step needs.
struct TTicks {
    std::vector<double> Values;
    std::vector<std::string> Labels;
};
TTicks LinearTicks(double low, double high, int maxTicks);

// Ticks of an axis of counts n = 2 .. reach: 2 and multiples of a step of
// 1, 2, 5, 10, 20 or 50 whose labels fit the plot's width side by side.
TTicks CountTicks(int reach, double width, double fontPixels);

// A message of the lab as the window and the command line show it: in the
// program's language, with the place in the formula it points at.
QString ShownMessage(const TLabMessage& message, std::string_view formula);
