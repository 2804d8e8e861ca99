/*
 * Builds the main plot, where the function and its interpolants are drawn over shading outside the
 * domain and hatching where the interpolants extrapolate. It adds zero axes, node markers, a
 * readout for a chosen basis polynomial, and a half-circle inset for Chebyshev or Lobatto nodes.
 * MainLegend builds the matching legend entries. BuildMainPlot fixes the order in which items are
 * added, and painting follows that order. The basis readout must be placed before the inset,
 * because the inset is put below any readout block.
 */
#include "figure/Parts.h"

#include "kit/TextPattern.h"
#include "kit/TranslatableText.h"
#include "lab/Span.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Shared by the comparison markers and their legend row, so the two match.
constexpr TColour kRing{164, 113, 0};

double MarkerRadius(double unit) { return 5 * unit; }

// Markers shrink where the nodes crowd, so that a hundred of them stay a row
// of discs: at most a little less than half the typical distance between
// neighbours on the plot, and never smaller than a dot one can still see.
double SpacedMarkerRadius(const TPlotFrame& frame, const TNodeSet& set, double radius, double unit)
{
    // Pixel distances between successive nodes along the plotted points; a non-finite distance is
    // left out.
    std::vector<double> distances;
    for (std::size_t k = 1; k < set.X.size(); ++k) {
        const double d = std::hypot(frame.ToPixelX(set.X[k]) - frame.ToPixelX(set.X[k - 1]),
                                    frame.ToPixelY(set.Y[k]) - frame.ToPixelY(set.Y[k - 1]));
        if (std::isfinite(d)) distances.push_back(d);
    }
    // With fewer than two nodes, or no finite distance, the full radius is kept.
    if (distances.empty()) return radius;
    const auto middle = distances.begin() + static_cast<std::ptrdiff_t>(distances.size() / 2);
    // nth_element gives the median without a full sort; for an even count this is the upper middle
    // value.
    std::nth_element(distances.begin(), middle, distances.end());
    // The lower bound min(radius, 2·unit) never exceeds radius, so clamp gets ordered bounds. With
    // radius 5 and unit 1: median 6 gives 2.52, median 2 gives 0.84 raised to 2, and median 20
    // gives 8.4 capped at 5.
    return std::clamp(0.42 * *middle, std::min(radius, 2 * unit), radius);
}

TDiscsItem Markers(const TPlotFrame& frame, const TNodeSet& set, double radius, bool ring, double unit)
{
    TDiscsItem discs;
    discs.Radius = radius;
    discs.Nodes = true;
    // Comparison nodes are drawn as rings filled with the plot colour, and the main nodes as
    // filled discs with a thin black outline.
    discs.Fill = ring ? FigureColour::Plot : NodeColour();
    discs.Outline = ring ? TStroke{kRing, 2 * unit} : TStroke{{0, 0, 0}, 1.2 * unit};
    // Also what lies far off the plot: no output has an answer for a position
    // beyond its integers, or for none at all.
    const TRect reach = frame.Area.Grown(radius);
    // A centre just outside the area but within one radius is kept, so a disc cut by the plot's
    // edge still shows.
    for (std::size_t k = 0; k < set.X.size(); ++k) {
        const TPoint centre{frame.ToPixelX(set.X[k]), frame.ToPixelY(set.Y[k])};
        if (reach.Contains(centre)) discs.Centres.push_back(centre);
    }
    return discs;
}

// Where the nodes do not span the domain the interpolants extrapolate: that
// part of the plot is hatched, so that its errors are not read as interpolation's.
void AddExtrapolationHatch(const TLabSession& session, TPlotItem& plot)
{
    const TSampledFunction* sampled = session.Sampled();
    const TNodeSet* nodes = session.Nodes();
    if (!sampled || !nodes || !Extrapolates(*nodes, sampled->Domain)) return;
    const TPlotFrame& frame = plot.Frame;
    const TDomain span = NodeSpan(*nodes);
    const auto hatch = [&](double low, double high) {
        // Also rejects NaN bounds, since any comparison with NaN is false.
        if (!(low < high)) return;
        const double a = std::max(frame.ToPixelX(low), frame.Area.Left);
        const double b = std::min(frame.ToPixelX(high), frame.Area.Right());
        if (a < b) plot.Hatched.push_back(TRect::FromEdges(a, frame.Area.Top, b, frame.Area.Bottom()));
    };
    // One hatch runs from the domain's start to the first node and one from the last node to the
    // domain's end. Each is clipped to the area, and it is dropped when the clipped width is not
    // positive.
    hatch(sampled->Domain.A, span.A);
    hatch(span.B, sampled->Domain.B);
}

void AddShading(const TLabSession& session, TPlotItem& plot)
{
    const TSampledFunction* sampled = session.Sampled();
    if (!sampled) return;
    const TPlotFrame& frame = plot.Frame;
    // Clamping to the area means that when the domain lies wholly right of the area, a equals
    // Right and the whole area is shaded.
    const double a = std::clamp(frame.ToPixelX(sampled->Domain.A), frame.Area.Left, frame.Area.Right());
    const double b = std::clamp(frame.ToPixelX(sampled->Domain.B), frame.Area.Left, frame.Area.Right());
    // Only the parts of the area outside the domain are shaded, and each side is added only when
    // it is non-empty.
    if (a > frame.Area.Left) plot.Shaded.push_back(TRect::FromEdges(frame.Area.Left, frame.Area.Top, a, frame.Area.Bottom()));
    if (b < frame.Area.Right()) plot.Shaded.push_back(TRect::FromEdges(b, frame.Area.Top, frame.Area.Right(), frame.Area.Bottom()));
}

void AddZeroAxes(const TFigureContext& context, TPlotItem& plot)
{
    const TPlotFrame& frame = plot.Frame;
    const TStroke axis{FigureColour::Axis, context.Unit()};
    const double zeroX = frame.ToPixelX(0), zeroY = frame.ToPixelY(0);
    // A zero line is drawn only where 0 maps inside the area, edges included.
    if (zeroX >= frame.Area.Left && zeroX <= frame.Area.Right())
        plot.Grid.push_back({{zeroX, frame.Area.Top}, {zeroX, frame.Area.Bottom()}, axis});
    if (zeroY >= frame.Area.Top && zeroY <= frame.Area.Bottom())
        plot.Grid.push_back({{frame.Area.Left, zeroY}, {frame.Area.Right(), zeroY}, axis});
}

// The interpolants over the domain and over every node outside it; f over
// them, thinner: where one lies on f, f still shows as a dark line along its middle.
void AddCurves(const TFigureContext& context, TPlotItem& plot)
{
    const TLabSession& session = context.Session;
    const TSampledFunction* sampled = session.Sampled();
    const TPlotFrame& frame = plot.Frame;
    const bool fills = SamplesFillColumns(frame, session);
    auto curves = [&](const std::vector<TMethodCurve>& list, const TNodeSet* set) {
        if (!set) return;
        // Without sampled data the frame's own x range stands in for the domain.
        double low = sampled ? sampled->Domain.A : frame.X1, high = sampled ? sampled->Domain.B : frame.X2;
        // The error samples hold every node, but not the curves' reach beyond
        // the domain to nodes outside it.
        const bool measured = sampled && set->X.front() >= low && set->X.back() <= high && fills;
        // The range widens to the outermost nodes, reading X.front() as the leftmost and X.back()
        // as the rightmost node.
        low = std::min(low, set->X.front());
        high = std::max(high, set->X.back());
        // When the stored error samples can be reused, x stays empty. Otherwise the curves are
        // evaluated at pixel columns plus the node abscissae, so each interpolant passes exactly
        // through its nodes.
        const std::vector<double> x = measured ? std::vector<double>() : WithNodeAbscissae(ColumnAbscissae(frame, low, high), session);
        // One output buffer is reused for every curve of the list.
        std::vector<double> s(x.size());
        for (const TMethodCurve& curve : list) {
            const TStroke stroke = MethodStroke(context, curve.Interpolant.Method(), FamilyLineStyle(session, set->Family));
            if (measured && !curve.Error.T.empty()) {
                AddCurve(plot, TCurveRole::Interpolant, curve.Error.T, curve.Error.S, stroke);
                continue;
            }
            curve.Interpolant.AtAscending(x, s);
            AddCurve(plot, TCurveRole::Interpolant, x, s, stroke);
        }
    };
    // Main curves first, then those for the comparison nodes.
    curves(session.Curves(), session.Nodes());
    curves(session.CompareCurves(), session.CompareNodes());

    // f is drawn only when the option is on and both the samples and the function exist.
    if (!context.Options.ShowFunction || !sampled || !session.Function()) return;
    const TStroke stroke = FunctionStroke(context, StaleFunction(session));
    // f at the samples the errors were measured at, nodes among them, where
    // those are as close as the pixel columns.
    if (fills && !session.Curves().empty() && !session.Curves().front().Error.T.empty() && !StaleFunction(session)) {
        const TErrorCurve& measured = session.Curves().front().Error;
        AddCurve(plot, TCurveRole::Function, measured.T, measured.F, stroke);
        return;
    }
    const std::vector<double> columns = WithNodeAbscissae(ColumnAbscissae(frame, sampled->Domain.A, sampled->Domain.B), session);
    AddCurve(plot, TCurveRole::Function, columns, FunctionAt(session, columns), stroke);
}

// The basis polynomial pointed at, with its readout.
void AddBasis(const TFigureContext& context, TPlotItem& plot)
{
    const TFigureOptions& options = context.Options;
    const std::vector<double>& grid = context.Session.Grid();
    const TNodeSet* nodes = context.Session.Nodes();
    // BasisIndex must lie in [0, Size()), so the node lookup below stays in range.
    if (!options.Theory || grid.empty() || !nodes || options.BasisIndex < 0 || options.BasisIndex >= nodes->Size()) return;
    const TBasisCurve basis = BasisPolynomial(*nodes, options.BasisIndex, grid);
    AddCurve(plot, TCurveRole::Basis, grid, basis.Values, {FigureColour::Basis, 2 * context.Unit(), TLineStyle::Dash});
    // One numbering with the worked solution: from 0.
    const std::string text = FillPattern(
        context.Tr(QT_TRANSLATE_NOOP("Figure", "ℓ%1(x), bázový polynom uzlu x = %2: max |ℓ| = %3 v x = %4")),
        {std::to_string(options.BasisIndex), context.Number(nodes->X[static_cast<std::size_t>(options.BasisIndex)]),
         context.Number(basis.MaxAbs), context.Number(basis.MaxAt)});
    // The padding scales with the text: 13 px text gives 4.55 px.
    const double pixels = context.Pixels(TTextRole::Readout), pad = pixels * 0.35;
    const TRect& area = plot.Frame.Area;
    TTextBlock block;
    block.Moving = true;
    // Text starts two pads in and may use the width less four pads; if wrapping yields nothing,
    // the whole text stays as one line.
    const auto lines = WrapText(context.Measure, text, pixels, area.Width - 4 * pad);
    double y = area.Top + 2 * pad, width = 0;
    for (const std::string& line : lines.value_or(std::vector<std::string>{text})) {
        block.Lines.push_back(PlaceText(context.Measure, line, pixels, FigureColour::Basis, area.Left + 2 * pad, y));
        width = std::max(width, block.Lines.back().Box.Width);
        // Each line is set at the previous line's bottom.
        y = block.Lines.back().Box.Bottom();
    }
    // The box leaves one pad of ground around the text: left+pad to left+3·pad+widest line.
    block.Box = TRect::FromEdges(area.Left + pad, area.Top + pad, area.Left + 3 * pad + width, y + pad);
    plot.Blocks.push_back(std::move(block));
}

// The inset: a half circle over the domain, n equal angles on it, each point
// dropped onto the diameter where it gives its node.
void AddHalfCircle(const TFigureContext& context, TPlotItem& plot)
{
    const TNodeSet* nodes = context.Session.Nodes();
    if (!context.Options.ShowHalfCircle || !context.Options.Theory || !nodes) return;
    const TFamily family = nodes->Family;
    if (family != TFamily::Chebyshev && family != TFamily::Lobatto) return;
    const TRect& area = plot.Frame.Area;
    const double font = context.Font;
    const std::string title = family == TFamily::Chebyshev ? context.Tr(QT_TRANSLATE_NOOP("Figure", "úhly (2k + 1)π/2n"))
                                                           : context.Tr(QT_TRANSLATE_NOOP("Figure", "úhly kπ/(n − 1)"));
    const double pixels = context.Pixels(TTextRole::Label);
    const double titleWidth = context.Measure.Width(title, pixels);
    // The inset width is the smaller of 30% of the area width and 70% of its height, but never
    // under the title width plus one font. For a 600×300 area that is min(180, 210) = 180.
    const double width = std::max(std::min(area.Width * 0.3, area.Height * 0.7), titleWidth + font);
    if (width > area.Width * 0.6) return; // a plot too small for it
    const double radius = width / 2 - font * 0.6;
    const double titleHeight = context.Measure.Metrics(pixels).Height();
    TInsetItem inset;
    // Top left, below a readout there: these nodes keep the polynomial tame,
    // so it seldom runs there.
    double top = area.Top + font * 0.4;
    // Starts below the lowest readout block, so AddBasis must run first.
    for (const TTextBlock& block : plot.Blocks) top = std::max(top, block.Box.Bottom() + font * 0.4);
    inset.Box = {area.Left + font * 0.4, top, width, radius + titleHeight + font * 1.4};
    // The centre sits 0.6 font above the box bottom, so the diameter is horizontal near the bottom
    // and the arc rises above it.
    inset.Centre = {inset.Box.CentreX(), inset.Box.Bottom() - font * 0.6};
    inset.Radius = radius;
    const int n = nodes->Size();
    for (int k = 0; k < n; ++k) {
        // For Chebyshev with n = 4 the angles are π/8, 3π/8, 5π/8 and 7π/8. For Lobatto the angles
        // are kπ/(n−1), reaching 0 and π, and max(1, n−1) keeps n = 1 from dividing by zero.
        const double angle = family == TFamily::Chebyshev ? (2.0 * k + 1) * std::numbers::pi / (2.0 * n)
                                                          : k * std::numbers::pi / std::max(1, n - 1);
        // Pixel y grows downward, so subtracting the sine puts the points on the upper half of the
        // circle.
        const TPoint onCircle{inset.Centre.X + radius * std::cos(angle), inset.Centre.Y - radius * std::sin(angle)};
        inset.OnCircle.push_back(onCircle);
        inset.OnAxis.push_back({onCircle.X, inset.Centre.Y});
    }
    inset.Title = PlaceText(context.Measure, title, pixels, FigureColour::Text, inset.Box.CentreX() - titleWidth / 2,
                            inset.Box.Top + font * 0.2);
    // The inset is dropped when it would run below the area.
    if (inset.Box.Bottom() <= area.Bottom()) plot.Inset = std::move(inset);
}

} // namespace

void BuildMainPlot(const TFigureContext& context, TPlotItem& plot)
{
    const TLabSession& session = context.Session;
    plot.Kind = TPlotKind::Main;
    // Only the area's content moves with the nodes; the axes and ticks stay.
    plot.Motion = TPlotMotion::Content;
    const TPlotFrame& frame = plot.Frame;
    // Shading, axes, ticks and zero lines are added only when still items are being built.
    if (context.BuildsStill()) {
        AddShading(session, plot);
        AddXAxis(context, plot, FittingXTicks(context, frame.X1, frame.X2, frame.Area.Width));
        AddYAxis(context, plot, FittingYTicks(context, frame.Y1, frame.Y2, frame.Area.Height));
        AddZeroAxes(context, plot);
    }
    AddExtrapolationHatch(session, plot);
    AddCurves(context, plot);
    AddNewtonSteps(context, plot);
    const double radius = MarkerRadius(context.Unit());
    if (context.Options.ShowNodes) {
        // Comparison markers are added first, at 0.9 of the radius, so the main nodes come after
        // them in painting order.
        if (const TNodeSet* compare = session.CompareNodes())
            plot.Markers.push_back(Markers(frame, *compare, SpacedMarkerRadius(frame, *compare, radius * 0.9, context.Unit()),
                                           true, context.Unit()));
        if (const TNodeSet* nodes = session.Nodes())
            plot.Markers.push_back(Markers(frame, *nodes, SpacedMarkerRadius(frame, *nodes, radius, context.Unit()), false,
                                           context.Unit()));
    }
    // Must precede AddHalfCircle, which places the inset below readout blocks.
    AddBasis(context, plot);
    AddHalfCircle(context, plot);
}

std::vector<TLegendEntry> MainLegend(const TFigureContext& context)
{
    const TLabSession& session = context.Session;
    const TFigureOptions& options = context.Options;
    std::vector<TLegendEntry> legend;
    // The function row comes first; when the formula is stale, a note is added and the stale
    // stroke is used.
    if (options.ShowFunction && session.Function() && session.Sampled()) {
        std::string text = "f(x) = " + session.Function()->Text();
        if (StaleFunction(session)) text += " " + context.Tr(QT_TRANSLATE_NOOP("Figure", "(poslední platný vzorec)"));
        legend.push_back({TLegendSample::Line, FunctionStroke(context, StaleFunction(session)), {}, text, text});
    }
    const TNodeSet* compare = session.CompareNodes();
    auto curves = [&](const std::vector<TMethodCurve>& list, const TNodeSet* set) {
        if (!set) return;
        for (const TMethodCurve& curve : list) {
            const TMethod method = curve.Interpolant.Method();
            std::string name = MethodText(context, method);
            // The node family is named only when there is a comparison set to tell apart.
            if (compare) name += ", " + FamilyText(context, set->Family);
            // Data without f: the interpolant alone, there is no error to give.
            if (!session.Sampled()) {
                legend.push_back({TLegendSample::Line, MethodStroke(context, method, FamilyLineStyle(session, set->Family)), {},
                                  name, name});
                continue;
            }
            const std::string pattern = context.Tr(QT_TRANSLATE_NOOP("Figure", "max. chyba %1"));
            std::string text = name + ": " + FillPattern(pattern, {MaxErrorText(context, curve.Error)});
            // A second string is built with the widest error text in place of the current one, and
            // it is kept beside the shown text.
            std::string measure = name + ": " + FillPattern(pattern, {WidestMaxErrorText(context, curve.Error)});
            if (session.Sampled() && Extrapolates(*set, session.Sampled()->Domain)) {
                const std::string note = " " + context.Tr(QT_TRANSLATE_NOOP("Figure", "(vč. extrapolace)"));
                text += note;
                measure += note;
            }
            legend.push_back({TLegendSample::Line, MethodStroke(context, method, FamilyLineStyle(session, set->Family)), {},
                              std::move(text), std::move(measure)});
        }
    };
    curves(session.Curves(), session.Nodes());
    curves(session.CompareCurves(), compare);
    // The Newton step rows sit between the interpolant rows and the node rows.
    for (TLegendEntry& entry : NewtonStepsLegend(context)) legend.push_back(std::move(entry));
    if (options.ShowNodes) {
        const std::string pattern = context.Tr(QT_TRANSLATE_NOOP("Figure", "uzly: %1, %2"));
        for (const TNodeSet* set : {session.Nodes(), compare}) {
            if (!set) continue;
            // The comparison set is recognised by pointer, and its row gets the ring sample in the
            // same style as its markers.
            const bool ring = set == compare;
            std::string text = FillPattern(pattern, {std::to_string(set->Size()), FamilyText(context, set->Family)});
            // The measure string always uses "100" in place of the current node count.
            std::string measure = FillPattern(pattern, {"100", FamilyText(context, set->Family)});
            legend.push_back({ring ? TLegendSample::Ring : TLegendSample::Disc,
                              ring ? TStroke{kRing, 2 * context.Unit()} : TStroke{{0, 0, 0}, 1.2 * context.Unit()},
                              ring ? FigureColour::Plot : NodeColour(), std::move(text), std::move(measure)});
        }
    }
    return legend;
}
