// The lab's figure, painted into an image: ticks, the default view, and the
// pixels that show f, the nodes and each method.
#include "figure/LowerPlots.h"
#include "figure/Polyline.h"
#include "figure/Ticks.h"
#include "labview/Figure.h"
#include "labview/FigureLayers.h"
#include "labview/CurveRaster.h"
#include "labview/QtFigure.h"
#include "lab/Text.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

TFigureLayout Layout(const TLabSession& session, const TFigureOptions& options, QSize size, const TPlotView& view)
{
    return LayoutFigure(FigureInput(session, view, options, QSizeF(size)));
}

TFigureLayout Layout(const TLabSession& session, const TFigureOptions& options, QSize size = {1000, 700})
{
    return Layout(session, options, size, DefaultView(session));
}

TFigureModel Model(const TLabSession& session, const TFigureOptions& options, QSize size = {1000, 700})
{
    const TFigureInput input = FigureInput(session, DefaultView(session), options, QSizeF(size));
    return BuildFigure(input, LayoutFigure(input));
}

QRect Pixels(const TRect& r)
{
    return QRectF(r.Left, r.Top, r.Width, r.Height).toAlignedRect();
}

// The main plot's frame as laid out.
TPlotFrame MainFrame(const TFigureLayout& layout, const TPlotView& view)
{
    TPlotFrame frame;
    frame.Area = layout.Place(TPlotKind::Main)->Area;
    frame.X1 = view.X1;
    frame.X2 = view.X2;
    frame.Y1 = view.Y1;
    frame.Y2 = view.Y2;
    return frame;
}

QImage Paint(const TLabSession& session, const TFigureOptions& options, QSize size = {1000, 700})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintFigure(painter, QSizeF(size), session, DefaultView(session), options);
    return image;
}

// Pixels of a colour within a rectangle, allowing for antialiasing.
int CountColour(const QImage& image, QColor colour, QRect area, int tolerance = 12)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// The convergence plot reaches the current n and marks it, beyond 40 too.
TEST(LabFigure, TheConvergencePlotMarksTheCurrentNAtEveryN)
{
    TFigureOptions options;
    options.ShowConvergence = true;
    for (const int count : {3, 11, 40, 57, 100}) {
        TLabSettings settings;
        settings.Count = count;
        settings.CompareFamily = TFamily::Chebyshev;
        const TLabSession session(settings);
        const QImage image = Paint(session, options);
        const TFigureModel model = Model(session, options);
        const TPlotItem* plot = model.Plot(TPlotKind::Convergence);
        ASSERT_TRUE(plot) << "n = " << count;
        const TPlotFrame& frame = plot->Frame;
        EXPECT_EQ(frame.X2, std::max(40, count) + 0.5) << "n = " << count;
        // The dotted grey line of n down the plot: rows with a grey darker
        // than the grid about its abscissa (the curves are coloured).
        const int x = static_cast<int>(std::floor(frame.ToPixelX(count)));
        const int last = std::min(x + 1, static_cast<int>(std::floor(frame.Area.Right())) - 2); // clear of the border
        int marked = 0;
        for (int y = static_cast<int>(frame.Area.Top) + 2; y < static_cast<int>(frame.Area.Bottom()) - 2; ++y) {
            for (int column = x - 1; column <= last; ++column) {
                const QColor c = image.pixelColor(column, y);
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 12 && c.red() < 205) {
                    ++marked;
                    break;
                }
            }
        }
        EXPECT_GT(marked, frame.Area.Height / 5) << "n = " << count;
    }
}

// Dark pixels within a rectangle: text and curves, not the paper, the grid or the axes.
int Ink(const QImage& image, QRect area)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::min({c.red(), c.green(), c.blue()}) < 110;
        }
    }
    return count;
}

// The n axes of the convergence and Lebesgue plots: whatever the reach and
// the width, neighbouring labels keep a label's width apart.
TEST(LabFigure, CountTicksNeverCrowdTheirLabels)
{
    struct Case {
        int reach;
        double width, space;
    };
    const Case cases[] = {{40, 900, 26}, {40, 160, 60}, {100, 300, 30}, {100, 120, 60}, {57, 500, 26}};
    for (const Case& c : cases) {
        const TTicks ticks = CountTicks(c.reach, c.width, c.space);
        ASSERT_FALSE(ticks.Values.empty());
        EXPECT_EQ(ticks.Values.front(), 2);
        EXPECT_LE(ticks.Values.back(), c.reach);
        for (std::size_t k = 1; k < ticks.Values.size(); ++k) {
            const double gap = (ticks.Values[k] - ticks.Values[k - 1]) * c.width / c.reach;
            EXPECT_GE(gap, c.space) << "reach " << c.reach << ", width " << c.width << ", at " << ticks.Values[k];
        }
    }
}

// One family, one line style: families drawn together never share a style,
// and the nodes' family and the compared one keep their main-plot styles.
TEST(LabFigure, FamiliesDrawnTogetherHaveStylesOfTheirOwn)
{
    TLabSettings settings;
    settings.Family = TFamily::Lobatto;
    settings.CompareFamily = TFamily::Equidistant;
    const TLabSession session(settings);
    const std::vector<TFamily> all{TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto, TFamily::Random};
    const std::vector<TLineStyle> styles = FamilyLineStyles(session, all);
    EXPECT_EQ(styles[0], TLineStyle::Dash);
    EXPECT_EQ(styles[2], TLineStyle::Solid);
    EXPECT_EQ(std::set<TLineStyle>(styles.begin(), styles.end()).size(), styles.size());
}

// A message names the character of the formula it is about, counted in characters.
TEST(LabFigure, MessagesNameTheCharacterTheyAreAbout)
{
    const std::tuple<TLabMessage, const char*, std::string> cases[] = {
        {{TLabField::Formula, "Chybný výraz", 2}, "25x", "Chybný výraz (znak 3: „x“)"},
        {{TLabField::Formula, "Chybný výraz", 3}, "1/(ž", "Chybný výraz (znak 4: „ž“)"},
        {{TLabField::Formula, "Proměnná je jen x", 5}, "ž+1+y", "Proměnná je jen x (znak 5: „y“)"},
        {{TLabField::Formula, "Chybný výraz", 3}, "abc", "Chybný výraz (znak 4)"},
        {{TLabField::Formula, "Chybný výraz", -1}, "x", "Chybný výraz"},
    };
    for (const auto& [message, formula, text] : cases) EXPECT_EQ(ShownMessage(TCzechTexts(), message, formula), text) << formula;
}

TEST(LabFigure, TicksAreRoundAndLabelledInDecimals)
{
    struct Case {
        double low, high;
        int maxTicks;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {-1, 1, 5, {"−1.0", "−0.5", "0", "0.5", "1.0"}},
        {-1.03, 1.03, 11, {"−1.0", "−0.8", "−0.6", "−0.4", "−0.2", "0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {0, 37, 4, {"0", "10", "20", "30"}},
        {0.0012, 0.0031, 4, {"0.0015", "0.0020", "0.0025", "0.0030"}},
        {99990, 100010, 3, {"99990", "100000", "100010"}},
        {-3e7, 3e7, 3, {"−2e+07", "0", "2e+07"}},
        {0, 3e-6, 3, {"0", "1e-06", "2e-06", "3e-06"}},
        {1, 1, 5, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinearTicks(c.low, c.high, c.maxTicks).Labels, c.labels) << c.low << ".." << c.high;
    // Bounded whatever the range asks for.
    EXPECT_LE(LinearTicks(-1e308, 1e308, 8).Values.size(), 10u);
    EXPECT_LE(LinearTicks(0, 1e-300, 8).Values.size(), 10u);
}

TEST(LabFigure, TheDefaultViewFollowsFNotAWildPolynomial)
{
    TLabSettings settings;
    settings.Count = 15; // the polynomial reaches about 7
    const TLabSession session(settings);
    const TPlotView view = DefaultView(session);
    EXPECT_LT(view.X1, -1);
    EXPECT_GT(view.X2, 1);
    EXPECT_LT(view.Y1, 1 / 26.0);
    EXPECT_GT(view.Y2, 1);
    EXPECT_LT(view.Y2, 1.5);
}

// The view of any domain and f the doubles hold maps to pixels; the figure
// paints with it, also when the ends of the domain are far off the plot.
TEST(LabFigure, EveryDefaultViewIsUsable)
{
    struct Case {
        const char* formula;
        TDomain domain;
    };
    const Case cases[] = {
        {"x", {-8.8e307, 8.8e307}},       {"1", {0, 1.78e308}},   {"x", {-1.79e308, -1.7e308}},
        {"exp(709)*x^3", {-1.5, 1.5}},    {"exp(709)", {0, 1}},   {"-exp(709)", {0, 1}},
        {"1", {1e15, 1e15 + 0.25}},       {"x", {0, 4e-320}},     {"ln(x)", {-1, 1}},
    };
    for (const Case& c : cases) {
        TLabSettings settings;
        settings.Formula = c.formula;
        settings.Domain = c.domain;
        settings.CompareFamily = TFamily::Chebyshev;
        const TLabSession session(settings);
        const TPlotView view = DefaultView(session);
        EXPECT_TRUE(UsableView(view)) << c.formula << " on " << c.domain.A << ".." << c.domain.B;
        TFigureOptions options;
        options.ShowConvergence = true;
        const QImage image = Paint(session, options, {500, 400});
        // Far off to the right, and a view just inside the largest double.
        QImage shifted(500, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&shifted);
        PaintFigure(painter, QSizeF(500, 400), session, {1.7e308, 1.79e308, -1.79e308, -1.7e308}, options);
        EXPECT_FALSE(image.isNull());
    }
}

// Nodes outside D(f) change the interpolants, so the default view shows
// them, as long as the view stays within the doubles.
TEST(LabFigure, TheDefaultViewShowsEveryNode)
{
    struct TCase {
        std::vector<TNode> nodes;
        double x1, x2; // the view must reach at least this far
    };
    const TCase cases[] = {
        {{{-0.5, 0}, {0.5, 1}}, -1, 1},
        {{{-4.18, 0}, {0, 1}, {1, 0}}, -4.18, 1},
        {{{5, 1}, {6, 2}, {7, 0}}, -1, 7},
        {{{-1e308, 0}, {1e308, 1}}, -1, 1}, // too wide to show: the domain alone
    };
    for (const TCase& c : cases) {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.CustomNodes = c.nodes;
        const TPlotView view = DefaultView(TLabSession(settings));
        EXPECT_LT(view.X1, c.x1) << c.nodes.front().X;
        EXPECT_GT(view.X2, c.x2) << c.nodes.front().X;
        EXPECT_TRUE(std::isfinite(view.X2 - view.X1)) << c.nodes.front().X;
    }
}

TEST(LabFigure, MappingGoesBothWays)
{
    TPlotFrame frame;
    frame.Area = {50, 10, 400, 300};
    frame.X1 = -2;
    frame.X2 = 6;
    frame.Y1 = -1;
    frame.Y2 = 5;
    EXPECT_DOUBLE_EQ(frame.ToPixelX(-2), 50);
    EXPECT_DOUBLE_EQ(frame.ToPixelY(5), 10);
    EXPECT_DOUBLE_EQ(frame.ToWorldX(frame.ToPixelX(1.25)), 1.25);
    EXPECT_DOUBLE_EQ(frame.ToWorldY(frame.ToPixelY(-0.5)), -0.5);
    frame.LogY = true;
    frame.Y1 = -6;
    frame.Y2 = 0;
    EXPECT_DOUBLE_EQ(frame.ToPixelY(1e-3), 160);
    EXPECT_TRUE(std::isnan(frame.ToPixelY(0)));
}

TEST(LabFigure, EveryCurveAndTheNodesShowInTheirColours)
{
    TLabSettings settings;
    settings.Count = 6; // where the two splines still differ
    settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
    const TLabSession session(settings);
    TFigureOptions options;
    options.ShowConvergence = true;
    const QImage image = Paint(session, options);
    const TFigureLayout layout = Layout(session, options);
    const QRect main = Pixels(layout.Place(TPlotKind::Main)->Area);
    EXPECT_GT(CountColour(image, ToQColor(FunctionColour()), main), 200);
    EXPECT_GT(CountColour(image, ToQColor(NodeColour()), main), 6 * 20);
    for (TMethod method : settings.Methods) {
        EXPECT_GT(CountColour(image, ToQColor(MethodColour(method)), main), 100) << MethodName(method) << " in the main plot";
        EXPECT_GT(CountColour(image, ToQColor(MethodColour(method)), Pixels(layout.Place(TPlotKind::Errors)->Area)), 50)
            << MethodName(method) << " in the error plot";
    }
    EXPECT_GT(CountColour(image, ToQColor(MethodColour(TMethod::Lagrange)), Pixels(layout.Place(TPlotKind::Convergence)->Area)), 50);
    // The node (-0.2, f(-0.2) = 0.5) where it belongs.
    const TPlotFrame frame = MainFrame(layout, DefaultView(session));
    const QPoint node(static_cast<int>(frame.ToPixelX(-0.2)), static_cast<int>(frame.ToPixelY(0.5)));
    EXPECT_GT(CountColour(image, ToQColor(NodeColour()), QRect(node - QPoint(3, 3), QSize(7, 7))), 20);
}

// A curve at 1:1 is one solid line of its width: down every pixel column
// across it, one run of ink two or more pixels long, not two or three strands.
TEST(LabFigure, EachCurveIsOneSolidLine)
{
    struct Case {
        const char* name;
        bool function;
        std::vector<TMethod> methods;
        int thinnest; // pixels of ink across the line, at the smallest size
    };
    const Case cases[] = {
        {"f", true, {}, 1}, // thinner, to show over an interpolant
        {"polynom", false, {TMethod::Lagrange}, 2},
        {"spline", false, {TMethod::Spline}, 2},
    };
    for (const Case& c : cases) {
        for (const QSize size : {QSize(1000, 700), QSize(1920, 1080), QSize(3840, 2160)}) {
            TLabSettings settings;
            settings.Formula = "x^2";
            settings.Count = 3;
            settings.Methods = c.methods;
            const TLabSession session(settings);
            TFigureOptions options;
            options.ShowFunction = c.function;
            options.ShowNodes = options.ShowErrors = false;
            const QImage image = Paint(session, options, size);
            const TPlotFrame main = MainFrame(Layout(session, options, size), DefaultView(session));
            // The left third, away from the legend and the axis at x = 0.
            for (int x = static_cast<int>(main.ToPixelX(-0.95)); x < static_cast<int>(main.ToPixelX(-0.35)); x += 7) {
                std::vector<int> runs;
                bool inside = false;
                for (int y = static_cast<int>(main.Area.Top) + 2; y < static_cast<int>(main.Area.Bottom()) - 2; ++y) {
                    const bool ink = Ink(image, QRect(x, y, 1, 1)) > 0;
                    if (ink && !inside) runs.push_back(0);
                    if (ink) ++runs.back();
                    inside = ink;
                }
                ASSERT_EQ(runs.size(), 1u) << c.name << " at " << size.width() << "×" << size.height() << ", column " << x;
                EXPECT_GE(runs[0], c.thinnest) << c.name << " at " << size.width() << ", column " << x;
            }
        }
    }
}

// The window's kept backdrop with a fresh overlay shows what the whole
// figure painted anew shows, also after a node has moved under it.
TEST(LabFigure, TheLayersMakeTheWholeFigure)
{
    TLabSettings settings;
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{-1, 1 / 26.0}, {-0.3, 0.3}, {0.2, 0.5}, {1, 1 / 26.0}};
    settings.Methods = {TMethod::Lagrange, TMethod::Spline};
    settings.CompareFamily = TFamily::Chebyshev;
    TLabSession session(settings);
    TFigureOptions options;
    options.ShowConvergence = true;
    const QSize size(900, 600);
    const TPlotView view = DefaultView(session);
    TFigureLayers layers;
    const TFigureInput input = FigureInput(session, view, options, QSizeF(size));
    const TFigureLayout layout = LayoutFigure(input);
    for (int step = 0; step < 2; ++step) {
        QImage layered(size, QImage::Format_RGB32), whole(size, QImage::Format_RGB32);
        {
            const TFigureModel model = BuildFigure(input, layout);
            QPainter painter(&layered);
            layers.Paint(painter, model, true);
            QPainter wholePainter(&whole);
            TQtFigurePainter qt(wholePainter);
            PaintFigure(model, qt);
        }
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) differing += layered.pixel(x, y) != whole.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << "step " << step;
        session.MoveNode(1, {-0.25, 0.9});
    }
}

TEST(LabFigure, TheComparedFamilyIsDashedWithRings)
{
    TLabSettings settings;
    settings.Count = 15;
    settings.Methods = {TMethod::Lagrange};
    const TLabSession plain(settings);
    settings.CompareFamily = TFamily::Chebyshev;
    const TLabSession compared(settings);
    TFigureOptions options;
    const QImage without = Paint(plain, options), with = Paint(compared, options);
    const QColor ring(164, 113, 0);
    // The discs' antialiased edges come near the rings' colour too.
    EXPECT_GT(CountColour(with, ring, with.rect(), 8), CountColour(without, ring, without.rect(), 8) + 15 * 10);
    const QRect errors = Pixels(Layout(compared, options).Place(TPlotKind::Errors)->Area);
    EXPECT_GT(CountColour(with, ToQColor(MethodColour(TMethod::Lagrange)), errors),
              CountColour(without, ToQColor(MethodColour(TMethod::Lagrange)), errors) + 200);
}

TEST(LabFigure, TheLegendLeavesTheNodesInSight)
{
    TLabSettings settings;
    settings.Formula = "sqrt(abs(x))";
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{-1, 1}, {-0.3, std::sqrt(0.3)}, {0.2, std::sqrt(0.2)}, {1, 1}};
    const TLabSession session(settings);
    const TFigureOptions options;
    const QImage image = Paint(session, options);
    const TPlotFrame main = MainFrame(Layout(session, options), DefaultView(session));
    for (const TNode& node : settings.CustomNodes) {
        const QPoint at(static_cast<int>(main.ToPixelX(node.X)), static_cast<int>(main.ToPixelY(node.Y)));
        EXPECT_GT(CountColour(image, ToQColor(NodeColour()), QRect(at - QPoint(3, 3), QSize(7, 7))), 20) << "node at x = " << node.X;
    }
}

TLabSettings FourMethodsCompared()
{
    TLabSettings settings;
    settings.Count = 15;
    settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
    settings.CompareFamily = TFamily::Chebyshev;
    return settings;
}

// Each placement of the legend puts it where it says, and the plot makes
// room for it when it is outside; automatically a legend goes into a corner
// only where it covers no curve and no node, beside the plot while its
// entries stay one line each, and below the plot otherwise.
TEST(LabFigure, TheLegendGoesWhereItIsPut)
{
    TLabSettings corners;
    corners.Formula = "x";
    corners.Family = TFamily::Custom;
    corners.CustomNodes = {{-1, -1}, {-0.97, 1}, {0.97, -1}, {1, 1}};
    corners.Methods = {TMethod::Linear};
    TLabSettings small;
    small.Methods = {TMethod::Spline};
    struct Case {
        TLabSettings settings;
        TLegendPlacement placement;
        TLegendPlacement where;
        QSize size;
    };
    const Case cases[] = {
        {FourMethodsCompared(), TLegendPlacement::OutsideRight, TLegendPlacement::OutsideRight, {1400, 900}},
        {FourMethodsCompared(), TLegendPlacement::OutsideBelow, TLegendPlacement::OutsideBelow, {1400, 900}},
        {FourMethodsCompared(), TLegendPlacement::Automatic, TLegendPlacement::OutsideRight, {1400, 900}},
        {FourMethodsCompared(), TLegendPlacement::Automatic, TLegendPlacement::OutsideBelow, {1000, 900}}, // it would wrap beside
        {FourMethodsCompared(), TLegendPlacement::BottomLeft, TLegendPlacement::BottomLeft, {1400, 900}},
        {FourMethodsCompared(), TLegendPlacement::Hidden, TLegendPlacement::Hidden, {1400, 900}},
        {corners, TLegendPlacement::Automatic, TLegendPlacement::OutsideRight, {1400, 900}},
        {small, TLegendPlacement::Automatic, TLegendPlacement::TopRight, {1400, 900}},
    };
    for (const Case& c : cases) {
        const TLabSession session(c.settings);
        TFigureOptions options;
        options.Legend = c.placement;
        const TPlotView view = DefaultView(session);
        const TFigureLayout layout = Layout(session, options, c.size);
        TFigureOptions hidden = options;
        hidden.Legend = TLegendPlacement::Hidden;
        const TPlotPlace& main = *layout.Place(TPlotKind::Main);
        const TFigureLayout plainLayout = Layout(session, hidden, c.size);
        const TPlotPlace& plain = *plainLayout.Place(TPlotKind::Main);
        const std::string name = std::to_string(static_cast<int>(c.placement)) + " with " + c.settings.Formula + " at " +
                                 std::to_string(c.size.width());
        EXPECT_EQ(main.Legend, c.where) << name;
        switch (c.where) {
        case TLegendPlacement::OutsideRight:
            EXPECT_GT(main.LegendBox.Left, main.Area.Right()) << name;
            EXPECT_LT(main.Area.Width, plain.Area.Width * 0.9) << name;
            break;
        case TLegendPlacement::OutsideBelow:
            EXPECT_GT(main.LegendBox.Top, main.Area.Bottom()) << name;
            EXPECT_GT(main.LegendColumns, 1) << name;
            break;
        default: EXPECT_EQ(Pixels(main.Area), Pixels(plain.Area)) << name; EXPECT_TRUE(c.where == TLegendPlacement::Hidden || main.Area.Holds(main.LegendBox)) << name;
        }
        const QImage image = Paint(session, options, c.size);
        if (c.where != TLegendPlacement::Hidden) {
            EXPECT_GT(Ink(image, Pixels(main.LegendBox)), 500) << name << ": the texts are there";
        }
        // Every node in sight, whatever covers what.
        const TPlotFrame frame = MainFrame(layout, view);
        for (const TNode& node : c.settings.CustomNodes) {
            const QPoint at(static_cast<int>(frame.ToPixelX(node.X)), static_cast<int>(frame.ToPixelY(node.Y)));
            EXPECT_GT(CountColour(image, ToQColor(NodeColour()), QRect(at - QPoint(2, 2), QSize(5, 5))), 10) << name << ", node " << node.X;
        }
    }
}

// A legend in a corner of the plot, or none: the texts show only in the first.
TEST(LabFigure, AHiddenLegendIsNotDrawn)
{
    const TLabSession session(FourMethodsCompared());
    TFigureOptions options;
    options.ShowErrors = false;
    options.Legend = TLegendPlacement::BottomLeft;
    const TFigureLayout layout = Layout(session, options, {1400, 900});
    const QRect corner = Pixels(layout.Place(TPlotKind::Main)->LegendBox).adjusted(-2, -2, 2, 2);
    const QImage shown = Paint(session, options, {1400, 900});
    options.Legend = TLegendPlacement::Hidden;
    const QImage hidden = Paint(session, options, {1400, 900});
    int inside = 0, outside = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == hidden.pixel(x, y)) continue;
            ++(corner.contains(x, y) ? inside : outside);
        }
    }
    EXPECT_GT(inside, 5000);
    EXPECT_EQ(outside, 0);
}

// Records the pixel size of every text a painter draws.
class TTextSizes : public QPaintDevice {
public:
    explicit TTextSizes(QSize size) : size_(size) {}
    std::vector<int> Sizes;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class TEngine : public QPaintEngine {
    public:
        explicit TEngine(TTextSizes& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { owner_.Sizes.push_back(item.font().pixelSize()); }
        Type type() const override { return User; }

    private:
        TTextSizes& owner_;
    };
    QSize size_;
    mutable TEngine engine_{*this};
};

// At the largest scale every text of the figure reads from the back of a
// room at 1024×768: the whole screen, or beside the window's controls, on
// every page of the window's figure. (What the painter is asked to set, not
// what the model says.)
TEST(LabFigure, TheLargestScaleHasNoTextUnder14Pixels)
{
    const TLabSession session(FourMethodsCompared());
    for (const QSize size : {QSize(1024, 768), QSize(580, 680)}) {
        TFigureOptions options;
        options.ShowConvergence = true;
        options.Scale = std::end(kFigureScales)[-1];
        TTextSizes device(size);
        QPainter painter(&device);
        const TFigureInput input = FigureInput(session, DefaultView(session), options, QSizeF(size), 4);
        const TFigureLayout layout = LayoutFigure(input);
        {
            TQtFigurePainter qt(painter);
            for (int page = 0; page < layout.Pages; ++page) PaintFigure(BuildFigure(input, layout, page), qt);
        }
        painter.end();
        ASSERT_FALSE(device.Sizes.empty());
        EXPECT_GE(*std::min_element(device.Sizes.begin(), device.Sizes.end()), 14) << size.width() << "×" << size.height();
    }
}

// A hundred nodes stay a row of discs: between neighbours the paper shows.
TEST(LabFigure, CrowdedNodesShrinkApart)
{
    TLabSettings settings;
    settings.Formula = "0*x";
    settings.Count = 100;
    settings.Methods = {};
    const TLabSession session(settings);
    TFigureOptions options;
    options.ShowErrors = options.ShowFunction = false;
    options.Legend = TLegendPlacement::Hidden;
    const QImage image = Paint(session, options, {1400, 900});
    const TPlotFrame main = MainFrame(Layout(session, options, {1400, 900}), DefaultView(session));
    const TNodeSet& nodes = *session.Nodes();
    const int y = static_cast<int>(std::lround(main.ToPixelY(0)));
    for (std::size_t k = 1; k < nodes.X.size(); k += 7) {
        const int between = static_cast<int>(std::lround((main.ToPixelX(nodes.X[k - 1]) + main.ToPixelX(nodes.X[k])) / 2));
        EXPECT_EQ(CountColour(image, ToQColor(NodeColour()), QRect(between, y - 1, 1, 3), 40), 0) << "between nodes " << k - 1 << " and " << k;
    }
}

TEST(LabFigure, WhatIsNotAskedForIsNotDrawn)
{
    const TLabSession session;
    TFigureOptions options;
    options.ShowFunction = options.ShowNodes = options.ShowErrors = false;
    const QImage image = Paint(session, options);
    EXPECT_EQ(CountColour(image, ToQColor(NodeColour()), image.rect()), 0);
    EXPECT_LT(CountColour(image, ToQColor(FunctionColour()), image.rect(), 6), 200) << "only text may be near black";
    EXPECT_FALSE(Layout(session, options).Place(TPlotKind::Errors));
}

TEST(LabFigure, UndefinedSamplesLeaveAGap)
{
    TLabSettings settings;
    settings.Formula = "sqrt(x)";
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{0, 0}, {1, 1}};
    const TLabSession session(settings);
    TFigureOptions options;
    options.ShowErrors = false;
    options.ShowNodes = false;
    const QImage image = Paint(session, options);
    const TPlotFrame main = MainFrame(Layout(session, options), DefaultView(session));
    const QRect area = Pixels(main.Area);
    const int zero = static_cast<int>(main.ToPixelX(0));
    // Left of 0 f is not there (the legend is beside the plot or in a corner
    // clear of the curves).
    const QRect left(QPoint(area.left() + 2, area.center().y()), QPoint(zero - 4, area.bottom() - 2));
    EXPECT_EQ(CountColour(image, ToQColor(FunctionColour()), left, 30), 0);
    const QRect right(QPoint(zero + 4, area.top()), area.bottomRight());
    EXPECT_GT(CountColour(image, ToQColor(FunctionColour()), right), 200);
}

// A node between two pixel columns is a point of each curve: the broken
// line climbs to its node at 0.0005 and back, less than a pixel wide.
TEST(LabFigure, CurvesPassThroughTheirNodesBetweenColumns)
{
    TLabSettings settings;
    settings.Formula = "0*x";
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{-1, 0}, {0, 0}, {0.0004, 0}, {0.0005, 1}, {0.0006, 0}, {1, 0}};
    settings.Methods = {TMethod::Linear};
    const TLabSession session(settings);
    TFigureOptions options;
    options.ShowNodes = false;
    options.ShowErrors = false;
    const QImage image = Paint(session, options);
    const TPlotFrame main = MainFrame(Layout(session, options), DefaultView(session));
    const int x = static_cast<int>(main.ToPixelX(0.0005));
    const QRect spike(QPoint(x - 2, static_cast<int>(main.ToPixelY(0.9))), QPoint(x + 2, static_cast<int>(main.ToPixelY(0.1))));
    EXPECT_GT(CountColour(image, ToQColor(MethodColour(TMethod::Linear)), spike, 40), spike.height());
}

// The theory layers appear only with their switch and a theory to draw:
// λ's purple in a plot of its own, the bound's dotted blue far above the
// polynomial's error for the Runge function (with the arrow that gives its
// largest value), Λ against n beside the convergence plot.
TEST(LabFigure, TheoryLayersShowWhereAsked)
{
    TLabSettings settings;
    settings.Count = 11;
    settings.Methods = {TMethod::Spline};
    const TLabSession session(settings);
    TTheoryCache cache;
    TFigureOptions options;
    options.ShowConvergence = true;
    const QSize size(1200, 800);
    const TFigureLayout plain = Layout(session, options, size);
    EXPECT_FALSE(plain.Place(TPlotKind::LebesgueByCount));
    EXPECT_FALSE(plain.Place(TPlotKind::NodeCurves));
    const QColor lebesgue(120, 70, 160);
    EXPECT_EQ(CountColour(Paint(session, options, size), lebesgue, QRect(0, 0, size.width(), size.height())), 0);
    options.ShowLebesgue = true;
    EXPECT_EQ(CountColour(Paint(session, options, size), lebesgue, QRect(0, 0, size.width(), size.height())), 0)
        << "no theory, no layer";

    options.Theory = cache.Update(session, true);
    options.ShowBound = true;
    const TFigureModel model = Model(session, options, size);
    const TPlotItem* curves = model.Plot(TPlotKind::NodeCurves);
    const TPlotItem* byCount = model.Plot(TPlotKind::LebesgueByCount);
    const TPlotItem* convergence = model.Plot(TPlotKind::Convergence);
    const TPlotItem* errors = model.Plot(TPlotKind::Errors);
    ASSERT_TRUE(curves && byCount && convergence && errors);
    EXPECT_LE(convergence->Frame.Area.Right(), byCount->Frame.Area.Left);
    const QImage image = Paint(session, options, size);
    EXPECT_GT(CountColour(image, lebesgue, Pixels(curves->Frame.Area).adjusted(2, 2, -2, -2)), 200);
    EXPECT_GT(CountColour(image, lebesgue, Pixels(byCount->Frame.Area)), 100);
    // The bound of the Runge function at 11 nodes runs far above the
    // errors: its largest value stands at the edge, and it shows where it
    // comes down near the nodes.
    ASSERT_EQ(errors->Notes.size(), 1u);
    EXPECT_EQ(errors->Notes[0].Text.rfind("↑ ", 0), 0u) << errors->Notes[0].Text;
    EXPECT_GT(CountColour(image, ToQColor(MethodColour(TMethod::Lagrange)), Pixels(errors->Frame.Area).adjusted(2, 2, -2, -2), 40), 20);
}

// An exercise's data without f: the view spans the nodes, the legend names
// the interpolants without an error, and of every layer asked for only those
// that need no f are there (no f, no error plot, bound or convergence).
TEST(LabFigure, TheDataAloneShowWhatNeedsNoF)
{
    TLabSettings settings;
    settings.Formula = "";
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{0.5, 1.2}, {1.5, 2.7}, {2, 1.9}, {3.5, 0.4}};
    const TLabSession session(settings);
    const TPlotView view = DefaultView(session);
    EXPECT_LT(view.X1, 0.5);
    EXPECT_GT(view.X1, 0.5 - 0.1 * 3);
    EXPECT_GT(view.X2, 3.5);
    EXPECT_LT(view.X2, 3.5 + 0.1 * 3);
    EXPECT_LT(view.Y1, 0.4);
    EXPECT_GT(view.Y2, 2.7);
    EXPECT_LT(view.Y2 - view.Y1, 2 * (2.7 - 0.4));

    TTheoryCache cache;
    TFigureOptions options;
    options.ShowErrors = options.ShowConvergence = options.ShowBound = options.ShowOmega = options.ShowLebesgue = true;
    options.Theory = cache.Update(session, true);
    const TFigureModel model = Model(session, options, {1200, 800});
    std::vector<TPlotKind> plots;
    for (const TPlotItem& plot : model.Plots) plots.push_back(plot.Kind);
    // Λ by n goes beside the convergence plot, which needs f.
    EXPECT_EQ(plots, (std::vector<TPlotKind>{TPlotKind::Main, TPlotKind::NodeCurves}));
    EXPECT_TRUE(model.Omitted.empty());
    const TPlotItem& main = *model.Plot(TPlotKind::Main);
    EXPECT_TRUE(main.Shaded.empty() && main.Hatched.empty()) << "no D(f) to shade, no extrapolation to hatch";
    std::multiset<TCurveRole> roles;
    for (const TCurveItem& curve : main.Curves) roles.insert(curve.Role);
    EXPECT_EQ(roles, (std::multiset<TCurveRole>{TCurveRole::Interpolant, TCurveRole::Interpolant}));
    std::vector<std::string> legend;
    for (const TLegendItem& item : model.Legends) {
        if (item.Plot != TPlotKind::Main) continue;
        for (const TLegendRow& row : item.Rows) {
            std::string text;
            for (const TTextItem& line : row.Lines) text += (text.empty() ? "" : " ") + line.Text;
            legend.push_back(text);
        }
    }
    EXPECT_EQ(legend, (std::vector<std::string>{"polynom", "přirozený splajn", "uzly: 4, vlastní"}));
}

// A dash pattern runs on from one segment of a polyline to the next: cut
// into segments shorter than a dash, the line still has dashes of the
// pattern's length and gaps of its length, not a dash restarted at each point.
TEST(LabFigure, DashesRunOnAcrossSegments)
{
    TPolyline line;
    for (int k = 0; k <= 200; ++k) line.push_back({k * 0.5, 10 + 0.001 * k}); // 100 px in half-pixel steps
    const double pattern[] = {8, 4};
    const std::vector<TPolyline> pieces = DashPieces(line, pattern);
    ASSERT_EQ(pieces.size(), 9u); // 8 + 4 fits 100 px eight times and a third, which starts a ninth dash
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        EXPECT_NEAR(pieces[k].back().X - pieces[k].front().X, 8, 1e-4) << "dash " << k;
        EXPECT_NEAR(pieces[k + 1].front().X - pieces[k].back().X, 4, 1e-4) << "gap after dash " << k;
    }
    // A pattern finer than a pixel cannot be seen: the line stays whole.
    const double fine[] = {0.1, 0.1};
    EXPECT_EQ(DashPieces(line, fine).size(), 1u);
}

// A curve swinging far beyond the plot (a polynomial of degree 99 through
// x^200, ±1e100 from one sample to the next) stays within the band about the
// plot however it is cut: a cut point left far off made its dashes endless.
TEST(LabFigure, CurvesFarBeyondThePlotAreCutAtItsEdge)
{
    TPlotFrame frame;
    frame.Area = {27, 5, 207, 155};
    frame.X1 = -1;
    frame.X2 = 10;
    frame.Y1 = 2;
    frame.Y2 = 100;
    std::vector<double> x, y;
    for (int k = 0; k <= 2000; ++k) {
        x.push_back(-1 + 11.0 * k / 2000);
        y.push_back((k % 2 ? 1 : -1) * std::pow(10.0, 60 + k % 97) * (1 + 0.37 * (k % 5)));
    }
    const TRect band = frame.Area.Grown(4);
    std::size_t points = 0;
    const double pattern[] = {6, 3};
    for (const TPolyline& run : CurveRuns(frame, x, y)) {
        for (const TPoint& p : run) {
            ASSERT_TRUE(p.X >= band.Left && p.X <= band.Right() && p.Y >= band.Top && p.Y <= band.Bottom()) << p.X << ", " << p.Y;
            ++points;
        }
        EXPECT_LE(DashPieces(run, pattern).size(), run.size() * 40);
    }
    EXPECT_GT(points, 100u); // the curve crosses the plot at every sample
}

// The range of a logarithmic plot of errors holds every curve's maximum and
// the bulk of each curve, and reaches down to the rounding floor when that
// is what a curve shows (the rounding lesson's 10⁻¹⁵).
TEST(LabFigure, ErrorRangesHoldEveryCurve)
{
    struct TCase {
        const char* name;
        std::vector<std::vector<double>> curves;
        int low, high; // at least this far
    };
    const TCase cases[] = {
        {"Runge and Chebyshev", {{7.2, 1e-3, 0.5, 2e-2}, {4.6e-2, 1e-4, 3e-3}}, -4, 1},
        {"rounding lesson", {{1e14, 1e3, 5}, {3e-15, 1e-16, 2e-15}}, -16, 14},
        {"spline at n = 100", {{1e14, 2e10}, {3e-9, 1e-11, 2e-10}}, -11, 14},
        {"an exact curve beside", {{0, 0, 0}, {1e-3, 2e-4}}, -4, -3},
    };
    for (const TCase& c : cases) {
        std::vector<std::span<const double>> spans(c.curves.begin(), c.curves.end());
        const TDecadeRange range = SampleDecades(spans);
        EXPECT_LE(range.Low, c.low) << c.name;
        EXPECT_GE(range.High, c.high) << c.name;
        for (const std::vector<double>& curve : c.curves) {
            const double top = *std::max_element(curve.begin(), curve.end());
            if (top > 0) EXPECT_LT(range.Low, std::log10(top)) << c.name << ": a curve wholly under the axis";
        }
    }
}

// Text wraps at its spaces and never inside a word: a number stays whole,
// and where a word alone is too wide there is no wrapping at all.
TEST(LabFigure, TextWrapsButNumbersStayWhole)
{
    const TQtTextMeasure& measure = FigureMeasure();
    const std::string text = "přirozený splajn, Čebyševovy: max. chyba −8,88·10⁻³⁰⁰ (šum zaokrouhlení)";
    const double width = measure.Width("přirozený splajn,", 13) + 1;
    const auto lines = WrapText(measure, text, 13, width);
    ASSERT_TRUE(lines);
    std::string joined;
    for (const std::string& line : *lines) {
        EXPECT_LE(measure.Width(line, 13), width) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_NE(std::find(lines->begin(), lines->end(), "−8,88·10⁻³⁰⁰"), lines->end());
    EXPECT_FALSE(WrapText(measure, text, 13, measure.Width("−8,88·10⁻³⁰⁰", 13) - 1));
}

// Numbers as a reader sees them: the language's decimal mark, a minus sign,
// powers of ten written out, and the marks of an overflow and of none.
TEST(LabFigure, ReaderNumbers)
{
    const std::tuple<double, TLanguage, std::string> cases[] = {
        {7.19, TLanguage::Czech, "7,19"},        {7.19, TLanguage::English, "7.19"},
        {-0.0466, TLanguage::Czech, "−0,0466"},  {1.2345e-5, TLanguage::Czech, "1,23·10⁻⁵"},
        {1e-15, TLanguage::English, "10⁻¹⁵"},    {-1e20, TLanguage::English, "−10²⁰"},
        {1.85e14, TLanguage::English, "1.85·10¹⁴"}, {std::numeric_limits<double>::infinity(), TLanguage::Czech, "∞"},
        {std::numeric_limits<double>::quiet_NaN(), TLanguage::Czech, "–"},
    };
    for (const auto& [value, language, text] : cases) EXPECT_EQ(ReaderText(value, 3, language), text) << value;
}

// A curve stroked straight into the pixels covers what Qt's stroker covers
// for the same pen: the same ink along the curve, to a few per cent, and no
// pixel far from Qt's line.
TEST(LabFigure, CurvesStrokedIntoPixelsMatchTheStroker)
{
    // Four sub-columns a pixel: a curve that runs mostly upright gets its
    // side edges to a quarter of a pixel, a few per cent of a thin line's ink.
    struct TCase {
        std::vector<TPoint> Curve;
        double Ink;
    };
    std::vector<TCase> cases = {
        {{{10, 100}, {60, 20}, {61, 180}, {62, 30}, {120, 90}, {200, 95}}, 0.04}, // a steep zigzag, then flat
        {{{5, 50}, {100, 52}, {195, 150}}, 0.04},                                  // long flat segments
        {{{20, 10}, {20, 190}, {20.5, 100}, {21, 100}, {21, 12}}, 0.1},            // upright, and a point twice
    };
    // Dense, as an error curve on a logarithmic scale: several points a pixel,
    // dips down to the floor at each node.
    std::vector<TPoint> dense;
    for (double x = 4; x <= 204; x += 0.37) dense.push_back({x, std::min(195.0, 60 + 40 * std::sin(x / 6) + 400 / (1 + std::fabs(std::sin(x / 4)) * 80))});
    cases.push_back({dense, 0.1});
    for (const double width : {1.3, 2.6, 4.0}) {
        for (const auto& [curve, ink] : cases) {
            QImage direct(210, 200, QImage::Format_RGB32), stroked(210, 200, QImage::Format_RGB32);
            direct.fill(Qt::white);
            stroked.fill(Qt::white);
            ASSERT_TRUE(StrokeCurve(direct, direct.rect(), curve, width, Qt::black));
            {
                QPainter painter(&stroked);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                std::vector<QPointF> points;
                for (const TPoint& p : curve) points.emplace_back(p.X, p.Y);
                painter.drawPolyline(points.data(), static_cast<int>(points.size()));
            }
            double inkDirect = 0, inkStroked = 0;
            int strays = 0;
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 210; ++x) {
                    const double a = 1 - qRed(direct.pixel(x, y)) / 255.0, b = 1 - qRed(stroked.pixel(x, y)) / 255.0;
                    inkDirect += a;
                    inkStroked += b;
                    strays += std::fabs(a - b) > 0.6;
                }
            }
            EXPECT_NEAR(inkDirect / inkStroked, 1, ink) << "width " << width << ", curve of " << curve.size() << " points";
            EXPECT_LE(strays, 6) << "width " << width;
        }
    }
}

// A rectangle filled straight into the pixels, its edges anywhere, covers
// what Qt's antialiased fill covers: the frames and grid lines of a figure.
TEST(LabFigure, AreasFilledIntoPixelsMatchTheRasterizer)
{
    const QRectF rects[] = {{10.3, 20.6, 120.2, 0.9}, {40.5, 5.25, 1.3, 150.5}, {0, 0, 30, 30}, {-5.5, 170.7, 250, 40}, {60.1, 60.1, 0.2, 0.2}};
    for (const QRectF& rect : rects) {
        QImage direct(210, 200, QImage::Format_RGB32), filled(210, 200, QImage::Format_RGB32);
        direct.fill(Qt::white);
        filled.fill(Qt::white);
        ASSERT_TRUE(FillArea(direct, QRect(0, 0, 200, 190), rect.left(), rect.top(), rect.right(), rect.bottom(), QColor(20, 90, 200)));
        {
            QPainter painter(&filled);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(QRect(0, 0, 200, 190));
            painter.fillRect(rect, QColor(20, 90, 200));
        }
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 210; ++x) {
                const QRgb a = direct.pixel(x, y), b = filled.pixel(x, y);
                ASSERT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 6)
                    << "at " << x << "," << y << " of " << rect.x() << "," << rect.y() << " " << rect.width() << "×" << rect.height();
            }
        }
    }
}

// A dashed curve of a segment a pixel, as the error plot draws them, shows
// its gaps along its whole length whatever it is painted into: a pattern
// started again at each segment would leave it solid.
TEST(LabFigure, DashesOfShortSegmentsShowTheirGaps)
{
    std::vector<TPoint> curve;
    for (int x = 10; x <= 610; ++x) curve.push_back({x + 0.3, 100 + 60 * std::sin(x / 9.0)});
    const TStroke stroke{{0, 0, 0}, 2.6, TLineStyle::Dash};
    QImage image(620, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQtFigurePainter qt(painter);
        qt.Polyline(curve, stroke);
    }
    int gaps = 0;
    bool inGap = false;
    double length = 0;
    for (std::size_t k = 0; k < curve.size(); ++k) {
        if (k > 0) length += std::hypot(curve[k].X - curve[k - 1].X, curve[k].Y - curve[k - 1].Y);
        const QPoint at(static_cast<int>(curve[k].X), static_cast<int>(curve[k].Y));
        const bool ink = qRed(image.pixel(at)) < 128;
        if (!ink && !inGap) ++gaps;
        inGap = !ink;
    }
    // Dashes of 4 widths and gaps of 2: a gap every 6 widths along the curve;
    // where the curve runs steeply, columns skip some of them.
    EXPECT_GE(gaps, length / (6 * stroke.Width) / 3);
}

// The compared family's dashed curves show gaps along their whole length,
// in a PNG and through the window's layers alike: the pattern runs on
// across the curve's many short segments instead of starting again at each
// (which leaves a curve solid).
TEST(LabFigure, DashedCurvesShowGapsAlongTheirLength)
{
    TLabSettings settings;
    settings.Formula = "x^4";
    settings.Count = 3;                          // x², solid
    settings.CompareFamily = TFamily::Chebyshev; // 0.75 x², dashed
    settings.Methods = {TMethod::Lagrange};
    TLabSession session(settings);
    TFigureOptions options;
    options.ShowFunction = options.ShowNodes = options.ShowErrors = false;
    options.Legend = TLegendPlacement::Hidden;
    const QSize size(1000, 600);
    const TPlotView view = DefaultView(session);
    const TFigureInput input = FigureInput(session, view, options, QSizeF(size));
    const TFigureLayout layout = LayoutFigure(input);
    const TPlotFrame main = MainFrame(layout, view);
    QImage window(size, QImage::Format_RGB32);
    {
        TFigureLayers layers;
        QPainter painter(&window);
        layers.Paint(painter, BuildFigure(input, layout), false);
    }
    const QColor colour = ToQColor(MethodColour(TMethod::Lagrange));
    const double width = 2.2 * FigureFontPixels({1000, 600}) / 13;
    for (const auto& [name, image] : {std::pair{"PNG", Paint(session, options, size)}, std::pair{"window", window}}) {
        for (const double sign : {-1.0, 1.0}) {
            int gaps = 0;
            bool inGap = false;
            double length = 0;
            QPointF previous;
            const int from = static_cast<int>(main.ToPixelX(0.3 * sign)), to = static_cast<int>(main.ToPixelX(0.8 * sign));
            for (int x = std::min(from, to); x <= std::max(from, to); ++x) {
                const double world = main.ToWorldX(x + 0.5);
                const QPointF at(x + 0.5, main.ToPixelY(0.75 * world * world));
                if (x > std::min(from, to)) length += std::hypot(at.x() - previous.x(), at.y() - previous.y());
                previous = at;
                const bool ink = CountColour(image, colour, QRect(x, static_cast<int>(at.y()) - 1, 1, 3), 40) > 0;
                if (!ink && !inGap) ++gaps;
                inGap = !ink;
            }
            // Dashes of 4 and gaps of 2 pen widths: a gap every 6 widths along the curve.
            EXPECT_GE(gaps, length / (6 * width) - 2) << name << (sign < 0 ? ", left" : ", right") << ": " << length << " px";
        }
    }
}

} // namespace
