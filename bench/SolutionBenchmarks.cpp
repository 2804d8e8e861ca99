// Speed of the worked solution: computing it exactly, writing it, and the
// lab window's solution panel bringing it up to date.
#include "bench/DragSession.h"
#include "lab/SolutionWriters.h"
#include "labview/SolutionPanel.h"

#include <QApplication>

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

// What the solution panel does once a drag pauses (or a node is let go):
// the solution worked out for the moved node and typeset. During the drag
// itself the window only greys the panel; the drag in the window with the
// panel open is measured beside the window's other drags.
void SolutionPanelAfterAMove(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TLabSession session = DragSession(count);
    TSolutionPanel panel(session);
    panel.resize(440, 850);
    panel.show();
    TNodeWiggle wiggle{count / 2};
    for (auto _ : state) {
        wiggle.Step(session);
        panel.Refresh();
        panel.UpdateNow();
    }
}
BENCHMARK(SolutionPanelAfterAMove)->Arg(50)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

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
