// A node dragged in the lab's window as the user drags it: the window at
// 1400 × 900 with its sidebar, the figure at the size the window gives it,
// each mouse move painted at once and the sidebar's readouts laid out anew.
// Only the steady drag is timed: the grab, which makes the nodes one's own,
// lays out the figure and paints its backdrop, comes before.
#include "labview/FigureView.h"
#include "labview/LabWindow.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

void Drag(benchmark::State& state, bool theory)
{
    TLabSettings settings;
    settings.Family = TFamily::Chebyshev;
    settings.Count = 50;
    settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
    TFigureOptions options;
    options.ShowConvergence = true;
    options.ShowOmega = options.ShowLebesgue = theory;
    TLabWindow window(settings, options);
    window.resize(1400, 900);
    window.show();
    QApplication::processEvents();
    TFigureView* figure = window.Figure();
    const TNodeSet& nodes = *window.Session().Nodes();
    const TPlotFrame frame = figure->MainFrame();
    const QPointF grab(frame.ToPixelX(nodes.X[25]), frame.ToPixelY(nodes.Y[25]));
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, figure->mapToGlobal(at), Qt::LeftButton, buttons, Qt::ShiftModifier);
        QApplication::sendEvent(figure, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    int step = 0;
    auto move = [&] {
        // A few pixels up and down, as a hand does, with Shift so that the
        // node leaves f and the errors change.
        const QPointF at = grab + QPointF(6 + step % 2, 6.0 * (step % 2 ? 1 : -1));
        ++step;
        send(QEvent::MouseMove, at, Qt::LeftButton);
        figure->repaint();
        QApplication::processEvents(); // the sidebar's readouts
    };
    for (int k = 0; k < 6; ++k) move();
    for (auto _ : state) move();
    send(QEvent::MouseButtonRelease, grab, Qt::NoButton);
    state.counters["figure_width"] = figure->width();
    state.counters["figure_height"] = figure->height();
}

// Goal: at most 20 M instructions a step (callgrind), with ω and λ too.
void DragStepInWindow(benchmark::State& state) { Drag(state, false); }
void DragStepInWindowWithTheory(benchmark::State& state) { Drag(state, true); }

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A fixed count of steps where asked: instruction counts are read as the
    // difference of two runs, which takes the set-up out.
    const char* iterations = std::getenv("INTERPOLACE_BENCH_ITERATIONS");
    for (const auto& [name, run] : {std::pair{"DragStepInWindow", &DragStepInWindow},
                                    std::pair{"DragStepInWindowWithTheory", &DragStepInWindowWithTheory}}) {
        auto* benchmark = benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->UseRealTime();
        if (iterations) benchmark->Iterations(std::atoi(iterations));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
