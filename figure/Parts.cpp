/*
 * Builds the parts that plots share: legends, axes with their ticks and labels, curves, titles,
 * strokes, error texts, and the abscissae where f and the interpolants are sampled. Text is
 * measured through context.Measure at the sizes context.Pixels gives per text role, and lengths
 * scale with context.Unit(). MeasureLegend and PlaceLegend use the same row and column arithmetic,
 * so a box sized from an entry's Measure text holds the rows laid out from its Text. The axis
 * helpers map through the plot's frame, so it must be set first. ColumnAbscissae,
 * WithNodeAbscissae and FunctionAt go together: a point per pixel column, then the nodes, then f's
 * values there.
 */
#include "figure/Parts.h"

#include "kit/TranslatableText.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Room between a sample and its text, and about a legend's rows.
double LegendGap(const TFigureContext& context) { return context.Pixels(TTextRole::Legend) * 0.5; }
// A line sample is 2.2 legend text heights wide.
double SampleWidth(const TFigureContext& context) { return context.Pixels(TTextRole::Legend) * 2.2; }

} // namespace

std::string TFigureContext::Number(double value, int digits) const { return ReaderText(value, digits, Language()); }

namespace {

// The rows of a legend in columns: the entries run down each column in turn.
std::size_t RowsOf(std::size_t entries, int columns)
{
    // Ceiling division: 7 entries in 3 columns give 3 rows. Entries 0–2 fill the first column, 3–5
    // the second, 6 the third.
    return (entries + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
}

} // namespace

std::optional<TLegendMeasure> MeasureLegend(const TFigureContext& context, std::span<const TLegendEntry> entries,
                                            double maxWidth, int columns)
{
    // No entries give a zero-sized measure, not nullopt.
    if (entries.empty()) return TLegendMeasure{};
    const double pixels = context.Pixels(TTextRole::Legend), gap = LegendGap(context);
    const double line = context.Measure.Metrics(pixels).Height() * 1.1;
    // Columns are kept between 1 and the entry count, so 2 entries asked for in 4 columns get 2.
    columns = std::clamp(columns, 1, static_cast<int>(entries.size()));
    const std::size_t rows = RowsOf(entries.size(), columns);
    const double column = maxWidth / columns;
    const double textWidth = column - SampleWidth(context) - 3 * gap;
    // nullopt means the legend does not fit in this many columns. That happens when a column
    // cannot hold the sample and gaps, or when WrapText fails on an entry.
    if (!(textWidth > 0)) return std::nullopt;
    double widest = 0;
    std::vector<double> rowHeights(rows, 0);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto lines = WrapText(context.Measure, entries[k].Measure, pixels, textWidth);
        if (!lines) return std::nullopt;
        for (const std::string& text : *lines) widest = std::max(widest, context.Measure.Width(text, pixels));
        // Entries side by side take the tallest one's height.
        rowHeights[k % rows] = std::max(rowHeights[k % rows], line * static_cast<double>(lines->size()));
    }
    double height = 0;
    for (double h : rowHeights) height += h;
    TLegendMeasure measure;
    measure.Columns = columns;
    // One column shrinks to its widest line; several columns take the whole maxWidth.
    measure.Width = columns == 1 ? widest + SampleWidth(context) + 3 * gap : maxWidth;
    // One gap is added: PlaceLegend starts the rows half a gap below the top, leaving half below.
    measure.Height = height + gap;
    return measure;
}

TLegendItem PlaceLegend(const TFigureContext& context, TPlotKind plot, std::span<const TLegendEntry> entries,
                        const TRect& box, int columns, bool inside, bool moving)
{
    TLegendItem legend;
    legend.Plot = plot;
    legend.Box = box;
    legend.Inside = inside;
    legend.Moving = moving;
    legend.SampleWidth = SampleWidth(context);
    if (entries.empty()) return legend;
    const double pixels = context.Pixels(TTextRole::Legend), gap = LegendGap(context);
    const TFontMetrics metrics = context.Measure.Metrics(pixels);
    const double line = metrics.Height() * 1.1;
    columns = std::clamp(columns, 1, static_cast<int>(entries.size()));
    const std::size_t rows = RowsOf(entries.size(), columns);
    const double column = box.Width / columns;
    // The box is as wide as its widest line: that line must fit again after
    // the sums' rounding (a text shown as wide as its measure, no f's error in it).
    const double textWidth = column - legend.SampleWidth - 3 * gap + 0.01;
    std::vector<std::vector<std::string>> wrapped;
    std::vector<double> heights(rows, 0);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // The measuring text wraps where the shown one must: the same words.
        auto lines = WrapText(context.Measure, entries[k].Text, pixels, textWidth);
        // A text WrapText cannot wrap stays as one line here, where MeasureLegend would give up.
        wrapped.push_back(lines ? std::move(*lines) : std::vector<std::string>{entries[k].Text});
        heights[k % rows] = std::max(heights[k % rows], line * static_cast<double>(wrapped.back().size()));
    }
    std::vector<double> tops(rows, box.Top + gap / 2);
    for (std::size_t row = 1; row < rows; ++row) tops[row] = tops[row - 1] + heights[row - 1];
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const TLegendEntry& entry = entries[k];
        const std::size_t row = k % rows;
        // k / rows is the column index, the same column order RowsOf implies.
        const double left = box.Left + gap + static_cast<double>(k / rows) * column;
        const double top = tops[row];
        TLegendRow item;
        item.Sample = entry.Sample;
        item.Stroke = entry.Stroke;
        item.Fill = entry.Fill;
        // The sample is centred in its slot, level with the middle of the entry's first line.
        item.SampleAt = {left + legend.SampleWidth / 2, top + line / 2};
        // Each text line is centred vertically in the 1.1-height line step.
        double y = top + (line - metrics.Height()) / 2;
        for (std::string& text : wrapped[k]) {
            item.Lines.push_back(PlaceText(context.Measure, std::move(text), pixels, FigureColour::Text,
                                           left + legend.SampleWidth + gap, y));
            y += line;
        }
        legend.Rows.push_back(std::move(item));
    }
    return legend;
}

void AddXAxis(const TFigureContext& context, TPlotItem& plot, const TTicks& ticks)
{
    const TPlotFrame& frame = plot.Frame;
    const double pixels = context.Pixels(TTextRole::Tick);
    const TStroke grid{FigureColour::Grid, context.Unit()};
    for (std::size_t k = 0; k < ticks.Values.size(); ++k) {
        const double x = frame.ToPixelX(ticks.Values[k]);
        // Ticks more than half a pixel outside the area are skipped; the negated test skips NaN
        // too.
        if (!(x >= frame.Area.Left - 0.5 && x <= frame.Area.Right() + 0.5)) continue;
        plot.Grid.push_back({{x, frame.Area.Top}, {x, frame.Area.Bottom()}, grid});
        const std::string label = WithDecimalMark(ticks.Labels[k], context.Language());
        const double width = context.Measure.Width(label, pixels);
        // Centred on its tick, as far as the figure's edges allow.
        const double left = std::clamp(x - width / 2, 0.0, std::max(0.0, context.Figure.Width - width));
        plot.Labels.push_back(PlaceText(context.Measure, label, pixels, FigureColour::Text, left, frame.Area.Bottom() + pixels * 0.25));
    }
}

void AddYAxis(const TFigureContext& context, TPlotItem& plot, const TTicks& ticks)
{
    const TPlotFrame& frame = plot.Frame;
    const double pixels = context.Pixels(TTextRole::Tick);
    const double height = context.Measure.Metrics(pixels).Height();
    const TStroke grid{FigureColour::Grid, context.Unit()};
    for (std::size_t k = 0; k < ticks.Values.size(); ++k) {
        // Under LogY the tick values are decimal exponents, placed linearly between Y1 and Y2 here
        // rather than through ToPixelY.
        const double y = frame.LogY ? frame.Area.Top + (frame.Y2 - ticks.Values[k]) / (frame.Y2 - frame.Y1) * frame.Area.Height
                                    : frame.ToPixelY(ticks.Values[k]);
        if (!(y >= frame.Area.Top - 0.5 && y <= frame.Area.Bottom() + 0.5)) continue;
        plot.Grid.push_back({{frame.Area.Left, y}, {frame.Area.Right(), y}, grid});
        // Labels on a log axis are used as DecadeTicks gave them, with no decimal mark put in.
        const std::string label = frame.LogY ? ticks.Labels[k] : WithDecimalMark(ticks.Labels[k], context.Language());
        const double width = context.Measure.Width(label, pixels);
        // Centred on its line, but kept level with the area: at its ends a
        // label would run into the title above or the x labels below.
        const double top = std::clamp(y - height / 2, frame.Area.Top, std::max(frame.Area.Top, frame.Area.Bottom() - height));
        // The label ends 0.35 tick heights left of the area, the same margin YLabelWidth adds.
        plot.Labels.push_back(PlaceText(context.Measure, label, pixels, FigureColour::Text, frame.Area.Left - pixels * 0.35 - width, top));
    }
}

void AddLogYAxis(const TFigureContext& context, TPlotItem& plot)
{
    const TPlotFrame& frame = plot.Frame;
    const double pixels = context.Pixels(TTextRole::Tick);
    // Two heights apart: a label at an end of the axis is moved in by half of one.
    const double space = context.Measure.Metrics(pixels).Height() * 2;
    // DecadeTicks gets how much room each labelled decade needs along the axis.
    const TTicks labelled = DecadeTicks(frame.Y1, frame.Y2, frame.Area.Height, space);
    const TStroke grid{FigureColour::Grid, context.Unit()};
    for (int e : DecadeLines(frame.Y1, frame.Y2, frame.Area.Height, 4 * context.Unit(), labelled)) {
        // Labelled decades are left out here, since AddYAxis draws their grid lines.
        if (std::find(labelled.Values.begin(), labelled.Values.end(), e) != labelled.Values.end()) continue;
        const double y = frame.Area.Top + (frame.Y2 - e) / (frame.Y2 - frame.Y1) * frame.Area.Height;
        plot.Grid.push_back({{frame.Area.Left, y}, {frame.Area.Right(), y}, grid});
    }
    AddYAxis(context, plot, labelled);
}

TTicks FittingXTicks(const TFigureContext& context, double low, double high, double width)
{
    const double pixels = context.Pixels(TTextRole::Tick), gap = pixels * 1.2;
    // Fewer ticks until their labels, centred on them, stand apart.
    for (int count = std::max(2, static_cast<int>(width / (pixels * 4))); count >= 1; --count) {
        TTicks ticks = LinearTicks(low, high, count);
        bool apart = true;
        double previousRight = -std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < ticks.Values.size() && apart; ++k) {
            // Positions are measured across the given width from low, without the plot's frame.
            const double x = (ticks.Values[k] - low) / (high - low) * width;
            const double half = context.Measure.Width(WithDecimalMark(ticks.Labels[k], context.Language()), pixels) / 2;
            apart = x - half >= previousRight + gap;
            previousRight = x + half;
        }
        if (apart || count == 1) return ticks;
    }
    return {};
}

TTicks FittingYTicks(const TFigureContext& context, double low, double high, double height)
{
    const double line = context.Measure.Metrics(context.Pixels(TTextRole::Tick)).Height();
    // One tick per 2.2 line heights, and at least one.
    return LinearTicks(low, high, std::max(1, static_cast<int>(height / (line * 2.2))));
}

double YLabelWidth(const TFigureContext& context, const TTicks& ticks)
{
    const double pixels = context.Pixels(TTextRole::Tick);
    double widest = 0;
    for (const std::string& label : ticks.Labels)
        widest = std::max(widest, context.Measure.Width(WithDecimalMark(label, context.Language()), pixels));
    // The width includes the 0.35-height margin AddYAxis leaves before the area.
    return widest + pixels * 0.35;
}

void AddCurve(TPlotItem& plot, TCurveRole role, std::span<const double> x, std::span<const double> y, const TStroke& stroke)
{
    TCurveItem curve;
    curve.Role = role;
    curve.Stroke = stroke;
    // CurveRuns turns the points into runs in the frame. PaintContent draws each run as a
    // polyline.
    curve.Runs = CurveRuns(plot.Frame, x, y);
    plot.Curves.push_back(std::move(curve));
}

double TitleHeight(const TFigureContext& context)
{
    return context.Measure.Metrics(context.Pixels(TTextRole::Title)).Height() * 1.3;
}

double XLabelHeight(const TFigureContext& context)
{
    const double pixels = context.Pixels(TTextRole::Tick);
    return context.Measure.Metrics(pixels).Height() + pixels * 0.5;
}

bool SetTitle(const TFigureContext& context, TPlotItem& plot, const std::string& text)
{
    const double pixels = context.Pixels(TTextRole::Title);
    const TFontMetrics metrics = context.Measure.Metrics(pixels);
    const TRect& area = plot.Frame.Area;
    plot.Title.clear();
    plot.Title.push_back(
        PlaceText(context.Measure, text, pixels, FigureColour::Text, area.Left, area.Top - TitleHeight(context) + metrics.Height() * 0.1));
    // False means the title is wider than the area; the title is set either way.
    return plot.Title.back().Box.Width <= area.Width;
}

TStroke MethodStroke(const TFigureContext& context, TMethod method, TLineStyle style, double share)
{
    // share thins the stroke; the orders plot passes 0.8.
    return {MethodColour(method), 2.2 * context.Unit() * share, style};
}

TStroke FunctionStroke(const TFigureContext& context, bool stale)
{
    return {stale ? FigureColour::StaleFunction : FunctionColour(), 1.3 * context.Unit(), TLineStyle::Solid};
}

std::string MaxErrorText(const TFigureContext& context, const TErrorCurve& curve)
{
    const double error = curve.MaxError;
    // Measured and None print the number. Noise adds a leading ~ and a note. Overflow gives only
    // the word.
    switch (ReadError(error, curve.RoundingFloor)) {
    case TErrorReading::Measured:
    case TErrorReading::None: return context.Number(error);
    case TErrorReading::Noise: return "~" + context.Number(error) + " " + context.Tr(QT_TRANSLATE_NOOP("Figure", "(šum zaokrouhlení)"));
    case TErrorReading::Overflow: return context.Tr(QT_TRANSLATE_NOOP("Figure", "přetečení"));
    }
    return context.Number(error);
}

std::string WidestMaxErrorText(const TFigureContext& context, const TErrorCurve& curve)
{
    // The widest a number of three digits gets, with the mark it has now:
    // while a node moves the number changes, and seldom its mark.
    const std::string widest = "−" + WithDecimalMark("8.88", context.Language()) + "·10⁻³⁰⁰";
    if (ReadError(curve.MaxError, curve.RoundingFloor) != TErrorReading::Noise) return widest;
    return "~" + widest + " " + context.Tr(QT_TRANSLATE_NOOP("Figure", "(šum zaokrouhlení)"));
}

std::string FamilyText(const TFigureContext& context, TFamily family) { return context.Name(FamilyCzechName(family)); }
std::string MethodText(const TFigureContext& context, TMethod method) { return context.Name(MethodCzechName(method)); }

bool StaleFunction(const TLabSession& session)
{
    // Stale means a function exists and its text differs from the session's formula text.
    return session.Function() && session.Function()->Text() != session.FormulaText();
}

std::vector<double> ColumnAbscissae(const TPlotFrame& frame, double low, double high)
{
    std::vector<double> x;
    // The range is first cut to the frame's x range; an empty result means nothing of it is in
    // view.
    low = std::max(low, frame.X1);
    high = std::min(high, frame.X2);
    if (!(low < high)) return x;
    const double first = std::ceil(frame.ToPixelX(low)), last = std::floor(frame.ToPixelX(high));
    // A span of more pixel columns than the area's width plus 2 gives no abscissae.
    if (!(last - first <= frame.Area.Width + 2)) return {}; // a column per pixel, whatever the view
    x.push_back(low);
    // One point per whole pixel column between the exact ends. If low maps to 10.4 and high to
    // 13.6, the points are low, the world x of pixels 11, 12 and 13, then high.
    for (double px = first; px <= last; px += 1) {
        const double world = frame.ToWorldX(px);
        if (world > low && world < high) x.push_back(world);
    }
    x.push_back(high);
    return x;
}

std::vector<double> WithNodeAbscissae(std::vector<double> x, const TLabSession& session)
{
    // low and high come from the front and back, so x must already be ascending.
    if (x.empty()) return x;
    const double low = x.front(), high = x.back();
    for (const TNodeSet* nodes : {session.Nodes(), session.CompareNodes()}) {
        if (!nodes) continue;
        for (double xi : nodes->X) {
            if (xi > low && xi < high) x.push_back(xi);
        }
    }
    std::sort(x.begin(), x.end());
    // Sorted and deduplicated, so a node that falls on a column's abscissa appears once.
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

bool SamplesFillColumns(const TPlotFrame& frame, const TLabSession& session)
{
    const TSampledFunction* sampled = session.Sampled();
    // The samples fill the columns when the sampled domain spans no more pixels than the gaps
    // between samples, at least one sample per pixel.
    return sampled && std::fabs(frame.ToPixelX(sampled->Domain.B) - frame.ToPixelX(sampled->Domain.A)) <=
                          static_cast<double>(sampled->T.size()) - 1;
}

std::vector<double> FunctionAt(const TLabSession& session, const std::vector<double>& x)
{
    // Without a function every value stays NaN. A sample whose status is not Value is set to NaN
    // as well.
    std::vector<double> f(x.size(), std::numeric_limits<double>::quiet_NaN());
    if (!session.Function()) return f;
    std::vector<TSampleStatus> statuses(x.size());
    session.Function()->Sample(x, f, statuses);
    for (std::size_t k = 0; k < f.size(); ++k) {
        if (statuses[k] != TSampleStatus::Value) f[k] = std::numeric_limits<double>::quiet_NaN();
    }
    return f;
}
