// A node dragged in the lab's window as the user drags it: the window at
// 1400 × 900 with its sidebar (and the solution panel where asked), the figure at the size the window gives it,
// each mouse move painted at once and the sidebar's readouts laid out anew.
// Only the steady drag is timed: the grab, which makes the nodes one's own,
// lays out the figure and paints its backdrop, comes before.
#include "labview/FigureView.h"
#include "labview/LabWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

void Drag(benchmark::State& state, bool theory, bool solution = false, int count = 50)
{
    TLabSettings settings;
    settings.Family = TFamily::Chebyshev;
    settings.Count = count;
    settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
    TFigureOptions options;
    options.ShowConvergence = true;
    options.ShowOmega = options.ShowLebesgue = theory;
    TLabWindow window(settings, options);
    window.resize(1400, 900);
    window.show();
    // The panel beside the figure, as F9 opens it (a wide screen opens it at the start).
    if (window.SolutionAction->isChecked() != solution) window.SolutionAction->trigger();
    QApplication::processEvents();
    TFigureView* figure = window.Figure();
    const TNodeSet& nodes = *window.Session().Nodes();
    const TPlotFrame frame = figure->MainFrame();
    const QPointF grab(frame.ToPixelX(nodes.X[count / 2]), frame.ToPixelY(nodes.Y[count / 2]));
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
    state.counters["window_width"] = window.width();
}

// Goal: at most 20 M instructions a step (callgrind), with ω and λ too.
void DragStepInWindow(benchmark::State& state) { Drag(state, false); }
void DragStepInWindowWithTheory(benchmark::State& state) { Drag(state, true); }
// With the solution panel open: at n = 50 its one sentence, at n = 12 the
// whole solution, which the window typesets only when the drag pauses.
void DragStepInWindowWithSolution50(benchmark::State& state) { Drag(state, false, true, 50); }
void DragStepInWindowWithSolution12(benchmark::State& state) { Drag(state, false, true, 12); }

} // namespace

int main(int argc, char** argv)
{
    // A desktop's screen, 1920 × 1080, which the window of 1400 × 900 fits.
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication application(argc, argv);
    // A fixed count of steps where asked: instruction counts are read as the
    // difference of two runs, which takes the set-up out.
    const char* iterations = std::getenv("INTERPOLACE_BENCH_ITERATIONS");
    for (const auto& [name, run] : {std::pair{"DragStepInWindow", &DragStepInWindow},
                                    std::pair{"DragStepInWindowWithTheory", &DragStepInWindowWithTheory},
                                    std::pair{"DragStepInWindowWithSolution/50", &DragStepInWindowWithSolution50},
                                    std::pair{"DragStepInWindowWithSolution/12", &DragStepInWindowWithSolution12}}) {
        auto* benchmark = benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->UseRealTime();
        if (iterations) benchmark->Iterations(std::atoi(iterations));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
