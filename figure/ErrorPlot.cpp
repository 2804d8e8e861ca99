/*
 * Builds the lower error plot and the y ranges of the other lower plots. BuildErrorPlot sets the
 * frame's range through SetLowerRange, then makes one error line per shown method curve: the main
 * node set's curves first, then the compare set's. Where samples fill every pixel column, it thins
 * the measured errors to one per column plus the nodes. Otherwise it evaluates f and the
 * interpolant again at column abscissae. It then hatches the domain outside the nodes' span, adds
 * axes, the lines and an optional bound with an arrow note. ErrorLegend and PlotTitle supply the
 * matching texts.
 */
#include "figure/LowerPlots.h"
#include "figure/Parts.h"

#include "kit/TextPattern.h"
#include "kit/TranslatableText.h"
#include "lab/Span.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An error line of one method through one family's nodes.
struct TErrorLine {
    // Picks the stroke colour in AddCurve; Style comes from the node family.
    TMethod Method;
    TLineStyle Style;
    // Parallel arrays, always appended together, so they keep one length.
    std::vector<double> X, Error;
};

// Each pixel column shows the measured error nearest its middle, and every
// node's: the readouts' own numbers, nothing evaluated again. Which samples
// those are depends on the samples and the nodes alone, the same for every
// method of a family: 1 nearest a column's middle, 2 a node.
std::vector<char> ShownSamples(const TPlotFrame& frame, const std::vector<double>& t, const TNodeSet* nodes)
{
    // The result is indexed like t, so it must be the same length as the matching error array in
    // MeasuredLine.
    const std::size_t count = t.size();
    std::vector<char> keep(count, 0);
    // Pixels per unit of x; the frame must have X2 different from X1.
    const double scale = frame.Area.Width / (frame.X2 - frame.X1);
    std::size_t node = 0;
    // k only advances in the inner loop. Each group starts at the first sample whose pixel leaves
    // the previous column. Its first pixel always lies in [column, column + 1), so every pass
    // consumes at least one sample.
    for (std::size_t k = 0; k < count;) {
        // Example: with Left 0, X1 0 and 10 pixels per unit, t = 0.23 gives pixel 2.3 and column
        // 2. Samples up to pixel 3 join it, and the one nearest 2.5 is kept.
        const double column = std::floor(frame.Area.Left + (t[k] - frame.X1) * scale);
        std::size_t nearest = k;
        double distance = std::numeric_limits<double>::infinity();
        // t ascends (both are sorted, walked together): the column ends
        // where the pixel reaches the next one.
        for (; k < count; ++k) {
            const double pixel = frame.Area.Left + (t[k] - frame.X1) * scale;
            if (pixel >= column + 1) break;
            while (nodes && node < nodes->X.size() && nodes->X[node] < t[k]) ++node;
            if (nodes && node < nodes->X.size() && nodes->X[node] == t[k]) keep[k] = 2;
            const double off = std::fabs(pixel - column - 0.5);
            if (off < distance) {
                distance = off;
                nearest = k;
            }
        }
        // max keeps the tag 2 when the column's nearest sample is also a node.
        keep[nearest] = std::max<char>(keep[nearest], 1);
    }
    return keep;
}

// Appends the tagged samples to a line that already carries its method and style. A zero error at
// a node is dropped, since a log axis would otherwise pull it to the floor.
TErrorLine MeasuredLine(const TErrorCurve& curve, const std::vector<char>& keep, TErrorLine line)
{
    for (std::size_t k = 0; k < keep.size(); ++k) {
        // A node of its own where it is exact says nothing the columns do not.
        if (!keep[k] || (keep[k] == 2 && curve.Error[k] == 0)) continue;
        line.X.push_back(curve.T[k]);
        line.Error.push_back(curve.Error[k]);
    }
    return line;
}

// Used when samples are too sparse for the columns. Errors are recomputed at one abscissa per
// column plus the node abscissae. A non-finite interpolant value counts as an infinite error.
// Without a sampled function, the line comes back empty.
TErrorLine EvaluatedLine(const TLabSession& session, const TPlotFrame& frame, const TMethodCurve& curve, const TNodeSet* nodes,
                         TErrorLine line)
{
    const TSampledFunction* sampled = session.Sampled();
    if (!sampled) return line;
    const std::vector<double> x =
        WithNodeAbscissae(ColumnAbscissae(frame, sampled->Domain.A, sampled->Domain.B), session);
    const std::vector<double> f = FunctionAt(session, x);
    std::vector<double> s(x.size());
    curve.Interpolant.AtAscending(x, s);
    for (std::size_t k = 0; k < x.size(); ++k) {
        const double error = std::isfinite(s[k]) ? std::fabs(f[k] - s[k]) : std::numeric_limits<double>::infinity();
        // binary_search needs nodes->X sorted ascending. Exact zeros at nodes are skipped, as in
        // MeasuredLine.
        if (error == 0 && nodes && std::binary_search(nodes->X.begin(), nodes->X.end(), x[k])) continue;
        line.X.push_back(x[k]);
        line.Error.push_back(error);
    }
    return line;
}

// The visiting order fixes the order of the lines and of the maxima used for the range. The
// compare curves are visited only when a compare node set exists.
template <class Visit>
void ForEachShownCurve(const TLabSession& session, Visit visit)
{
    for (const TMethodCurve& curve : session.Curves()) visit(curve, session.Nodes());
    if (session.CompareNodes())
        for (const TMethodCurve& curve : session.CompareCurves()) visit(curve, session.CompareNodes());
}

} // namespace

// Takes only positive finite values; if none remain, it returns the default -16..0. Low is the
// smallest value's decade minus `below`, widened so the range spans at least `least` decades.
// Example: maxima {3e-4, 2e-7}, below 1, least 3: High = ceil(-3.52) = -3, Low = floor(-6.7) - 1 =
// -8, min(-8, -6) = -8.
TDecadeRange ErrorDecades(std::span<const double> maxima, int below, int least)
{
    double largest = 0, smallest = std::numeric_limits<double>::infinity();
    for (double v : maxima) {
        if (!(v > 0) || !std::isfinite(v)) continue;
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    if (largest == 0) return {-16, 0};
    TDecadeRange range;
    range.High = static_cast<int>(std::ceil(std::log10(largest)));
    // Example: a largest of exactly 1 gives ceil(0) = 0, which is bumped to 1.
    if (std::pow(10.0, range.High) == largest) range.High += 1; // the largest not on the edge
    range.Low = static_cast<int>(std::floor(std::log10(smallest))) - below;
    range.Low = std::min(range.Low, range.High - least);
    return range;
}

// Decades from the curves' maxima, with one extra decade below. Low is then lowered to one decade
// under the value at index size/20 of all positive finite values pooled. With 100 values that is
// the sixth smallest; with fewer than 20 it is the smallest.
TDecadeRange SampleDecades(std::span<const std::span<const double>> curves, int least)
{
    std::vector<double> values, maxima;
    for (std::span<const double> curve : curves) {
        double largest = 0;
        for (double v : curve) {
            if (!(v > 0) || !std::isfinite(v)) continue;
            values.push_back(v);
            largest = std::max(largest, v);
        }
        if (largest > 0) maxima.push_back(largest);
    }
    if (values.empty()) return {-16, 0};
    TDecadeRange range = ErrorDecades(maxima, 1, least);
    // nth_element only partly reorders values; nothing but *low is read afterwards.
    const auto low = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 20);
    std::nth_element(values.begin(), low, values.end());
    range.Low = std::min(range.Low, static_cast<int>(std::floor(std::log10(*low))) - 1);
    return range;
}

void BuildErrorPlot(const TFigureContext& context, TPlotItem& plot)
{
    const TLabSession& session = context.Session;
    const TFigureOptions& options = context.Options;
    plot.Kind = TPlotKind::Errors;
    plot.Motion = TPlotMotion::Content;
    TPlotFrame& frame = plot.Frame;
    // Sets the y range first; frame.Y1 is read below to lift exact zeros onto the log floor.
    SetLowerRange(context, frame, TPlotKind::Errors);
    // Decided once for the plot, so every line is either measured or evaluated.
    const bool measured = SamplesFillColumns(frame, session);
    std::vector<TErrorLine> lines;
    const TNodeSet* keptFor = nullptr;
    const std::vector<double>* keptAt = nullptr;
    std::vector<char> keep;
    ForEachShownCurve(session, [&](const TMethodCurve& curve, const TNodeSet* nodes) {
        TErrorLine line{curve.Interpolant.Method(), FamilyLineStyle(session, nodes->Family), {}, {}};
        if (!measured) {
            lines.push_back(EvaluatedLine(session, frame, curve, nodes, std::move(line)));
            return;
        }
        // The tags are reused while the node set stays the same and the sample abscissae compare
        // equal by value. Curves of one family with the same samples thus share one ShownSamples
        // pass. keptAt points into a curve owned by the session.
        if (nodes != keptFor || !keptAt || *keptAt != curve.Error.T) {
            keep = ShownSamples(frame, curve.Error.T, nodes);
            keptFor = nodes;
            keptAt = &curve.Error.T;
        }
        lines.push_back(MeasuredLine(curve.Error, keep, std::move(line)));
    });
    if (const TSampledFunction* sampled = session.Sampled(); sampled && session.Nodes() && Extrapolates(*session.Nodes(), sampled->Domain)) {
        // With the moving parts: the nodes' span changes as they are dragged.
        const TDomain span = NodeSpan(*session.Nodes());
        // Two candidate strips: the domain start to the nodes' first x, and the nodes' last x to
        // the domain end. Each is clipped to the plot area in pixels, and empty strips are
        // skipped.
        for (const auto& [low, high] : {std::pair{sampled->Domain.A, span.A}, std::pair{span.B, sampled->Domain.B}}) {
            const double a = std::max(frame.ToPixelX(low), frame.Area.Left), b = std::min(frame.ToPixelX(high), frame.Area.Right());
            if (low < high && a < b) plot.Hatched.push_back(TRect::FromEdges(a, frame.Area.Top, b, frame.Area.Bottom()));
        }
    }
    // Axes are added only when context.BuildsStill() holds.
    if (context.BuildsStill()) {
        AddXAxis(context, plot, FittingXTicks(context, frame.X1, frame.X2, frame.Area.Width));
        if (frame.LogY) AddLogYAxis(context, plot);
        else AddYAxis(context, plot, FittingYTicks(context, frame.Y1, frame.Y2, frame.Area.Height));
    }
    for (TErrorLine& line : lines) {
        // An exact zero (at a node) reaches down to the plot's floor.
        if (frame.LogY) {
            for (double& e : line.Error) {
                if (e == 0) e = std::pow(10.0, frame.Y1);
            }
        }
        AddCurve(plot, TCurveRole::Error, line.X, line.Error, MethodStroke(context, line.Method, line.Style));
    }
    // The bound beside the polynomial's error; where it runs above the plot,
    // an arrow at the edge gives its largest value.
    const TTheory* theory = options.Theory;
    // Drawn only when Bound is non-empty and has one value per entry of T.
    if (options.ShowBound && theory && theory->Bound.size() == theory->T.size() && !theory->Bound.empty()) {
        const std::vector<double>& t = theory->T;
        std::vector<double> bound = theory->Bound;
        if (frame.LogY) {
            for (double& b : bound) {
                if (b == 0) b = std::pow(10.0, frame.Y1);
            }
        }
        // The last bound there was, greyed, while the current one is worked out.
        const TStroke stroke{theory->BoundPending ? FigureColour::StaleFunction : MethodColour(TMethod::Lagrange),
                             1.4 * context.Unit(), TLineStyle::Dot};
        AddCurve(plot, TCurveRole::Bound, t, bound, stroke);
        // Finds the largest finite bound whose t lies in the visible x range. If there is none,
        // top stays 0 and no arrow is drawn.
        double top = 0;
        std::size_t at = 0;
        for (std::size_t k = 0; k < bound.size(); ++k) {
            if (std::isfinite(bound[k]) && bound[k] > top && t[k] >= frame.X1 && t[k] <= frame.X2) {
                top = bound[k];
                at = k;
            }
        }
        // In log mode Y2 is an exponent, so it is turned back into a value before comparing.
        const double edge = frame.LogY ? std::pow(10.0, frame.Y2) : frame.Y2;
        // A pending bound is greyed and gets no arrow.
        if (top > edge && !theory->BoundPending) {
            const double pixels = context.Pixels(TTextRole::Label);
            const std::string text = "↑ " + context.Number(top);
            const double width = context.Measure.Width(text, pixels);
            // Centred on the peak's pixel, but kept 2 pixels inside the plot's left and right
            // edges.
            const double x = std::clamp(frame.ToPixelX(t[at]) - width / 2, frame.Area.Left + 2, frame.Area.Right() - width - 2);
            TTextItem note = PlaceText(context.Measure, text, pixels, MethodColour(TMethod::Lagrange), x, frame.Area.Top + 2);
            plot.Notes.push_back(std::move(note));
        }
    }
}

// Gives at most one entry, for the bound, and only with ShowBound, a theory and main nodes. A
// missing or pending bound shows its problem message. It gets a greyed line sample only when an
// older bound exists. Otherwise the text states the node count, and also the data deviation where
// the nodes' y carry a data part.
std::vector<TLegendEntry> ErrorLegend(const TFigureContext& context)
{
    // The error curves share the main plot's legend (the title says so):
    // the same colours and lines, and the main legend has their numbers.
    const TLabSession& session = context.Session;
    const TFigureOptions& options = context.Options;
    std::vector<TLegendEntry> legend;
    const TTheory* theory = options.Theory;
    if (options.ShowBound && theory && session.Nodes()) {
        const TStroke stroke{MethodColour(TMethod::Lagrange), 1.4 * context.Unit(), TLineStyle::Dot};
        if (theory->Bound.empty() || theory->BoundPending) {
            const std::string text = MessageIn(context.Texts, theory->BoundProblem, LabMsg::Patterns);
            const bool greyed = theory->BoundPending && !theory->Bound.empty();
            legend.push_back({greyed ? TLegendSample::Line : TLegendSample::None,
                              {FigureColour::StaleFunction, stroke.Width, stroke.Style}, {}, text, text});
        } else if (theory->HasDataPart()) {
            // The nodes' y lie off f a little: the bound says what they add.
            const std::string pattern = context.Texts.Text("Messages", LabMsg::BoundWithDataPart);
            const std::string n = std::to_string(session.Nodes()->Size());
            legend.push_back({TLegendSample::Line, stroke, {}, FillPattern(pattern, {n, context.Number(theory->DataDeviation)}),
                              FillPattern(pattern, {n, context.Number(-8.88e-300)})});
        } else {
            const std::string text = FillPattern(
                context.Tr(QT_TRANSLATE_NOOP("Figure", "odhad chyby max|f⁽ⁿ⁾|/n!·|ω(x)|, n = %1: maximum přes vzorky, ne důkaz")),
                {std::to_string(session.Nodes()->Size())});
            legend.push_back({TLegendSample::Line, stroke, {}, text, text});
        }
    }
    return legend;
}

void SetLowerRange(const TFigureContext& context, TPlotFrame& frame, TPlotKind kind)
{
    // A range stored for this plot kind overrides everything computed below.
    if (const auto& given = context.Ranges[static_cast<std::size_t>(kind)]) {
        frame.Y1 = given->Y1;
        frame.Y2 = given->Y2;
        frame.LogY = given->LogY;
        return;
    }
    const TLabSession& session = context.Session;
    const TFigureOptions& options = context.Options;
    if (kind == TPlotKind::Errors) {
        std::vector<double> maxima;
        ForEachShownCurve(session, [&](const TMethodCurve& curve, const TNodeSet*) { maxima.push_back(curve.Error.MaxError); });
        // Linear scale: from 0 to 8% above the largest finite maximum; for example 0.5 gives 0.54.
        // With no positive finite maximum it is 0..1.
        if (!options.LogErrors) {
            double largest = 0;
            for (double e : maxima) {
                if (std::isfinite(e)) largest = std::max(largest, e);
            }
            frame.LogY = false;
            frame.Y1 = 0;
            frame.Y2 = largest > 0 ? largest * 1.08 : 1;
            return;
        }
        TDecadeRange range;
        // A fixed error range in the options takes precedence over one derived from the samples.
        if (options.ErrorRange) {
            range = *options.ErrorRange;
        } else {
            std::vector<std::span<const double>> curves;
            ForEachShownCurve(session, [&](const TMethodCurve& curve, const TNodeSet*) { curves.push_back(curve.Error.Error); });
            range = SampleDecades(curves);
        }
        frame.LogY = true;
        frame.Y1 = range.Low;
        frame.Y2 = range.High;
        return;
    }
    if (kind == TPlotKind::NodeCurves) {
        const TTheory* theory = options.Theory;
        std::vector<double> omega;
        std::vector<std::span<const double>> curves;
        // |ω| is stored in the local vector so that the span pushed into curves stays valid until
        // SampleDecades runs. With neither curve shown, the range is the default -16..0.
        if (theory && options.ShowOmega) {
            for (double w : theory->Omega) omega.push_back(std::fabs(w));
            curves.push_back(omega);
        }
        if (theory && options.ShowLebesgue) curves.push_back(theory->Lebesgue);
        // At least five decades, so that ω and the Lebesgue function fit together.
        const TDecadeRange range = SampleDecades(curves, 5);
        frame.LogY = true;
        frame.Y1 = range.Low;
        frame.Y2 = range.High;
        return;
    }
    if (kind == TPlotKind::Convergence) {
        std::vector<double> all;
        const std::span<const TConvergenceRow> rows = session.Convergence();
        for (const TConvergenceRow& row : rows) {
            // Only rows of the methods currently chosen count towards the range.
            if (std::find(session.Methods().begin(), session.Methods().end(), row.Method) != session.Methods().end())
                all.push_back(row.MaxError);
        }
        // Every error of the table, the rounding floor of the lesson included.
        double smallest = std::numeric_limits<double>::infinity();
        for (double e : all) {
            if (e > 0 && std::isfinite(e)) smallest = std::min(smallest, e);
        }
        // No extra decade below the smallest error, and at least three decades.
        TDecadeRange range = ErrorDecades(all, 0, 3);
        if (std::isfinite(smallest)) range.Low = std::min(range.Low, static_cast<int>(std::floor(std::log10(smallest))));
        frame.LogY = true;
        frame.Y1 = range.Low;
        frame.Y2 = range.High;
        // Half a unit of margin on each side, so every node count from kLabMinNodes to
        // ConvergenceCount sits on its own column.
        frame.X1 = kLabMinNodes - 0.5;
        frame.X2 = session.ConvergenceCount() + 0.5;
        return;
    }
    if (kind == TPlotKind::Orders) {
        SetOrdersRange(context, frame);
        return;
    }
    if (kind == TPlotKind::LebesgueByCount) {
        // Starting at 1 keeps Y2 at least 1. Example: a largest finite Λ of 250 gives ceil(2.40) =
        // 3 decades.
        double largest = 1;
        if (const TTheory* theory = options.Theory) {
            for (const TLebesgueRow& row : theory->LebesgueByCount) {
                if (std::isfinite(row.Lebesgue)) largest = std::max(largest, row.Lebesgue);
            }
        }
        frame.LogY = true;
        frame.Y1 = 0;
        frame.Y2 = std::max(1.0, std::ceil(std::log10(largest)));
        frame.X1 = kLabMinNodes - 0.5;
        frame.X2 = session.ConvergenceCount() + 0.5;
    }
}

// The main plot has no title. The error plot's title mentions the log scale when LogErrors is on,
// and refers to the legend only when the legend is shown.
std::string PlotTitle(const TFigureContext& context, TPlotKind kind)
{
    switch (kind) {
    case TPlotKind::Main: return {};
    case TPlotKind::Errors:
        if (context.Options.Legend == TLegendPlacement::Hidden)
            return context.Options.LogErrors ? context.Tr(QT_TRANSLATE_NOOP("Figure", "chyba |f − s|, logaritmicky"))
                                             : context.Tr(QT_TRANSLATE_NOOP("Figure", "chyba |f − s|"));
        return context.Options.LogErrors
                   ? context.Tr(QT_TRANSLATE_NOOP("Figure", "chyba |f − s|, logaritmicky; čáry jako v legendě"))
                   : context.Tr(QT_TRANSLATE_NOOP("Figure", "chyba |f − s|; čáry jako v legendě"));
    case TPlotKind::NodeCurves: return context.Tr(QT_TRANSLATE_NOOP("Figure", "uzlový polynom a Lebesgueova funkce"));
    case TPlotKind::Convergence: return context.Tr(QT_TRANSLATE_NOOP("Figure", "max. chyba podle počtu uzlů n"));
    case TPlotKind::LebesgueByCount: return context.Tr(QT_TRANSLATE_NOOP("Figure", "konstanta Λ podle n"));
    case TPlotKind::Orders: return context.Tr(QT_TRANSLATE_NOOP("Figure", "řád: max. chyba podle h = (b − a)/(n − 1)"));
    }
    // Reached only for a value outside the listed kinds.
    return {};
}
