// The seminar's plots read from the figure's model: the Newton form node by
// node over the main plot, and the observed orders of convergence against h.
#include "figure/Figure.h"
#include "figure/Polyline.h"
#include "kit/Translations.h"
#include "labview/Figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Lays the figure out for the session's default view at the given pixel size, 1000 by 700 unless
// told otherwise, then builds the model from that same input and its layout.
TFigureModel Model(const TLabSession& session, const TFigureOptions& options, QSize size = {1000, 700})
{
    const TFigureInput input = FigureInput(session, DefaultView(session), options, QSizeF(size));
    return BuildFigure(input, LayoutFigure(input));
}

// Turns pairs of typed texts into custom nodes, each kept both as the number std::stod reads and
// as the text typed, with its place in the list given; std::stod throws on text that is not a
// number.
TLabSettings Typed(const std::vector<std::pair<std::string, std::string>>& nodes, TDomain domain)
{
    TLabSettings settings;
    settings.Family = TFamily::Custom;
    settings.Domain = domain;
    settings.Formula = "x";
    for (std::size_t i = 0; i < nodes.size(); ++i)
        settings.CustomNodes.push_back({std::stod(nodes[i].first), std::stod(nodes[i].second), nodes[i].first, nodes[i].second,
                                        static_cast<int>(i)});
    return settings;
}

// How far a point lies from the nearest segment of a curve, in pixels.
double Distance(const TCurveItem& curve, TPoint p)
{
    // A curve with no segment, all runs shorter than two points, keeps infinity, so any EXPECT_LT
    // on the result fails.
    double nearest = std::numeric_limits<double>::infinity();
    for (const TPolyline& run : curve.Runs) {
        for (std::size_t k = 1; k < run.size(); ++k) {
            const TPoint a = run[k - 1], b = run[k];
            const double dx = b.X - a.X, dy = b.Y - a.Y, length = dx * dx + dy * dy;
            // t projects p onto the segment and is clamped to [0, 1], so the distance is to the
            // segment, not its whole line; a zero-length segment measures from a. With a = (0, 0),
            // b = (10, 0) and p = (15, 3), t = 150 / 100 = 1.5 clamps to 1 and the distance is
            // hypot(5, 3) ≈ 5.83.
            const double t = length > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length, 0.0, 1.0) : 0;
            nearest = std::min(nearest, std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy)));
        }
    }
    return nearest;
}

// The pointers point into plot.Curves in their order there, and so live only as long as the model
// that holds the plot.
std::vector<const TCurveItem*> Steps(const TPlotItem& plot)
{
    std::vector<const TCurveItem*> steps;
    for (const TCurveItem& curve : plot.Curves) {
        if (curve.Role == TCurveRole::Step) steps.push_back(&curve);
    }
    return steps;
}

// One string per legend row, its lines joined by single spaces, taken from every legend that
// belongs to the given plot.
std::vector<std::string> LegendTexts(const TFigureModel& model, TPlotKind kind)
{
    std::vector<std::string> texts;
    for (const TLegendItem& legend : model.Legends) {
        if (legend.Plot != kind) continue;
        for (const TLegendRow& row : legend.Rows) {
            std::string text;
            for (const TTextItem& line : row.Lines) text += (text.empty() ? "" : " ") + line.Text;
            texts.push_back(text);
        }
    }
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& part)
{
    // A substring match, so a prefix such as "řád 4,0" also matches "řád 4,00".
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// p_k through its first k + 1 nodes and, for these nodes, through no later
// one; the newest the thickest, its node ringed.
TEST(NewtonOverlay, EachStepGoesThroughItsNodes)
{
    UseLanguage(TLanguage::Czech);
    // Five nodes at x = 0 to 4 with values 1, 3, 2, 0, 2, already in order of x.
    const TLabSession session(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}, {"3", "0"}, {"4", "2"}}, {0, 4}));
    for (int step : {0, 2, 4}) {
        SCOPED_TRACE(step);
        TFigureOptions options;
        options.NewtonStep = step;
        const TFigureModel model = Model(session, options);
        const TPlotItem& plot = *model.Plot(TPlotKind::Main);
        const std::vector<const TCurveItem*> steps = Steps(plot);
        // Step s shows s + 1 curves, p_0 to p_s.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(step + 1));
        const TNodeSet& nodes = *session.Nodes();
        for (std::size_t k = 0; k < steps.size(); ++k) {
            for (std::size_t i = 0; i < nodes.X.size(); ++i) {
                // The node is mapped to pixels, so both tolerances below are in pixels.
                const double off = Distance(*steps[k], {plot.Frame.ToPixelX(nodes.X[i]), plot.Frame.ToPixelY(nodes.Y[i])});
                // p_k must pass within 1.5 px of nodes 0 to k and keep more than 5 px from every
                // later node. For p_0 = 1, the later values 3, 2, 0, 2 all differ from 1.
                if (i <= k) {
                    EXPECT_LT(off, 1.5) << "p_" << k << " misses node " << i;
                } else {
                    EXPECT_GT(off, 5) << "p_" << k << " meets node " << i;
                }
            }
            if (k + 1 < steps.size()) {
                // Each earlier step is drawn strictly thinner than the newest.
                EXPECT_LT(steps[k]->Stroke.Width, steps.back()->Stroke.Width);
            }
        }
        const std::vector<std::string> legend = LegendTexts(model, TPlotKind::Main);
        EXPECT_TRUE(Has(legend, "p₀ = f[x₀] = 1"));
        if (step >= 2) {
            // f[x₀, x₁] = 2 and f[x₁, x₂] = −1, so f[x₀, x₁, x₂] = (−1 − 2) / 2 = −1.5, written
            // with the Czech decimal comma.
            EXPECT_TRUE(Has(legend, "p₂ = p₁ − 1,5·(x − x₀)(x − x₁)"));
        }
        EXPECT_TRUE(Has(legend, "nový uzel x" + std::string(step == 0 ? "₀ = 0" : step == 2 ? "₂ = 2" : "₄ = 4")));
        // The ring is a marker set with exactly one centre, outlined in the newest step's colour.
        const bool ringed = std::any_of(plot.Markers.begin(), plot.Markers.end(), [&](const TDiscsItem& discs) {
            return discs.Centres.size() == 1 && discs.Outline.Colour == steps.back()->Stroke.Colour;
        });
        EXPECT_TRUE(ringed);
    }
}

// The order the worked solution takes the nodes in is the overlay's too.
TEST(NewtonOverlay, TheGivenOrderStartsFromTheFirstNodeGiven)
{
    UseLanguage(TLanguage::Czech);
    // Given in the order x = 2, 0, 1. The labels call the node at x = 2 x₂.
    const TLabSession session(Typed({{"2", "2"}, {"0", "1"}, {"1", "3"}}, {0, 2}));
    TFigureOptions options;
    options.NewtonStep = 1;
    options.NewtonOrder = TNewtonOrder::Given;
    const TFigureModel model = Model(session, options);
    const std::vector<std::string> legend = LegendTexts(model, TPlotKind::Main);
    EXPECT_TRUE(Has(legend, "p₀ = f[x₂] = 2")) << ::testing::PrintToString(legend);
    // The slope from (2, 2) to (0, 1) is (1 − 2) / (0 − 2) = 0.5.
    EXPECT_TRUE(Has(legend, "p₁ = p₀ + 0,5·(x − x₂)")) << ::testing::PrintToString(legend);
    const TPlotItem& plot = *model.Plot(TPlotKind::Main);
    const std::vector<const TCurveItem*> steps = Steps(plot);
    ASSERT_EQ(steps.size(), 2u);
    // p_0 must pass through (2, 2), the first node given.
    EXPECT_LT(Distance(*steps[0], {plot.Frame.ToPixelX(2), plot.Frame.ToPixelY(2)}), 1.5);
}

TEST(NewtonOverlay, BeyondTwelveNodesItSaysSo)
{
    UseLanguage(TLanguage::English);
    TLabSettings settings;
    // Thirteen nodes, one more than the overlay's limit of 12, so no step curves are drawn and the
    // legend says why.
    settings.Count = 13;
    const TLabSession session(settings);
    TFigureOptions options;
    options.NewtonStep = 3;
    const TFigureModel model = Model(session, options);
    EXPECT_TRUE(Steps(*model.Plot(TPlotKind::Main)).empty());
    EXPECT_TRUE(Has(LegendTexts(model, TPlotKind::Main), "at most 12 nodes"));
    // The language is shared by all tests, so it is set back to Czech. Only EXPECTs come before
    // this line, so the reset always runs.
    UseLanguage(TLanguage::Czech);
}

// The formula on [0, 1] with the chosen methods. Every other setting keeps its default.
TLabSettings Smooth(const char* formula, std::vector<TMethod> methods)
{
    TLabSettings settings;
    settings.Formula = formula;
    settings.Domain = {0, 1};
    settings.Methods = std::move(methods);
    return settings;
}

// The slope of a straight run in world units: decades of error per decade of h.
double WorldSlope(const TPlotFrame& frame, const TPolyline& run)
{
    // Only the two ends are read, so this holds for straight runs. y goes back to world units
    // before log10. x is already log10 h, as the row check below maps it.
    const TPoint a = run.front(), b = run.back();
    return (std::log10(frame.ToWorldY(b.Y)) - std::log10(frame.ToWorldY(a.Y))) / (frame.ToWorldX(b.X) - frame.ToWorldX(a.X));
}

// exp on [0, 1]: each method's errors where the table has them, h^2 and h^4
// with their slopes, the orders in the legend, and why the natural spline
// has 2 where the others have 4.
TEST(OrdersPlot, ErrorsAgainstHWithTheirOrders)
{
    UseLanguage(TLanguage::Czech);
    const TLabSession session(Smooth("exp(x)", {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot}));
    TFigureOptions options;
    // Only the orders plot is shown.
    options.ShowErrors = false;
    options.ShowOrders = true;
    const TFigureModel model = Model(session, options);
    const TPlotItem* plot = model.Plot(TPlotKind::Orders);
    ASSERT_TRUE(plot);
    const TPlotFrame& frame = plot->Frame;
    std::vector<const TCurveItem*> orders, references;
    for (const TCurveItem& curve : plot->Curves) {
        if (curve.Role == TCurveRole::Order) orders.push_back(&curve);
        if (curve.Role == TCurveRole::Reference) references.push_back(&curve);
    }
    // The polynomial has no order to show.
    ASSERT_EQ(orders.size(), 2u);
    // The spline's order curve comes first and the not-a-knot one second.
    EXPECT_EQ(orders[0]->Stroke.Colour, MethodColour(TMethod::Spline));
    for (const TConvergenceRow& row : session.Convergence()) {
        // Only not-a-knot rows on equidistant nodes with n = 7, 14, 21, 28, 35 are checked. Each
        // must lie within 1 px of its order curve. For n = 21, h = 1/20 and x = log10 0.05 ≈
        // −1.30.
        if (row.Method != TMethod::NotAKnot || row.Family != TFamily::Equidistant || row.Count % 7 != 0) continue;
        const TPoint at{frame.ToPixelX(std::log10(1.0 / (row.Count - 1))), frame.ToPixelY(row.MaxError)};
        EXPECT_LT(Distance(*orders[1], at), 1.0) << "n = " << row.Count;
    }
    ASSERT_EQ(references.size(), 2u);
    // The two reference lines, in this order, must rise 2 and 4 decades of error per decade of h,
    // within 0.02.
    EXPECT_NEAR(WorldSlope(frame, references[0]->Runs.front()), 2, 0.02);
    EXPECT_NEAR(WorldSlope(frame, references[1]->Runs.front()), 4, 0.02);
    const std::vector<std::string> legend = LegendTexts(model, TPlotKind::Orders);
    // The orders are shown to two decimals with a comma, together with the fitted range of n and
    // the note about order 2 at the ends.
    EXPECT_TRUE(Has(legend, "přirozený splajn: řád 2,00")) << ::testing::PrintToString(legend);
    EXPECT_TRUE(Has(legend, "splajn not-a-knot: řád 3,91")) << ::testing::PrintToString(legend);
    EXPECT_TRUE(Has(legend, "n = 5–40"));
    EXPECT_TRUE(Has(legend, "u krajů řád 2"));

    // Where f'' is 0 at both ends the natural spline keeps its 4, and no note says otherwise.
    const TLabSession sine(Smooth("sin(pi*x)", {TMethod::Spline}));
    // Same options as for exp, now on a function whose f'' is 0 at both ends.
    const std::vector<std::string> kept = LegendTexts(Model(sine, options), TPlotKind::Orders);
    EXPECT_TRUE(Has(kept, "přirozený splajn: řád 4,0")) << ::testing::PrintToString(kept);
    EXPECT_FALSE(Has(kept, "u krajů řád 2"));
}

// A cubic is the clamped spline's own: rounding noise as rings, and the
// legend says why there is no order.
TEST(OrdersPlot, NoiseIsMarkedAndHasNoOrder)
{
    UseLanguage(TLanguage::English);
    const TLabSession session(Smooth("x^3-x", {TMethod::Clamped}));
    TFigureOptions options;
    options.ShowErrors = false;
    options.ShowOrders = true;
    const TFigureModel model = Model(session, options);
    const TPlotItem* plot = model.Plot(TPlotKind::Orders);
    ASSERT_TRUE(plot);
    // Noise is drawn as a ring marker set, and the first set holds more than 20 points.
    ASSERT_FALSE(plot->Markers.empty());
    EXPECT_GT(plot->Markers.front().Centres.size(), 20u);
    const std::vector<std::string> legend = LegendTexts(model, TPlotKind::Orders);
    EXPECT_TRUE(Has(legend, "none: the error is rounding noise alone")) << ::testing::PrintToString(legend);
    // Without a spline or the broken line there is nothing to fit.
    const TLabSession polynomial(Smooth("exp(x)", {TMethod::Lagrange}));
    // With Lagrange alone, the legend names the methods that can have an order.
    EXPECT_TRUE(Has(LegendTexts(Model(polynomial, options), TPlotKind::Orders), "splines and the broken line"));
    // The language is set back to Czech for the tests that follow.
    UseLanguage(TLanguage::Czech);
}

} // namespace
