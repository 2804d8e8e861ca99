// The same work timed the same way natively and in WebAssembly (node), so
// that the two can be set side by side: the convergence table (formula
// compiled, f sampled, n = 2 .. 40 for two families and two methods) and the
// exact worked solution of twelve decimal nodes with every method.
#include "lab/Measure.h"
#include "lab/Solution.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The median of runs after as many unmeasured ones: the browser's engine
// compiles hot code again, optimized, while it runs.
template <class Work>
double MedianMilliseconds(int runs, Work work)
{
    for (int k = 0; k < runs; ++k) work();
    std::vector<double> times;
    for (int k = 0; k < runs; ++k) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

volatile double sink = 0;

} // namespace

int main()
{
    const TFamily families[] = {TFamily::Equidistant, TFamily::Chebyshev};
    const TMethod methods[] = {TMethod::Lagrange, TMethod::Spline};
    const double table = MedianMilliseconds(30, [&] {
        const auto f = TLabFunction::Compile("1/(1+25*x^2)");
        const TSampledFunction sampled = SampleFunction(*f, {-1, 1});
        sink = sink + ConvergenceTable(*f, sampled, families, methods, 40, 1).back().MaxError;
    });

    std::vector<TNode> nodes;
    for (int i = 0; i < kSolutionMaxNodes; ++i) {
        const std::string x = std::to_string(i) + "." + std::to_string(100 + (i * 137) % 900);
        const std::string y = (i % 2 ? "-0." : "0.") + std::to_string(100 + (i * 311) % 900);
        nodes.push_back({std::stod(x), std::stod(y), x, y});
    }
    const TNodeSet set = *CustomNodes(nodes);
    const auto sine = TLabFunction::Compile("sin(x)");
    const double solution = MedianMilliseconds(30, [&] {
        const auto worked = SolveWorked(set, kAllMethods, &*sine, TSolutionPoint{2.5, "2.5"});
        sink = sink + (worked.Exact ? 1 : 0);
    });
    std::printf("convergence table n = 2..40: %.2f ms\nexact solution of 12 nodes: %.2f ms\n", table, solution);
}
