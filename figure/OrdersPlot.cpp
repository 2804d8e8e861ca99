// The orders of convergence: the maximum error of the splines and the
// broken line against h = (b − a)/(n − 1), both axes logarithmic, so that a
// method of order p runs parallel to the grey reference h^p. The x axis
// holds log10 h, increasing to the right: a slope is the order itself.
#include "figure/LowerPlots.h"
#include "figure/Parts.h"

#include "kit/TextPattern.h"
#include "kit/TranslatableText.h"
#include "lab/Orders.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The methods of the session that have an order, in its order.
std::vector<TMethod> OrderMethods(const TLabSession& session)
{
    // Keeps session.Methods() order and only the methods HasOrder accepts. ForEachSeries, Fits and
    // OrdersLegend all read this list, so a method left out here gets no curve, no fit and no
    // legend row.
    std::vector<TMethod> methods;
    for (TMethod method : session.Methods()) {
        if (HasOrder(method)) methods.push_back(method);
    }
    return methods;
}

// Every h in this file goes through this one choice: the range, the curves, the marker and the
// fits. It is the sampled function's domain where the session has one, else the session's domain,
// so all of them agree.
TDomain TableDomain(const TLabSession& session)
{
    return session.Sampled() ? session.Sampled()->Domain : session.Domain();
}

// ConvergenceOrders fits every method in the table. Fits whose method is not in OrderMethods are
// then dropped, so the legend names orders only for methods drawn as curves.
std::vector<TOrderFit> Fits(const TLabSession& session)
{
    std::vector<TOrderFit> fits = ConvergenceOrders(session.Convergence(), TableDomain(session));
    const std::vector<TMethod> shown = OrderMethods(session);
    std::erase_if(fits, [&](const TOrderFit& fit) { return std::find(shown.begin(), shown.end(), fit.Method) == shown.end(); });
    return fits;
}

// One grey stroke serves both the reference lines and their legend row, so the sample matches the
// lines.
TStroke ReferenceStroke(const TFigureContext& context) { return {FigureColour::Reference, 1.3 * context.Unit(), TLineStyle::Solid}; }

// An order as read: two decimals, the reader's mark.
std::string OrderText(const TFigureContext& context, double order)
{
    // FixedText fixes two decimals, and WithDecimalMark puts in the decimal mark of
    // context.Language().
    return WithDecimalMark(FixedText(order, 2), context.Language());
}

// Ticks at 1, 2 and 5 times powers of ten where their labels stand apart,
// else at 1 and 5, else at each power of ten, else every other.
TTicks SpacingTicks(const TFigureContext& context, const TPlotFrame& frame)
{
    // Labels must stand 1.2 tick heights apart. first and last are whole decades covering the
    // frame: X1 = −2.3 and X2 = 0.1 give exponents −3 through 1.
    const double pixels = context.Pixels(TTextRole::Tick), gap = pixels * 1.2;
    const int first = static_cast<int>(std::floor(frame.X1)), last = static_cast<int>(std::ceil(frame.X2));
    const std::vector<std::vector<double>> choices{{1, 2, 5}, {1, 5}, {1}};
    // Denser sets are tried first: stride 1 with {1, 2, 5}, then {1, 5}, then {1}. After those
    // come strides 2, 5 and 10 with mantissa 1 only, since the continue skips the longer sets at
    // larger strides. The first set that passes is returned.
    for (int stride : {1, 2, 5, 10}) {
        for (const std::vector<double>& mantissas : choices) {
            if (stride > 1 && mantissas.size() > 1) continue;
            TTicks ticks;
            double previousRight = -std::numeric_limits<double>::infinity();
            bool apart = true;
            for (int e = first; e <= last && apart; ++e) {
                // With a stride, only exponents divisible by it are kept. −4 passes with stride 2,
                // and −3 gives a nonzero remainder and is skipped.
                if (stride > 1 && e % stride != 0) continue;
                for (double m : mantissas) {
                    const double value = m * std::pow(10.0, e);
                    const double at = std::log10(value);
                    // Mantissas of the outer decades can fall outside the frame. They are skipped
                    // and play no part in the spacing test.
                    if (at < frame.X1 || at > frame.X2) continue;
                    const std::string label = context.Number(value, 3);
                    const double x = frame.ToPixelX(at), half = context.Measure.Width(label, pixels) / 2;
                    // A label stands apart when its left edge clears the previous label's right
                    // edge by the gap.
                    apart = x - half >= previousRight + gap;
                    previousRight = x + half;
                    ticks.Values.push_back(at);
                    ticks.Labels.push_back(label);
                }
            }
            // A set with no tick inside the frame is not accepted either, and the next choice is
            // tried.
            if (apart && !ticks.Values.empty()) return ticks;
        }
    }
    // No choice fits, so the axis gets no ticks at all.
    return {};
}

// The marker of the nodes' own h, where they are generated and the table reaches them.
void AddSpacingMarker(const TFigureContext& context, TPlotItem& plot)
{
    const TLabSession& session = context.Session;
    const TNodeSet* nodes = session.Nodes();
    // The marker needs a generated node set of at least two nodes, and no more than
    // ConvergenceCount nodes. Its h then lies within the spacings the table covers.
    if (!nodes || !nodes->Generated() || nodes->Size() < 2 || nodes->Size() > session.ConvergenceCount()) return;
    const TPlotFrame& frame = plot.Frame;
    const double x = frame.ToPixelX(std::log10(NominalSpacing(TableDomain(session), nodes->Size())));
    // The negated test also turns away a NaN position.
    if (!(x >= frame.Area.Left && x <= frame.Area.Right())) return;
    plot.Grid.push_back({{x, frame.Area.Top}, {x, frame.Area.Bottom()}, {FigureColour::Marker, 1.5 * context.Unit(), TLineStyle::Dot}});
    const double pixels = context.Pixels(TTextRole::Label);
    const std::string label = "n = " + std::to_string(nodes->Size());
    const double width = context.Measure.Width(label, pixels), gap = 3 * context.Unit();
    // The label goes right of the dotted line, unless it would pass the area's right edge; then it
    // goes left of the line.
    const double left = x + gap + width > frame.Area.Right() ? x - gap - width : x + gap;
    plot.Notes.push_back(PlaceText(context.Measure, label, pixels, FigureColour::Text, left, frame.Area.Top + gap));
}

// The reference slopes h^2 and h^4 as a fan from a decade under the largest
// error at the largest h, each named at its far end where that leaves its
// name clear of every other text of the plot.
void AddReferences(const TFigureContext& context, TPlotItem& plot, double topError)
{
    const TPlotFrame& frame = plot.Frame;
    // The fan starts at the right edge, the coarsest h, one decade under the largest error. For
    // example, topError = 0.2 gives y0 = log10 0.2 − 1 ≈ −1.70.
    const double x0 = frame.X2, y0 = std::log10(topError) - 1;
    const double pixels = context.Pixels(TTextRole::Label), unit = context.Unit();
    const TFontMetrics metrics = context.Measure.Metrics(pixels);
    for (const auto& [order, name] : {std::pair{2.0, "h²"}, std::pair{4.0, "h⁴"}}) {
        // The line ends where it leaves the plot, at its left edge or its floor.
        const double xEnd = std::max(frame.X1, x0 - (y0 - frame.Y1) / order);
        // Order 2 with x0 = 0, y0 = −1.7 and Y1 = −12 would reach the floor at x = −5.15. If X1 is
        // −3, xEnd = −3 and yEnd = −1.7 − 2·3 = −7.7.
        const double yEnd = y0 - order * (x0 - xEnd);
        const double xs[] = {xEnd, x0};
        // The ends are given as errors, as every curve point in this plot is, not as their
        // exponents.
        const double ys[] = {std::pow(10.0, yEnd), std::pow(10.0, y0)};
        AddCurve(plot, TCurveRole::Reference, xs, ys, ReferenceStroke(context));
        const double width = context.Measure.Width(name, pixels);
        const TPoint end{frame.ToPixelX(xEnd), frame.ToPixelY(ys[0])};
        // The name sits up and right of the line's far end, clamped to stay 2 pixels inside the
        // area.
        const double left = std::clamp(end.X + 3 * unit, frame.Area.Left + 2, frame.Area.Right() - width - 2);
        const double top = std::clamp(end.Y - metrics.Height() - 3 * unit, frame.Area.Top + 2, frame.Area.Bottom() - metrics.Height() - 2);
        TTextItem label = PlaceText(context.Measure, name, pixels, FigureColour::Text, left, top);
        // Each name is tested against every note placed so far, its box grown by one unit, and
        // must lie wholly inside the area. Those notes are the spacing marker's label and h²'s
        // name. A name that fails is dropped, and its line stays unnamed.
        const bool clear = std::none_of(plot.Notes.begin(), plot.Notes.end(), [&](const TTextItem& note) { return note.Box.Overlaps(label.Box.Grown(unit)); });
        if (clear && frame.Area.Holds(label.Box)) plot.Notes.push_back(std::move(label));
    }
}

// Calls visit for each method with an order and each convergence family, passing pointers to that
// pair's rows in table order. A pair with no rows still gets a call, with an empty series. index
// is the family's position, which picks its line style.
template <class Visit>
void ForEachSeries(const TLabSession& session, Visit visit)
{
    const std::span<const TConvergenceRow> rows = session.Convergence();
    const std::vector<TFamily>& families = session.ConvergenceFamilies();
    for (TMethod method : OrderMethods(session)) {
        for (std::size_t index = 0; index < families.size(); ++index) {
            std::vector<const TConvergenceRow*> series;
            for (const TConvergenceRow& row : rows) {
                if (row.Method == method && row.Family == families[index]) series.push_back(&row);
            }
            visit(method, index, series);
        }
    }
}

} // namespace

void SetOrdersRange(const TFigureContext& context, TPlotFrame& frame)
{
    const TLabSession& session = context.Session;
    const TDomain domain = TableDomain(session);
    // From the finest spacing of the table to that of two nodes, a little room either side.
    const double fine = std::log10(NominalSpacing(domain, session.ConvergenceCount()));
    const double coarse = std::log10(NominalSpacing(domain, kLabMinNodes));
    // The pad is 3% of the span, and at least 0.001 so a degenerate span keeps some width. For
    // example, fine = −3 and coarse = 0 give x from −3.09 to 0.09.
    const double pad = std::max(0.03 * (coarse - fine), 1e-3);
    frame.X1 = fine - pad;
    frame.X2 = coarse + pad;
    std::vector<double> all;
    ForEachSeries(session, [&](TMethod, std::size_t, const std::vector<const TConvergenceRow*>& series) {
        for (const TConvergenceRow* row : series) all.push_back(row->MaxError);
    });
    // Only positive finite errors are considered here. The lowest decade is pulled down to the
    // floor of the smallest of them, so no point lies under the plot: 3e−13 gives −13.
    double smallest = std::numeric_limits<double>::infinity();
    for (double e : all) {
        if (e > 0 && std::isfinite(e)) smallest = std::min(smallest, e);
    }
    TDecadeRange range = ErrorDecades(all, 0, 3);
    if (std::isfinite(smallest)) range.Low = std::min(range.Low, static_cast<int>(std::floor(std::log10(smallest))));
    frame.LogY = true;
    frame.Y1 = range.Low;
    frame.Y2 = range.High;
}

void BuildOrdersPlot(const TFigureContext& context, TPlotItem& plot)
{
    const TLabSession& session = context.Session;
    plot.Kind = TPlotKind::Orders;
    // Still: PaintFigure paints this plot whole in the backdrop pass.
    plot.Motion = TPlotMotion::Still;
    TPlotFrame& frame = plot.Frame;
    // The frame must be set first: the ticks, the grid and the marker all map through it.
    SetOrdersRange(context, frame);
    AddXAxis(context, plot, SpacingTicks(context, frame));
    AddLogYAxis(context, plot);
    AddSpacingMarker(context, plot);
    const TDomain domain = TableDomain(session);
    // Indexed by a family's position in ConvergenceFamilies, as ForEachSeries passes it.
    const std::vector<TLineStyle> styles = FamilyLineStyles(session, session.ConvergenceFamilies());
    double topError = 0;
    std::vector<TDiscsItem> rings;
    ForEachSeries(session, [&](TMethod method, std::size_t index, const std::vector<const TConvergenceRow*>& series) {
        TDiscsItem noise;
        noise.Radius = 2.6 * context.Unit();
        noise.Fill = FigureColour::Plot;
        noise.Outline = {MethodColour(method), 1.2 * context.Unit()};
        // Ascending in h: the finest spacing first.
        std::vector<double> x, y;
        // Reading the table's rows backwards gives the order this curve needs.
        for (auto row = series.rbegin(); row != series.rend(); ++row) {
            const double h = std::log10(NominalSpacing(domain, (*row)->Count));
            x.push_back(h);
            y.push_back((*row)->MaxError);
            // Only finite errors feed topError, so an overflowing row cannot move the reference
            // fan.
            if (std::isfinite((*row)->MaxError)) topError = std::max(topError, (*row)->MaxError);
            const TPoint point{frame.ToPixelX(h), frame.ToPixelY((*row)->MaxError)};
            // Rows that read as rounding noise get a ring. The point must have a finite pixel y
            // and lie inside the area.
            if (ReadError((*row)->MaxError, (*row)->RoundingFloor) == TErrorReading::Noise && std::isfinite(point.Y) &&
                frame.Area.Contains(point))
                noise.Centres.push_back(point);
        }
        AddCurve(plot, TCurveRole::Order, x, y, MethodStroke(context, method, styles[index], 0.8));
        if (!noise.Centres.empty()) rings.push_back(std::move(noise));
    });
    // The fan waits for every series, so topError is the overall largest. It runs after
    // AddSpacingMarker, so its names can avoid the marker's label.
    if (topError > 0) AddReferences(context, plot, topError);
    for (TDiscsItem& ring : rings) plot.Markers.push_back(std::move(ring));
}

std::vector<TLegendEntry> OrdersLegend(const TFigureContext& context)
{
    const TLabSession& session = context.Session;
    std::vector<TLegendEntry> legend;
    const std::vector<TMethod> methods = OrderMethods(session);
    if (methods.empty()) {
        // No method with an order is shown, so a single row without a sample asks for the splines
        // or the broken line to be turned on.
        const std::string text = context.Tr(QT_TRANSLATE_NOOP("Figure", "řád mají splajny a lomená čára: zapněte některý z nich"));
        legend.push_back({TLegendSample::None, {}, {}, text, text});
        return legend;
    }
    const std::vector<TOrderFit> fits = Fits(session);
    const std::vector<TFamily>& families = session.ConvergenceFamilies();
    // One range for every fit, where they share it, said once.
    bool shared = true;
    const TOrderFit* common = nullptr;
    // shared stays true only while every finite fit has the first finite fit's FromCount and
    // ToCount. common points at that first finite fit, and stays null when none is finite.
    for (const TOrderFit& fit : fits) {
        if (!std::isfinite(fit.Order)) continue;
        if (common && (fit.FromCount != common->FromCount || fit.ToCount != common->ToCount)) shared = false;
        if (!common) common = &fit;
    }
    const std::string pattern = context.Tr(QT_TRANSLATE_NOOP("Figure", "%1: řád %2"));
    const std::string rangePattern = context.Tr(QT_TRANSLATE_NOOP("Figure", "n = %1–%2"));
    for (TMethod method : methods) {
        std::string orders, widest;
        for (const TOrderFit& fit : fits) {
            if (fit.Method != method) continue;
            std::string one = std::isfinite(fit.Order)
                                  ? OrderText(context, fit.Order)
                                  : FillPattern(context.Tr(QT_TRANSLATE_NOOP("Figure", "žádný: %1")), {MessageIn(context.Texts, fit.Problem)});
            // Each finite order is measured as −8.88, so the measuring text keeps its width as
            // orders change. A failed fit measures as its own text.
            std::string wide = std::isfinite(fit.Order) ? OrderText(context, -8.88) : one;
            std::string notes;
            if (families.size() > 1) notes = FamilyText(context, fit.Family);
            // Each fit names its own range only when the ranges differ. A shared range is said
            // once, in the references row.
            if (std::isfinite(fit.Order) && !shared)
                notes += (notes.empty() ? "" : ", ") + FillPattern(rangePattern, {std::to_string(fit.FromCount), std::to_string(fit.ToCount)});
            if (!notes.empty()) {
                one += " (" + notes + ")";
                wide += " (" + notes + ")";
            }
            orders += (orders.empty() ? "" : ", ") + one;
            widest += (widest.empty() ? "" : ", ") + wide;
        }
        const std::string name = MethodText(context, method);
        // The first text is the one shown. The second is the one MeasureLegend sizes the box by.
        legend.push_back({TLegendSample::Line, MethodStroke(context, method, TLineStyle::Solid), {}, FillPattern(pattern, {name, orders}),
                          FillPattern(pattern, {name, widest})});
    }
    // With several families, one row per family shows its line style in the text colour, using the
    // same styles as the curves.
    if (families.size() > 1) {
        const std::vector<TLineStyle> styles = FamilyLineStyles(session, families);
        for (std::size_t index = 0; index < families.size(); ++index) {
            const std::string text = FamilyText(context, families[index]);
            legend.push_back({TLegendSample::Line, {FigureColour::Text, 2 * context.Unit(), styles[index]}, {}, text, text});
        }
    }
    // The grey references, and how an order is read off.
    const std::string references =
        common && shared ? FillPattern(context.Tr(QT_TRANSLATE_NOOP("Figure", "h² a h⁴; řád: sklon pro n = %1–%2")),
                                       {std::to_string(common->FromCount), std::to_string(common->ToCount)})
                         : FillPattern(context.Tr(QT_TRANSLATE_NOOP("Figure", "h² a h⁴; řád: sklon od n = %1 po šum zaokrouhlení")),
                                       {std::to_string(kOrderFromCount)});
    legend.push_back({TLegendSample::Line, ReferenceStroke(context), {}, references, references});
    // The lesson of the ends: the natural spline's s'' = 0 there costs it two orders where f'' is not 0.
    for (const TOrderFit& fit : fits) {
        // Only a finite spline order below 3 in the first family brings this note, and it is added
        // once.
        if (fit.Method == TMethod::Spline && fit.Family == families.front() && std::isfinite(fit.Order) && fit.Order < 3) {
            const std::string text = context.Tr(QT_TRANSLATE_NOOP("Figure",
                "přirozený splajn: u krajů řád 2, protože s″ = 0, kde f″ ≠ 0"));
            legend.push_back({TLegendSample::None, {}, {}, text, text});
            break;
        }
    }
    bool noise = false;
    ForEachSeries(session, [&](TMethod, std::size_t, const std::vector<const TConvergenceRow*>& series) {
        // This is the same noise test BuildOrdersPlot uses for its rings, so the legend row
        // appears just when some ring can.
        for (const TConvergenceRow* row : series) noise = noise || ReadError(row->MaxError, row->RoundingFloor) == TErrorReading::Noise;
    });
    if (noise) {
        const std::string text = context.Tr(QT_TRANSLATE_NOOP("Figure", "šum zaokrouhlení"));
        legend.push_back({TLegendSample::NoiseRing, {FigureColour::Text, 1.2 * context.Unit()}, FigureColour::Plot, text, text});
    }
    return legend;
}
