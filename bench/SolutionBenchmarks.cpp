// Speed of the worked solution: computing it exactly, and what the lab
// window's solution panel adds to a step of dragging a node.
#include "bench/DragSession.h"
#include "lab/SolutionWriters.h"
#include "labview/Figure.h"
#include "labview/SolutionPanel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Twelve nodes with 3-digit decimal coordinates, as an exercise has them.
TNodeSet TwelveDecimalNodes()
{
    std::vector<TNode> nodes;
    for (int i = 0; i < kSolutionMaxNodes; ++i) {
        const std::string x = std::to_string(i) + "." + std::to_string(100 + (i * 137) % 900);
        const std::string y = (i % 2 ? "-0." : "0.") + std::to_string(100 + (i * 311) % 900);
        nodes.push_back({std::stod(x), std::stod(y), x, y});
    }
    return *CustomNodes(nodes);
}

// Every method and the values at a point. Goal: under 5 ms.
void ExactSolution12(benchmark::State& state)
{
    const TNodeSet nodes = TwelveDecimalNodes();
    const auto f = TLabFunction::Compile("sin(x)");
    for (auto _ : state) {
        const auto solution = SolveWorked(nodes, kAllMethods, &*f, TSolutionPoint{2.5, "2.5"});
        if (!solution.Exact) state.SkipWithError("not exact");
        benchmark::DoNotOptimize(solution);
    }
}
BENCHMARK(ExactSolution12)->Unit(benchmark::kMillisecond);

// The same, written as LaTeX, Markdown and JSON.
void ExactSolution12Written(benchmark::State& state)
{
    const TNodeSet nodes = TwelveDecimalNodes();
    // With f, so that the clamped spline is written too.
    const auto f = TLabFunction::Compile("sin(x)");
    for (auto _ : state) {
        const auto solution = SolveWorked(nodes, kAllMethods, &*f);
        benchmark::DoNotOptimize(SolutionLatex(solution));
        benchmark::DoNotOptimize(SolutionMarkdown(solution));
        benchmark::DoNotOptimize(SolutionJson(solution));
    }
}
BENCHMARK(ExactSolution12Written)->Unit(benchmark::kMillisecond);

// One step of dragging a node with all four methods, as the lab's drag
// benchmark, and the solution panel brought up to date as well: at n = 50
// its one sentence (goal: the step stays under 8 ms); at n = 12 the whole
// solution, typeset.
void DragStepWithSolution(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TLabSession session = DragSession(count);
    const TPlotView view = DefaultView(session);
    const QSize window(1400, 900);
    QImage image(window, QImage::Format_ARGB32_Premultiplied);
    TFigureOptions options;
    options.ShowConvergence = true;
    TSolutionPanel panel(session);
    panel.resize(440, 850);
    panel.show();
    TNodeWiggle wiggle{count / 2};
    for (auto _ : state) {
        wiggle.Step(session);
        QPainter painter(&image);
        PaintFigure(painter, QSizeF(window), session, view, options);
        panel.Refresh();
        panel.UpdateNow();
    }
}
BENCHMARK(DragStepWithSolution)->Arg(50)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the panel is a widget
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
