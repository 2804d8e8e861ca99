/*
 * Checks the drawing surface end to end: a 500 by 500 image, a world window mapped onto it through
 * shared scale and origin values, pixel lines, crosses, curves, canvas lines, axes with ticks and
 * labels, and mouse points stored as nodes. ScaleX, ScaleY, OriginX, OriginY and MouseCount are
 * used outside the surface object, so SetUp resets them before each test builds its window. World
 * to screen goes by truncation, and a shape that does not fit on the image is left out whole
 * rather than clipped, except for canvas lines. Float faults come back as EFloatFault with a kind,
 * and several tests pin which values were already written when one is thrown.
 */
#include "PixelAssert.h"

#include "draw/Draw2D.h"
#include "kit/FloatFault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr TRgb kWhite{255, 255, 255};
// The colour given as 200, 0, 0 to the axis calls; TickColumns looks for exactly this value.
constexpr TRgb kAxis{200, 0, 0};

class Surface : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        surface.InitImage(500, 500);
        surface.FillImage(255, 255, 255);
        // Window x -5..5 and y -6..6: ScaleX = 500 / 10 = 50, ScaleY = 500 / 12, and world 0 sits
        // at pixel 250 on both axes.
        surface.SetScale(-5, 5, -6, 6);
    }

    TDraw2D surface;
};

TEST_F(Surface, StartupWindowMapping)
{
    EXPECT_EQ(ScaleX, 50);
    EXPECT_EQ(ScaleY, 500.0 / 12);
    EXPECT_EQ(OriginX, 250);
    EXPECT_EQ(OriginY, 250);

    // Columns come from truncation toward zero: -5.03 gives -0.03 * 50 = -1.5, which becomes -1,
    // while -5.01 gives -0.5, which becomes 0 and stays on the image. The value just below -1
    // gives 199.99... and truncates to 199.
    const std::pair<double, int> columns[] = {
        {-5, 0}, {5, 500}, {0, 250}, {-5.01, 0}, {-5.03, -1}, {-1.0000000000000004, 199}, {4.999, 499},
    };
    for (auto [x, column] : columns) EXPECT_EQ(surface.ToScreenX(x), column) << "x = " << x;
    // Row 0 is the top, at y = 6. Unlike x = 5, which lands on column 500, y = -6 lands on row
    // 499.
    const std::pair<double, int> rows[] = {{6, 0}, {0, 250}, {-6, 499}, {-5.999, 499}};
    for (auto [y, row] : rows) EXPECT_EQ(surface.ToScreenY(y), row) << "y = " << y;

    // Back to world: column 5 is 5 / 50 - 5 = -4.9, and row 100 is 6 - 100 / (500 / 12) = 6 - 2.4
    // = 3.6, both compared exactly.
    EXPECT_EQ(surface.ToWorldX(250), 0);
    EXPECT_EQ(surface.ToWorldX(5), -4.9);
    EXPECT_EQ(surface.ToWorldY(0), 6);
    EXPECT_EQ(surface.ToWorldY(500), -6);
    EXPECT_EQ(surface.ToWorldY(100), 3.6);
}

TEST_F(Surface, MirroredWindowAndLow32Bits)
{
    // Swapping the x ends gives a negative scale, so x = 5 is at the left and x = -5 at the right.
    surface.SetScale(5, -5, -6, 6);
    EXPECT_EQ(ScaleX, -50);
    EXPECT_EQ(surface.ToScreenX(5), 0);
    EXPECT_EQ(surface.ToScreenX(-5), 500);
    // Outside 32 bits the low bits are kept; outside 64 bits it is a fault.
    surface.SetScale(-5, 5, -6, 6);
    // (1e9 + 5) * 50 = 50000000250 does not fit in 32 bits; the expected column is that value cut
    // to its low 32 bits and read as signed.
    EXPECT_EQ(surface.ToScreenX(1e9), static_cast<std::int32_t>(static_cast<std::uint32_t>(50000000250LL)));
    EXPECT_THROW(surface.ToScreenX(1e300), EFloatFault);
}

TEST_F(Surface, SetScaleFaultsLeaveEarlierCoefficients)
{
    try {
        // Equal x ends make the width zero, and the fault comes before ScaleX is written.
        surface.SetScale(1, 1, 0, 10);
        FAIL();
    } catch (const EFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), TFloatFaultKind::DivideByZero);
    }
    EXPECT_EQ(ScaleX, 50); // unchanged

    // Here the x part writes ScaleX, 500 / 10 = 50, before the y part divides by zero. OriginX
    // stays 250, where a 0..10 window would put x = 0 at column 0, so the origins are not reached.
    EXPECT_THROW(surface.SetScale(0, 10, 2, 2), EFloatFault);
    EXPECT_EQ(ScaleX, 50); // the new one, stored before the fault
    EXPECT_EQ(ScaleY, 500.0 / 12);
    EXPECT_EQ(OriginX, 250);

    // A surface with no SetScale after the reset faults on the way back to world coordinates.
    TDraw2D fresh;
    ResetSharedState();
    EXPECT_THROW(fresh.ToWorldX(3), EFloatFault);
}

TEST_F(Surface, FillImageStoresBlueGreenRed)
{
    surface.FillImage(200, 0, 0);
    // Pixels are three bytes each in blue, green, red order, so red 200 shows up at byte 2 of the
    // last pixel in the last row.
    const std::uint8_t* row = surface.Image1.Picture.ScanLine(499);
    EXPECT_EQ(row[3 * 499 + 0], 0);
    EXPECT_EQ(row[3 * 499 + 1], 0);
    EXPECT_EQ(row[3 * 499 + 2], 200);
    surface.FillImage(255, 255, 255);
    EXPECT_TRUE(PaintedPixels(surface).empty());
}

using TPixels = std::set<std::pair<int, int>>;

// Pixel sets are compared whole, so a line must set exactly these pixels and no others.
struct LineCase {
    TPixelPoint p, q;
    TPixels expected;
};

TEST_F(Surface, PutLineSetsTheWalkedPixelsFromEitherEnd)
{
    // In (0, 0) to (4, 2), column 1 falls at y = 0.5 and takes row 0, and column 3 falls at y =
    // 1.5 and takes row 1. Each pair is also drawn reversed and must give the same set, so a
    // half-way tie is settled the same from either end.
    const LineCase cases[] = {
        {{7, 7}, {7, 7}, {{7, 7}}},
        {{5, 5}, {5, 2}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        {{2, 9}, {6, 9}, {{2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{0, 0}, {7, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}}},
        {{0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {{0, 4}, {4, 2}, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 2}}},
        {{0, 4}, {2, 0}, {{0, 4}, {0, 3}, {1, 2}, {1, 1}, {2, 0}}},
        {{499, 499}, {499, 499}, {{499, 499}}},
    };
    for (const auto& c : cases) {
        for (bool reversed : {false, true}) {
            surface.FillImage(255, 255, 255);
            if (reversed) surface.PutLine(c.q, c.p, 1, 2, 3);
            else surface.PutLine(c.p, c.q, 1, 2, 3);
            EXPECT_EQ(PaintedPixels(surface), c.expected)
                << "(" << c.p.X << ", " << c.p.Y << ") to (" << c.q.X << ", " << c.q.Y << ")"
                << (reversed ? " reversed" : "");
        }
    }
    // The last case drew at the bottom-right pixel, so index 499 is inside and the colour
    // arguments land as given.
    EXPECT_TRUE(HasColour(surface, 499, 499, {1, 2, 3}));
}

TEST_F(Surface, PutLineWithAnEndOutsideDrawsNothing)
{
    // Valid indices are 0..499 on both axes; one end at 500 or -1 drops the whole line, with no
    // clipping to the part inside.
    const std::pair<TPixelPoint, TPixelPoint> cases[] = {
        {{0, 0}, {500, 0}}, {{0, -1}, {10, 10}}, {{-1, 5}, {5, 5}}, {{5, 5}, {5, 500}},
    };
    for (const auto& [p, q] : cases) {
        surface.PutLine(p, q, 0, 0, 0);
        EXPECT_TRUE(PaintedPixels(surface).empty()) << p.X << "," << p.Y << " to " << q.X << "," << q.Y;
    }
}

TEST_F(Surface, DrawCrossOnlyWhenItFitsWhole)
{
    // Pixel centres: world x = (column - 250) / 50 + a little, so truncation lands on the column.
    auto at = [](int column, int row) {
        // y has 0.001 taken off because rows grow as y falls, which keeps truncation on the
        // intended row.
        return TCurvePoint{(column - 250) / 50.0 + 0.001, (250 - row) / (500.0 / 12) - 0.001, 0};
    };
    struct CrossCase {
        int column, row, half;
        bool drawn;
    };
    // A cross needs column and row plus or minus half all within 0..499. With half 10, (9, 10)
    // reaches column -1 and (490, 100) reaches column 500, so neither is drawn. Half 0 is a single
    // pixel.
    const CrossCase cases[] = {
        {10, 10, 10, true}, {9, 10, 10, false}, {490, 100, 10, false}, {489, 489, 10, true},
        {0, 0, 0, true},    {499, 499, 0, true}, {10, 9, 10, false},
    };
    for (const auto& c : cases) {
        surface.FillImage(255, 255, 255);
        const TCurvePoint p = at(c.column, c.row);
        ASSERT_EQ(surface.ToScreenX(p.x), c.column);
        ASSERT_EQ(surface.ToScreenY(p.y), c.row);
        surface.DrawCross(p, c.half, 0, 200, 0);
        const auto painted = PaintedPixels(surface);
        // Two arms of 2 * half + 1 pixels share the centre, giving 4 * half + 1.
        EXPECT_EQ(painted.size(), c.drawn ? 4u * c.half + 1 : 0u) << c.column << ", " << c.row;
        if (c.drawn) {
            EXPECT_TRUE(painted.count({c.column - c.half, c.row}));
            EXPECT_TRUE(painted.count({c.column, c.row + c.half}));
        }
    }
}

TEST_F(Surface, DrawCurveLeavesOutSegmentsWithAnEndOutside)
{
    TCurve curve{};
    curve[0] = {-4, 0, 0}; // column 50
    curve[1] = {-2, 0, 0}; // column 150
    curve[2] = {9, 0, 0};  // outside
    curve[3] = {2, 2, 0};
    curve[4] = {3, 2, 0}; // columns 350..400 at row 166
    // Five points give four segments; the two touching x = 9 are dropped, leaving 50..150 (101
    // pixels) and 350..400 (51 pixels).
    surface.DrawCurve(curve, 5, 0, 0, 200);
    const auto painted = PaintedPixels(surface);
    EXPECT_EQ(painted.size(), 101u + 51u);
    EXPECT_TRUE(painted.count({50, 250}) && painted.count({150, 250}) && painted.count({350, 166}));
    EXPECT_FALSE(painted.count({151, 250}));

    surface.FillImage(255, 255, 255);
    // Counts 0 and 1 make no segment; 802 and 65535 draw nothing at all rather than a shortened
    // curve.
    for (std::uint16_t count : {0, 1, 802, 65535}) surface.DrawCurve(curve, count, 0, 0, 0);
    EXPECT_TRUE(PaintedPixels(surface).empty());
    surface.DrawCurve(curve, 3 /* second segment ends outside */, 0, 0, 0);
    EXPECT_EQ(PaintedPixels(surface).size(), 101u);

    // Just left of the window, less than a pixel away: column 0, inside.
    surface.FillImage(255, 255, 255);
    curve[0] = {-5.01, 1, 0};
    curve[1] = {-4.8, 1, 0};
    surface.DrawCurve(curve, 2, 0, 0, 0);
    EXPECT_EQ(PaintedPixels(surface).size(), 11u); // columns 0 to 10
}

TEST_F(Surface, CanvasLineLeavesOutTheLastPixelAndClips)
{
    TCanvas& canvas = surface.Image1.Canvas;
    canvas.PenColor = RGBColor(1, 2, 3);
    canvas.MoveTo(10, 10);
    // LineTo stops before its end pixel, so 10 to 14 sets columns 10..13 only.
    canvas.LineTo(14, 10);
    EXPECT_EQ(PaintedPixels(surface), (TPixels{{10, 10}, {11, 10}, {12, 10}, {13, 10}}));
    EXPECT_TRUE(HasColour(surface, 10, 10, {1, 2, 3}));

    surface.FillImage(255, 255, 255);
    // Unlike PutLine, canvas lines are clipped: a line far outside at both ends still fills all
    // 500 pixels of its row.
    canvas.MoveTo(-2000000000, 3);
    canvas.LineTo(2000000000, 3); // a long way outside on both sides
    EXPECT_EQ(PaintedPixels(surface).size(), 500u);

    surface.FillImage(255, 255, 255);
    // World x from -5 to 5 at y = 0 spans columns 0 to 500 on row 250, and exactly columns 0..499
    // are set.
    surface.CanvasHLine(-5, 5, 0, 200, 0, 0);
    const auto painted = PaintedPixels(surface);
    EXPECT_EQ(painted.size(), 500u);
    EXPECT_TRUE(HasColour(surface, 0, 250, kAxis));
    EXPECT_TRUE(HasColour(surface, 499, 250, kAxis));
}

// Columns of the tick marks of an x axis at `row`: the marks reach 3 rows up,
// where nothing else of the axis is drawn.
std::vector<int> TickColumns(TDraw2D& surface, int row)
{
    // Scanning left to right yields the columns in increasing order, one entry per marked pixel.
    std::vector<int> columns;
    for (int x = 0; x < 500; ++x)
        if (PixelAt(surface, x, row - 3) == kAxis) columns.push_back(x);
    return columns;
}

TEST_F(Surface, StartupAxes)
{
    // A grey background shows where each white text box starts.
    surface.FillImage(100, 100, 100);
    const TRgb grey{100, 100, 100};
    surface.DrawXAxis(-5, 5, 0, 200, 0, 0);
    surface.DrawYAxis(-6, 6, 0, 200, 0, 0);

    // Ticks for x = -4..3 with 0 at column 250 and none at column 449. The negative ones land one
    // column left of the multiples of 50, like column 199 for the value just below -1 above.
    const std::vector<int> columns = {49, 99, 149, 199, 250, 300, 350, 400};
    for (int x : columns) {
        // Each tick spans rows 247..252 across the axis row 250. Its label box starts at (x + 3,
        // 255), as the grey just left of and above that corner shows.
        for (int y = 247; y <= 252; ++y) EXPECT_TRUE(HasColour(surface, x, y, kAxis));
        EXPECT_FALSE(PixelAt(surface, x + 3, 255) == grey) << "label box of column " << x;
        EXPECT_TRUE(HasColour(surface, x + 2, 256, grey)) << "left of the label box of column " << x;
        EXPECT_TRUE(HasColour(surface, x + 3, 254, grey)) << "above the label box of column " << x;
    }
    EXPECT_TRUE(HasColour(surface, 449, 248, grey)) << "no tick at 4";
    // "*10" at (460, 255) and the exponent at (480, 251).
    EXPECT_FALSE(PixelAt(surface, 460, 255) == grey);
    EXPECT_TRUE(HasColour(surface, 459, 256, grey));
    EXPECT_FALSE(PixelAt(surface, 480, 251) == grey);
    EXPECT_TRUE(HasColour(surface, 479, 252, grey));

    // Rows for y = -5..4, truncated: y = -5 is 11 * 500 / 12 = 458.3, so row 458.
    const std::vector<int> rows = {458, 416, 375, 333, 291, 250, 208, 166, 124, 83};
    for (int y : rows) {
        for (int x = 247; x <= 252; ++x) EXPECT_TRUE(HasColour(surface, x, y, kAxis)) << "tick row " << y;
        // A y label box starts at column 225, 15 rows above its tick.
        EXPECT_FALSE(PixelAt(surface, 225, y - 15) == grey) << "label box of row " << y;
        EXPECT_TRUE(HasColour(surface, 224, y - 15, grey)) << "left of the label box of row " << y;
    }
    // Blanks and "*10" at (255, 10), the exponent at (275, 3).
    EXPECT_FALSE(PixelAt(surface, 255, 10) == grey);
    EXPECT_TRUE(HasColour(surface, 254, 10, grey));
    EXPECT_FALSE(PixelAt(surface, 275, 3) == grey);
    EXPECT_TRUE(HasColour(surface, 275, 2, grey));

    // The start-up picture, for a person to look at.
    surface.FillImage(255, 255, 255);
    surface.DrawXAxis(-5, 5, 0, 200, 0, 0);
    surface.DrawYAxis(-6, 6, 0, 200, 0, 0);
    EXPECT_EQ(TickColumns(surface, 250), columns);
    surface.Image1.Picture.Image().save("startup-axes.png");
}

struct AxisCase {
    double from, to;
    int firstIndex, lastIndex; // the ticks drawn, by index
};

TEST_F(Surface, AxisTicksOverVariousRanges)
{
    // The step is worked out below: start at 1e30 and divide by 10 until the range holds at least
    // 3 steps. For 0..1 that gives 0.1 and ticks at 0.1..0.8; for 0..3 it gives 1.
    const AxisCase cases[] = {
        {0, 1, 1, 8}, {0, 3, 1, 28}, {1.5, 5, 1, 3}, {-0.5, 3, -1, 1}, {-100, 100, -9, 8}, {0, 1e32, 1, 99},
    };
    for (const auto& c : cases) {
        surface.FillImage(255, 255, 255);
        surface.SetScale(c.from, c.to, -1, 1);
        surface.DrawXAxis(c.from, c.to, 0, 200, 0, 0);
        const double range = c.to - c.from;
        double step = 1e30;
        while (range / step < 3) step = step / 10;
        std::vector<int> expected;
        for (int i = c.firstIndex; i <= c.lastIndex; ++i) {
            const int column = surface.ToScreenX(i * step);
            // Only ticks that land on the image are expected, so lastIndex may run past the
            // window.
            if (column >= 0 && column < 500) expected.push_back(column);
        }
        EXPECT_EQ(TickColumns(surface, 250), expected) << c.from << " .. " << c.to;
    }
}

TEST_F(Surface, AxesOverHugeOrDistantRangesFinishWithTheVisibleTicks)
{
    const std::pair<double, double> windows[] = {
        {0, 1e300}, {1e12, 1e12 + 1}, {-1e308, 1e308}, {1e15, 1e15 + 1}, {-1e300, -1e299}, {1e40, 1e41},
    };
    for (auto [from, to] : windows) {
        surface.FillImage(255, 255, 255);
        surface.SetScale(from, to, from, to);
        surface.DrawXAxis(from, to, (from + to) / 2, 200, 0, 0);
        surface.DrawYAxis(from, to, (from + to) / 2, 200, 0, 0);
        EXPECT_FALSE(PaintedPixels(surface).empty()) << from << " .. " << to;
    }
    // 1e15 + 1e-3 is 1e15 in doubles: an empty window.
    EXPECT_THROW(surface.SetScale(1e15, 1e15 + 1e-3, -1, 1), EFloatFault);

    // Far from zero the ticks are those of a range near zero, shifted.
    surface.FillImage(255, 255, 255);
    surface.SetScale(1e12, 1e12 + 1, -1, 1);
    surface.DrawXAxis(1e12, 1e12 + 1, 0, 200, 0, 0);
    const auto columns = TickColumns(surface, 250);
    ASSERT_GE(columns.size(), 8u);
    // With step 0.1 over a window one unit wide, ticks are 0.1 * 500 = 50 columns apart, give or
    // take one column for rounding far from zero.
    for (std::size_t k = 1; k < columns.size(); ++k) EXPECT_NEAR(columns[k] - columns[k - 1], 50, 1);
}

TEST_F(Surface, EmptyOrReversedAxisFaultsAfterTheLine)
{
    try {
        // A reversed x window draws the axis line first and then divides by zero, and the line
        // stays on the image.
        surface.DrawXAxis(5, -5, 0, 200, 0, 0);
        FAIL();
    } catch (const EFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), TFloatFaultKind::DivideByZero);
    }
    const auto painted = PaintedPixels(surface);
    EXPECT_EQ(painted.size(), 499u); // columns 1..499 of row 250 (500 is outside, 0 left out)
    EXPECT_TRUE(HasColour(surface, 100, 250, kAxis));
    try {
        // Equal y ends fault as an invalid operation rather than a divide by zero.
        surface.DrawYAxis(2, 2, 0, 200, 0, 0);
        FAIL();
    } catch (const EFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), TFloatFaultKind::InvalidOperation);
    }
}

TEST_F(Surface, MousePressRecordsNodesAndMarksThoseThatFit)
{
    // The centre pixel maps to world (0, 0) and is stored as node 0 with a green cross of half 10,
    // which is 41 pixels.
    surface.SetPoint(250, 250);
    EXPECT_EQ(MouseCount, 1);
    EXPECT_EQ(surface.Nodes[0].x, 0);
    EXPECT_EQ(surface.Nodes[0].y, 0);
    const auto painted = PaintedPixels(surface);
    EXPECT_EQ(painted.size(), 41u);
    EXPECT_TRUE(HasColour(surface, 240, 250, {0, 200, 0}));
    EXPECT_TRUE(HasColour(surface, 260, 250, {0, 200, 0}));
    EXPECT_TRUE(HasColour(surface, 250, 240, {0, 200, 0}));
    EXPECT_TRUE(HasColour(surface, 250, 260, {0, 200, 0}));

    // (5, 100) is stored as (-4.9, 3.6) but gets no cross, since column 5 - 10 is off the image.
    // (300, 400) adds a second cross, 82 pixels in all.
    surface.SetPoint(5, 100);
    surface.SetPoint(300, 400);
    EXPECT_EQ(MouseCount, 3);
    EXPECT_EQ(surface.Nodes[1].x, -4.9);
    EXPECT_EQ(surface.Nodes[1].y, 3.6);
    EXPECT_EQ(surface.Nodes[2].x, 1);
    EXPECT_EQ(PaintedPixels(surface).size(), 82u); // no cross at (5, 100)

    // A full table takes no more nodes and overwrites none.
    MouseCount = 801;
    surface.Nodes[800] = {7, 7, 0};
    surface.SetPoint(100, 100);
    EXPECT_EQ(MouseCount, 801);
    EXPECT_EQ(surface.Nodes[800].x, 7);
}

} // namespace
