// Speed of the node lab's core, headless: what the window recomputes when the
// formula changes and when the nodes change.
#include "lab/Conditioning.h"
#include "lab/Measure.h"
#include "lab/Theory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kRunge = "1/(1+25*x^2)";

// Compile, sample f on the grid, then n = 2 .. 40 for two families and two
// methods. Goal: under 20 ms.
void ConvergenceTable40(benchmark::State& state)
{
    const TFamily families[] = {TFamily::Equidistant, TFamily::Chebyshev};
    const TMethod methods[] = {TMethod::Lagrange, TMethod::Spline};
    for (auto _ : state) {
        const auto f = TLabFunction::Compile(kRunge);
        const TSampledFunction sampled = SampleFunction(*f, {-1, 1});
        benchmark::DoNotOptimize(ConvergenceTable(*f, sampled, families, methods, 40, 1));
    }
}
BENCHMARK(ConvergenceTable40)->Unit(benchmark::kMillisecond);

// One family at n = 100, all four methods with their 2001-sample errors, f
// already sampled. Goal: under 2 ms.
void AllMethodsAt100(benchmark::State& state)
{
    const auto f = TLabFunction::Compile(kRunge);
    const TSampledFunction sampled = SampleFunction(*f, {-1, 1});
    const auto family = static_cast<TFamily>(state.range(0));
    for (auto _ : state) {
        const auto nodes = FamilyNodes(*f, family, {-1, 1}, 100, 1);
        for (TMethod method : kAllMethods) benchmark::DoNotOptimize(MeasureError(sampled, TInterpolant(*nodes, method)));
    }
}
BENCHMARK(AllMethodsAt100)
    ->Arg(static_cast<int>(TFamily::Chebyshev))
    ->Arg(static_cast<int>(TFamily::Equidistant))
    ->Unit(benchmark::kMicrosecond);

// The Lebesgue function of 100 equidistant nodes on the 2001 samples.
// Goal: well under 1 ms.
void LebesgueAt100(benchmark::State& state)
{
    const auto f = TLabFunction::Compile(kRunge);
    const auto nodes = FamilyNodes(*f, TFamily::Equidistant, {-1, 1}, 100, 1);
    const TInterpolant polynomial(*nodes, TMethod::Lagrange);
    const std::vector<double> t = SampleGrid({-1, 1});
    for (auto _ : state) benchmark::DoNotOptimize(LebesgueFunction(polynomial, t));
}
BENCHMARK(LebesgueAt100)->Unit(benchmark::kMicrosecond);

// The Runge function's Taylor coefficients up to order 100 at the 2001
// samples, and their largest of order 100: the error bound's part that
// changes with f, the domain and n. Goal: under 60 ms.
void TaylorOrder100(benchmark::State& state)
{
    const auto f = TLabFunction::Compile(kRunge);
    const std::vector<double> t = SampleGrid({-1, 1});
    for (auto _ : state) benchmark::DoNotOptimize(MaxTaylorCoefficient(*f, t, 100));
}
BENCHMARK(TaylorOrder100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
