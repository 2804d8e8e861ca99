// What the lab window does while it follows the mouse, measured offscreen:
// the same session and painting code, into an image the size of the window.
#include "bench/DragSession.h"
#include "labview/Figure.h"
#include "labview/FigureLayers.h"
#include "labview/QtFigure.h"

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

// One step of dragging a node with n = 50 and all four methods: move the
// node, recompute the interpolants and their errors (and with the theory its
// ω and λ), repaint over the kept backdrop as the window does, or the whole
// figure as an export does.
void Drag(benchmark::State& state, bool theory, bool keptBackdrop)
{
    TLabSession session = DragSession();
    const TPlotView view = DefaultView(session);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    TFigureLayers layers;
    TTheoryCache cache;
    TFigureOptions options = EveryPlot();
    options.ShowOmega = options.ShowLebesgue = theory;
    TNodeWiggle wiggle{25};
    if (theory) options.Theory = cache.Update(session, false);
    // Laid out once, as the window keeps its layout while a node is dragged.
    const TFigureLayout layout = LayoutFigure(FigureInput(session, view, options, QSizeF(kWindow), 4));
    for (auto _ : state) {
        wiggle.Step(session);
        if (theory) options.Theory = cache.Update(session, false);
        const TFigureInput input = FigureInput(session, view, options, QSizeF(kWindow), 4);
        QPainter painter(&image);
        if (keptBackdrop) {
            layers.Paint(painter, BuildFigure(input, layout), true);
        } else {
            TQtFigurePainter qt(painter);
            PaintFigure(BuildFigure(input, LayoutFigure(input)), qt);
        }
    }
}

// Goal: under 8 ms.
void DragStep(benchmark::State& state) { Drag(state, false, true); }
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void DragStepWholeFigure(benchmark::State& state) { Drag(state, false, false); }
BENCHMARK(DragStepWholeFigure)->Unit(benchmark::kMillisecond)->UseRealTime();

// With |ω| and λ shown. Goal: under 8 ms.
void DragStepWithTheory(benchmark::State& state) { Drag(state, true, true); }
BENCHMARK(DragStepWithTheory)->Unit(benchmark::kMillisecond)->UseRealTime();

void DragStepWithTheoryWholeFigure(benchmark::State& state) { Drag(state, true, false); }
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
