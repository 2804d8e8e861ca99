// The lab's figure, painted into an image: ticks, the default view, and the
// pixels that show f, the nodes and each method.
#include "labview/Figure.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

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

TEST(LabFigure, TicksAreRoundAndLabelledInDecimals)
{
    struct Case {
        double low, high;
        int maxTicks;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {-1, 1, 5, {"-1.0", "-0.5", "0", "0.5", "1.0"}},
        {-1.03, 1.03, 11, {"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {0, 37, 4, {"0", "10", "20", "30"}},
        {0.0012, 0.0031, 4, {"0.0015", "0.0020", "0.0025", "0.0030"}},
        {99990, 100010, 3, {"99990", "100000", "100010"}},
        {-3e7, 3e7, 3, {"-2e+07", "0", "2e+07"}},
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
    frame.Area = QRectF(50, 10, 400, 300);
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
    const TFigureLayout layout = LayoutFigure(QSizeF(image.size()), options, DefaultView(session));
    const QRect main = layout.Main.Area.toRect();
    EXPECT_GT(CountColour(image, FunctionColour(), main), 200);
    EXPECT_GT(CountColour(image, NodeColour(), main), 6 * 20);
    for (TMethod method : settings.Methods) {
        EXPECT_GT(CountColour(image, MethodColour(method), main), 100) << MethodName(method) << " in the main plot";
        EXPECT_GT(CountColour(image, MethodColour(method), layout.Errors->Area.toRect()), 50)
            << MethodName(method) << " in the error plot";
    }
    EXPECT_GT(CountColour(image, MethodColour(TMethod::Lagrange), layout.Convergence->Area.toRect()), 50);
    // The node (-0.2, f(-0.2) = 0.5) where it belongs.
    const QPoint node(static_cast<int>(layout.Main.ToPixelX(-0.2)), static_cast<int>(layout.Main.ToPixelY(0.5)));
    EXPECT_GT(CountColour(image, NodeColour(), QRect(node - QPoint(3, 3), QSize(7, 7))), 20);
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
    const QColor ring = NodeColour().darker(140);
    // The discs' antialiased edges come near the rings' colour too.
    EXPECT_GT(CountColour(with, ring, with.rect(), 8), CountColour(without, ring, without.rect(), 8) + 15 * 10);
    const QRect errors = LayoutFigure(QSizeF(with.size()), options, DefaultView(compared)).Errors->Area.toRect();
    EXPECT_GT(CountColour(with, MethodColour(TMethod::Lagrange), errors),
              CountColour(without, MethodColour(TMethod::Lagrange), errors) + 200);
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
    const TPlotFrame main = LayoutFigure(QSizeF(image.size()), options, DefaultView(session)).Main;
    for (const TNode& node : settings.CustomNodes) {
        const QPoint at(static_cast<int>(main.ToPixelX(node.X)), static_cast<int>(main.ToPixelY(node.Y)));
        EXPECT_GT(CountColour(image, NodeColour(), QRect(at - QPoint(3, 3), QSize(7, 7))), 20) << "node at x = " << node.X;
    }
}

TEST(LabFigure, WhatIsNotAskedForIsNotDrawn)
{
    const TLabSession session;
    TFigureOptions options;
    options.ShowFunction = options.ShowNodes = options.ShowErrors = false;
    const QImage image = Paint(session, options);
    EXPECT_EQ(CountColour(image, NodeColour(), image.rect()), 0);
    EXPECT_LT(CountColour(image, FunctionColour(), image.rect(), 6), 200) << "only text may be near black";
    EXPECT_FALSE(LayoutFigure(QSizeF(image.size()), options, DefaultView(session)).Errors);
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
    const TFigureLayout layout = LayoutFigure(QSizeF(image.size()), options, DefaultView(session));
    const QRectF area = layout.Main.Area;
    const int zero = static_cast<int>(layout.Main.ToPixelX(0));
    // Left of 0 only the legend's sample line may be near black; f is not there.
    const QRect left(QPoint(static_cast<int>(area.left()) + 2, static_cast<int>(area.center().y())),
                     QPoint(zero - 4, static_cast<int>(area.bottom()) - 2));
    EXPECT_EQ(CountColour(image, FunctionColour(), left, 30), 0);
    const QRect right(QPoint(zero + 4, static_cast<int>(area.top())), area.bottomRight().toPoint());
    EXPECT_GT(CountColour(image, FunctionColour(), right), 200);
}

} // namespace
