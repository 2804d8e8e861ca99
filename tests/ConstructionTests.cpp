/*
 * Drives TConstruction on a 500 by 500 TDraw2D surface and records every curve it reports through
 * OnCurve, keyed by name. The tests check sample counts, spline and polynomial numbers, the
 * dialogs raised, and pixel colours. SetUp resets the shared state, then loads the three-node
 * table (-3,2), (1,1), (2,3) with the formula of the polynomial through those nodes. Tests change
 * the input, call Run, and then read the recorded curves, the surface, the dialogs and shared
 * values such as MouseCount, StepH and GraphY1. Some tests also call construction members
 * directly.
 */
#include "PixelAssert.h"
#include "RecordingDialogs.h"

#include "kit/FloatFault.h"
#include "panel/Construction.h"
#include "panel/Presets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kMarker{0, 150, 0};
constexpr TRgb kPolynomial{0, 0, 200};
// The same RGB values that DrawSpline passes to DrawCurve.
constexpr TRgb kSpline{170, 0, 170};
constexpr TRgb kGraph{150, 0, 0};

struct TDrawnCurve {
    std::vector<TCurvePoint> points;
};

// Scans all 250,000 pixels of the 500 by 500 surface.
int CountColour(TDraw2D& surface, TRgb colour)
{
    int count = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) count += PixelAt(surface, x, y) == colour;
    return count;
}

class Construction : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        surface.InitImage(500, 500);
        surface.FillImage(255, 255, 255);
        construction = std::make_unique<TConstruction>(surface);
        // Copies only the first count points, since the curve buffer holds more points than each
        // drawing uses.
        construction->OnCurve = [this](const char* name, const TCurve& curve, int count) {
            curves[name].points.assign(curve.begin(), curve.begin() + count);
        };
        UseTable({"-3", "1", "2"}, {"2", "1", "3"});
        input.Formula = "2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)";
    }

    void UseTable(std::vector<std::string> xs, std::vector<std::string> ys)
    {
        cells = {xs, ys};
        input.NodeCount = static_cast<std::int32_t>(xs.size());
        // Columns 1..size map to line[column-1]. Column 0 and any column past the end give an
        // empty string. The row indexes cells directly, so only rows 0 and 1 are valid.
        input.Cell = [this](int column, int row) {
            const auto& line = cells[row];
            return column >= 1 && column <= static_cast<int>(line.size()) ? line[column - 1] : std::string();
        };
    }

    // Replaces the whole input, including the formula and table that SetUp set.
    void UsePreset(int index) { input = PresetInput(PresetTexts(index)); }

    void Run() { construction->Run(input); }

    // Every sample of a curve drawn last lands on a pixel of its colour.
    void ExpectSamplesIn(const char* name, TRgb colour)
    {
        ASSERT_TRUE(curves.count(name)) << name << " was not drawn";
        for (const auto& p : curves[name].points) {
            const int x = surface.ToScreenX(p.x);
            const int y = surface.ToScreenY(p.y);
            // Samples outside the 500 by 500 surface have no pixel to check.
            if (x < 0 || x >= 500 || y < 0 || y >= 500) continue;
            EXPECT_TRUE(HasColour(surface, x, y, colour)) << name << " at x = " << p.x;
        }
    }

    TDraw2D surface;
    TRecordingDialogs dialogs;
    std::unique_ptr<TConstruction> construction;
    TPanelInput input;
    std::vector<std::vector<std::string>> cells;
    std::map<std::string, TDrawnCurve> curves;
};

TEST_F(Construction, StartupSettingsDrawTheGraphOfF)
{
    Run();
    EXPECT_TRUE(dialogs.Shown.empty());
    const auto& graph = curves["function"].points;
    // The domain -5..5 over 200 steps gives a step of 0.05. Rounding in the running sum decides
    // whether the last sample at 5 is taken.
    ASSERT_TRUE(graph.size() == 200 || graph.size() == 201);
    EXPECT_EQ(graph.front().x, -5);
    EXPECT_NEAR(graph.back().x, 5, 1e-9);
    EXPECT_EQ(StepH, 0.05);
    ExpectSamplesIn("function", kGraph);
    // The markers: (1, 1) at pixel (300, 208) with the window -5..5 by -5..5.
    EXPECT_TRUE(HasColour(surface, 290, 200, kMarker));
    EXPECT_EQ(GraphY1, -5);
}

TEST_F(Construction, StartupPolynomialAndSpline)
{
    input.DrawLagrange = true;
    input.DrawSpline = true;
    input.DrawFunction = false;
    // A non-zero MouseCount before the run shows that the polynomial resets it even when the nodes
    // come from the table.
    MouseCount = 2;
    Run();
    EXPECT_EQ(MouseCount, 0); // reset by the polynomial, also for table nodes

    // The spline block decrements NodeCount from 3 nodes to 2 intervals. With h1 = 4 and h2 = 1,
    // the one inner moment is M1 = (6/4·2 − (6/4+6)·1 + 6·3)/2/(4+1) = 13.5/10 = 1.35.
    EXPECT_EQ(construction->NodeCount, 2); // intervals
    EXPECT_EQ(construction->SplineH[1], 4);
    EXPECT_EQ(construction->SplineH[2], 1);
    EXPECT_EQ(construction->SplineM[0], 0);
    EXPECT_NEAR(construction->SplineM[1], 1.35, 1e-15);
    EXPECT_EQ(construction->SplineM[2], 0);
    // On [-3, 1] at x = 0, the four terms are 0, 27·1.35/24 = 1.51875, 2·1/4 = 0.5 and (1 −
    // 1.35·16/6)·3/4 = -1.95, which sum to 0.06875.
    EXPECT_NEAR(construction->SplineValue(1, 0), 0.06875, 1e-15);
    EXPECT_NEAR(construction->SplineValue(2, 1.5), 1.915625, 1e-15);
    // LagrangeValue needs the node count again. At x = 0 the three terms 0.2, 1.5 and -1.8 give
    // -0.1.
    construction->NodeCount = 3; // the spline block counts intervals
    EXPECT_NEAR(construction->LagrangeValue(0), -0.1, 1e-15);

    const auto& polynomial = curves["lagrange"].points;
    // The polynomial has exactly 200 samples, from the window's left edge -5 up to 4.95.
    ASSERT_EQ(polynomial.size(), 200u);
    EXPECT_EQ(polynomial.front().x, -5);
    EXPECT_NEAR(polynomial.back().x, 4.95, 1e-12);
    const auto& spline = curves["spline"].points;
    ASSERT_TRUE(spline.size() == 200 || spline.size() == 201);
    EXPECT_EQ(spline.front().x, -3);
    EXPECT_LE(spline.back().x, 2);
    EXPECT_NEAR(spline.front().y, 2, 1e-15);
    // Samples on node abscissae carry the node's ordinate.
    for (const auto& p : spline) {
        // Only samples that land exactly on abscissa 1 are checked.
        if (p.x == 1) {
            EXPECT_NEAR(p.y, 1, 1e-12);
        }
    }
    ExpectSamplesIn("spline", kSpline);
    EXPECT_GT(CountColour(surface, kPolynomial), 50);
}

TEST_F(Construction, TwoNodesGiveStraightLines)
{
    // Two nodes lie on y = x + 1, so both the polynomial and the spline must reproduce that line.
    UseTable({"-2", "2"}, {"-1", "3"});
    input.DrawLagrange = input.DrawSpline = true;
    input.DrawFunction = false;
    Run();
    for (const auto& p : curves["lagrange"].points) EXPECT_NEAR(p.y, p.x + 1, 1e-12);
    for (const auto& p : curves["spline"].points) EXPECT_NEAR(p.y, p.x + 1, 1e-12);
    EXPECT_EQ(curves["spline"].points.front().x, -2);
}

TEST_F(Construction, FormulaMessagesStopTheGraph)
{
    struct Case {
        const char* formula;
        const char* from;
        const char* to;
        const char* message;
    };
    // Each bad formula gives exactly one message dialog. The last two rows expect different
    // message texts.
    const Case cases[] = {
        {"sqrt(x)", "-5", "5", "Záporný argument odmocniny"}, // fails at the first sample
        {"sqrt(1-x)", "0", "2", "Záporný argument odmocniny"}, // fails half-way
        {"1/(x-x)", "0", "1", "Dělení nulou"},
        {"2x", "0", "1", "Chybný výraz"},
        {"x + 1", "0", "1", "Chybny vyraz"},
    };
    for (const auto& c : cases) {
        dialogs.Shown.clear();
        curves.clear();
        input.Formula = c.formula;
        input.EditDX1 = c.from;
        input.EditDX2 = c.to;
        Run();
        ASSERT_EQ(dialogs.Shown.size(), 1u) << c.formula;
        EXPECT_EQ(dialogs.Shown[0], (TRecordingDialogs::TEntry{"message", c.message})) << c.formula;
        // A message stops the graph before any of its pixels are drawn, while the node markers
        // painted earlier remain.
        EXPECT_EQ(CountColour(surface, kGraph), 0) << c.formula;
        EXPECT_GT(CountColour(surface, kMarker), 0) << "markers stay: " << c.formula;
    }
}

TEST_F(Construction, ReversedDomainTakesOneSampleAndDrawsNoLine)
{
    input.EditDX1 = "5";
    input.EditDX2 = "-5";
    Run();
    // The sampling loop body runs once before its end test, so a reversed domain still reports one
    // sample.
    EXPECT_EQ(curves["function"].points.size(), 1u);
    EXPECT_EQ(CountColour(surface, kGraph), 0);
    EXPECT_TRUE(dialogs.Shown.empty());
}

TEST_F(Construction, SamplingIsBoundedByTheBuffer)
{
    // The zero-width domain gives a zero step. Near 1e15 the spacing of doubles is 0.125, so a
    // step of 0.1/200 = 0.0005 leaves VarX unchanged. In both cases only the 801-point buffer ends
    // the loop.
    const std::pair<const char*, const char*> domains[] = {{"0", "0"}, {"1e15", "1e15+0.1"}, {"1e15", "1000000000000000.1"}};
    for (auto [from, to] : domains) {
        curves.clear();
        input.EditDX1 = from;
        input.EditDX2 = to;
        input.Formula = "x";
        Run();
        EXPECT_LE(curves["function"].points.size(), 801u) << from << " .. " << to;
    }
    // A spline whose first and last nodes share an abscissa has a zero step.
    UseTable({"0", "1", "3", "0"}, {"0", "1", "0", "1"});
    input.DrawSpline = true;
    input.DrawFunction = false;
    Run();
    EXPECT_EQ(curves["spline"].points.size(), 801u);
}

TEST_F(Construction, MouseModeWithoutNodes)
{
    input.MouseNodes = true;
    input.DrawLagrange = true;
    input.DrawSpline = true;
    Run();
    // Mouse mode with no clicks raises one error dialog and reports no curve. The red axis pixel
    // at (100, 250) shows the axes were already drawn.
    EXPECT_EQ(dialogs.Shown, (std::vector<TRecordingDialogs::TEntry>{{"error", "Set Points by Mouse!"}}));
    EXPECT_TRUE(curves.empty());
    EXPECT_TRUE(HasColour(surface, 100, 250, {200, 0, 0})); // the axes stay

    dialogs.Shown.clear();
    // With only the graph of f requested, an empty mouse mode is not an error and no markers
    // appear.
    input.DrawLagrange = input.DrawSpline = false;
    Run();
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(CountColour(surface, kMarker), 0);
    EXPECT_TRUE(curves.count("function"));
}

TEST_F(Construction, MouseNodes)
{
    surface.SetScale(-5, 5, -5, 5);
    // In the window -5..5 on 500 pixels, x = -5 + px/50. The first and last clicks, at 100 and
    // 400, therefore give -3 and 3, and the spline runs between them.
    for (auto [x, y] : {std::pair{100, 300}, {200, 200}, {300, 250}, {400, 100}}) surface.SetPoint(x, y);
    input.MouseNodes = true;
    input.DrawLagrange = input.DrawSpline = true;
    input.DrawFunction = false;
    Run();
    EXPECT_EQ(MouseCount, 0);
    EXPECT_EQ(construction->NodeCount, 3);
    EXPECT_EQ(curves["spline"].points.front().x, -3);
    EXPECT_NEAR(curves["spline"].points.back().x, 3, 1e-9);

    // One click: a horizontal line for the polynomial, nothing for the spline.
    curves.clear();
    // The previous run reset MouseCount, so this single click is the only node. Pixel row 150
    // gives y = 5 − 150/50 = 2, so the polynomial is the constant 2 and the spline has no
    // interval.
    surface.SetPoint(250, 150);
    Run();
    for (const auto& p : curves["lagrange"].points) EXPECT_EQ(p.y, 2);
    EXPECT_FALSE(curves.count("spline"));

    // Clicked from right to left: a single spline sample.
    curves.clear();
    // The nodes arrive as x = 3 then -3. DrawSpline's first sample at 3 is already past the last
    // node, so it stops after one sample and no pixels are painted.
    surface.SetPoint(400, 250);
    surface.SetPoint(100, 250);
    input.DrawLagrange = false;
    Run();
    EXPECT_EQ(curves["spline"].points.size(), 1u);
    EXPECT_EQ(CountColour(surface, kSpline), 0);
}

TEST_F(Construction, EqualAbscissaeAreAFault)
{
    surface.SetScale(-5, 5, -5, 5);
    // Two clicks on one pixel give equal abscissae. The polynomial divides by their zero
    // difference and throws before MouseCount is reset, but after the markers are painted.
    surface.SetPoint(200, 200);
    surface.SetPoint(200, 200);
    input.MouseNodes = true;
    input.DrawLagrange = true;
    try {
        Run();
        FAIL() << "no fault";
    } catch (const EFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), TFloatFaultKind::DivideByZero);
    }
    EXPECT_EQ(MouseCount, 2); // not reset
    EXPECT_GT(CountColour(surface, kMarker), 0);

    input.DrawLagrange = false;
    // The spline also throws, at CheckedDivide(6, h) with h = 0, before any spline curve is
    // reported.
    input.DrawSpline = true;
    EXPECT_THROW(Run(), EFloatFault);
    EXPECT_FALSE(curves.count("spline"));
}

TEST_F(Construction, NumberTexts)
{
    // Empty and unreadable texts read as 0. Leading spaces are accepted but a trailing space is
    // not. A comma works as the decimal separator. A value past the double range, such as 1e400,
    // throws.
    const std::pair<const char*, double> cases[] = {
        {"", 0}, {"  -2.5", -2.5}, {"1e2", 100}, {"+3", 3}, {"2,5", 2.5}, {"abc", 0}, {"1.2.3", 0}, {"2 ", 0},
        {".5", 0.5},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ReadNumber(text), value) << '"' << text << '"';
    EXPECT_THROW(ReadNumber("1e400"), EFloatFault);

    // The empty first cell becomes abscissa 0, and "2,5" becomes 2.5.
    UseTable({"", "1"}, {"1", "2,5"});
    input.DrawFunction = false;
    Run();
    EXPECT_EQ(surface.Nodes[0].x, 0);
    EXPECT_EQ(surface.Nodes[1].y, 2.5);
}

TEST_F(Construction, EmptyWorldWindowStopsBeforeTheAxes)
{
    // Equal Y bounds leave the world window with zero height. The fault comes before the axes, so
    // no pixel is painted.
    input.EditY1 = "3";
    input.EditY2 = "3";
    EXPECT_THROW(Run(), EFloatFault);
    EXPECT_TRUE(PaintedPixels(surface).empty());
}

TEST_F(Construction, PresetsDrawWithoutMessages)
{
    // The surface and curves are not cleared between presets, except for the recorded curves. The
    // checks after the loop therefore see the last preset, the nine-node one.
    for (int index = 0; index < kPresetCount; ++index) {
        dialogs.Shown.clear();
        curves.clear();
        UsePreset(index);
        input.DrawLagrange = input.DrawSpline = true;
        Run();
        EXPECT_TRUE(dialogs.Shown.empty()) << "preset " << index;
        EXPECT_TRUE(curves.count("function") && curves.count("lagrange") && curves.count("spline"));
        ExpectSamplesIn("function", kGraph);
    }
    // The Runge picture: the polynomial swings far below the axis near the
    // window's ends, while f and the spline stay close to 0 there.
    EXPECT_GT(CountColour(surface, kPolynomial), 300);
    EXPECT_GT(CountColour(surface, kSpline), 50);
    const auto& polynomial = curves["lagrange"].points;
    const auto lowest = std::min_element(polynomial.begin(), polynomial.end(),
                                         [](const TCurvePoint& a, const TCurvePoint& b) { return a.y < b.y; });
    EXPECT_LT(lowest->y, -0.9);
    // Writes the final picture into the working directory.
    surface.Image1.Picture.Image().save("construction-runge.png");
}

TEST_F(Construction, ManyMouseNodesStayInsideTheArrays)
{
    surface.SetScale(-5, 5, -5, 5);
    // More nodes than the table ever gives: the arrays hold every one.
    for (int k = 0; k < 60; ++k) surface.SetPoint(5 + 8 * k, 250 + (k % 7) * 10);
    input.MouseNodes = true;
    input.DrawLagrange = input.DrawSpline = true;
    input.DrawFunction = false;
    try {
        Run();
    } catch (const EFloatFault&) {
        // a polynomial of degree 59 may well overflow
    }
    // A full table: 801 nodes.
    surface.SetScale(-5, 5, -5, 5);
    MouseCount = 0;
    // 900 clicks are offered, but MouseCount must stop at 801.
    for (int k = 0; k < 900; ++k) surface.SetPoint(k % 500, (k * 7) % 500);
    EXPECT_EQ(MouseCount, 801);
    input.DrawLagrange = false;
    EXPECT_NO_FATAL_FAILURE({
        try {
            Run();
        } catch (const EFloatFault&) {
        }
    });
}

} // namespace
