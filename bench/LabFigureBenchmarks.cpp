// What the lab window does while it follows the mouse, measured offscreen:
// the same session and painting code, into an image the size of the window.
#include "bench/DragSession.h"
#include "labview/Figure.h"
#include "labview/FigureLayers.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize kWindow(1400, 900);

TFigureOptions EveryPlot()
{
    TFigureOptions options;
    options.ShowConvergence = true;
    return options;
}

// One step of dragging a node with n = 50 and all four methods as the window
// does it: move the node, recompute the interpolants and their errors,
// repaint over the kept backdrop. Goal: under 8 ms.
void DragStep(benchmark::State& state)
{
    TLabSession session = DragSession();
    const TPlotView view = DefaultView(session);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    TFigureLayers layers;
    TNodeWiggle wiggle{25};
    for (auto _ : state) {
        wiggle.Step(session);
        QPainter painter(&image);
        layers.Paint(painter, QSizeF(kWindow), session, view, EveryPlot(), true);
    }
}
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same step with the whole figure painted anew, as an export does.
void DragStepWholeFigure(benchmark::State& state)
{
    TLabSession session = DragSession();
    const TPlotView view = DefaultView(session);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    TNodeWiggle wiggle{25};
    for (auto _ : state) {
        wiggle.Step(session);
        QPainter painter(&image);
        PaintFigure(painter, QSizeF(kWindow), session, view, EveryPlot());
    }
}
BENCHMARK(DragStepWholeFigure)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same drag with |ω| and λ shown, the theory brought up to date each
// step and painted over the kept backdrop as the window does. Goal: under 8 ms.
void DragStepWithTheory(benchmark::State& state)
{
    TLabSession session = DragSession();
    const TPlotView view = DefaultView(session);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    TFigureLayers layers;
    TTheoryCache cache;
    TFigureOptions options = EveryPlot();
    options.ShowOmega = options.ShowLebesgue = true;
    TNodeWiggle wiggle{25};
    for (auto _ : state) {
        wiggle.Step(session);
        options.Theory = cache.Update(session, false);
        QPainter painter(&image);
        layers.Paint(painter, QSizeF(kWindow), session, view, options, true);
    }
}
BENCHMARK(DragStepWithTheory)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the whole figure painted anew each step, as an export does.
void DragStepWithTheoryWholeFigure(benchmark::State& state)
{
    TLabSession session = DragSession();
    const TPlotView view = DefaultView(session);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    TTheoryCache cache;
    TFigureOptions options = EveryPlot();
    options.ShowOmega = options.ShowLebesgue = true;
    TNodeWiggle wiggle{25};
    for (auto _ : state) {
        wiggle.Step(session);
        options.Theory = cache.Update(session, false);
        QPainter painter(&image);
        PaintFigure(painter, QSizeF(kWindow), session, view, options);
    }
}
BENCHMARK(DragStepWithTheoryWholeFigure)->Unit(benchmark::kMillisecond)->UseRealTime();

// A formula typed: compile, sample, nodes, interpolants, the convergence
// table, and the repaint. Goal: under 50 ms.
void FormulaChange(benchmark::State& state)
{
    TLabSettings settings;
    settings.Count = 15;
    TLabSession session(settings);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    const std::string formulas[] = {"1/(1+25*x^2)", "1/(1+16*x^2)"};
    int k = 0;
    for (auto _ : state) {
        session.SetFormula(formulas[++k % 2]);
        QPainter painter(&image);
        PaintFigure(painter, QSizeF(kWindow), session, DefaultView(session), EveryPlot());
    }
}
BENCHMARK(FormulaChange)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // text needs fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
