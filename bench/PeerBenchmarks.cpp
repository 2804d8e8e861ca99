// The formula engine side by side with muparser, a general-purpose parser, on
// the same formulas; the closing lines print the ratios of the medians of the
// repetitions (5 unless --benchmark_repetitions says otherwise).
#include "expr/Evaluate.h"
#include "expr/Variables.h"

#include <benchmark/benchmark.h>
#include <muParser.h>
#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct TFormula {
    const char* name;
    const char* text;
};

const TFormula kFormulas[] = {
    {"runge", "1/(1+25*x^2)"},
    {"mixed", "sin(x)*exp(-x^2/2)+sqrt(abs(x))"},
    {"startup", "2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)"},
};

void OursCompileAndRun(benchmark::State& state, const char* formula)
{
    std::string error;
    VarX = 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateExpression(formula, error));
        VarX += 1e-9;
    }
}

void OursRun(benchmark::State& state, const char* formula)
{
    std::string error;
    TPostfixProgram program;
    CompileExpression(formula, error, program);
    VarX = 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunPostfix(program, error));
        VarX += 1e-9;
    }
}

void PeerParseAndEval(benchmark::State& state, const char* formula)
{
    double x = 0.3;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    for (auto _ : state) {
        parser.SetExpr(formula);
        benchmark::DoNotOptimize(parser.Eval());
        x += 1e-9;
    }
}

void PeerEval(benchmark::State& state, const char* formula)
{
    double x = 0.3;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(formula);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.Eval());
        x += 1e-9;
    }
}

// The lab's inner loop: one formula over the 2001 samples of a domain. Time is
// per sample, so it compares with the one-sample runs above.
constexpr int kSamples = 2001;

std::vector<double> SampleGrid()
{
    std::vector<double> xs(kSamples);
    for (int k = 0; k < kSamples; ++k) xs[k] = -1 + 2.0 * k / (kSamples - 1);
    return xs;
}

void OursBatch(benchmark::State& state, const char* formula)
{
    std::string error;
    TPostfixProgram program;
    CompileExpression(formula, error, program);
    const std::vector<double> xs = SampleGrid();
    std::vector<double> values(kSamples);
    std::vector<TSampleStatus> statuses(kSamples);
    for (auto _ : state) {
        RunPostfixBatch(program, xs, values, statuses);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}

// muparser's bulk mode: the variable is an array, one result per entry. It
// spreads the entries over OpenMP threads; threads > 0 sets their number, as
// one thread against our one is the fair comparison on a busy machine.
void PeerBulk(benchmark::State& state, const char* formula, int threads)
{
    const int before = omp_get_max_threads();
    if (threads > 0) omp_set_num_threads(threads);
    std::vector<double> xs = SampleGrid();
    std::vector<double> values(kSamples);
    mu::Parser parser;
    parser.DefineVar("x", xs.data());
    parser.SetExpr(formula);
    for (auto _ : state) {
        parser.Eval(values.data(), kSamples);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
    omp_set_num_threads(before);
}

// Keeps each benchmark's times per iteration, one a repetition, for the
// ratios of their medians at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
    }
    // The median of a benchmark's repetitions, or 0 where it did not run.
    double Median(const std::string& name) const
    {
        const auto found = times.find(name);
        if (found == times.end() || found->second.empty()) return 0;
        std::vector<double> sorted = found->second;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> times;
};

} // namespace

int main(int argc, char** argv)
{
    for (const TFormula& f : kFormulas) {
        benchmark::RegisterBenchmark((std::string("ours/compile+run/") + f.name).c_str(), OursCompileAndRun, f.text);
        benchmark::RegisterBenchmark((std::string("muparser/SetExpr+Eval/") + f.name).c_str(), PeerParseAndEval, f.text);
        benchmark::RegisterBenchmark((std::string("ours/run/") + f.name).c_str(), OursRun, f.text);
        benchmark::RegisterBenchmark((std::string("muparser/Eval/") + f.name).c_str(), PeerEval, f.text);
        benchmark::RegisterBenchmark((std::string("ours/batch2001/") + f.name).c_str(), OursBatch, f.text);
        // Wall time: the threads' work is not this thread's CPU time.
        benchmark::RegisterBenchmark((std::string("muparser/bulk2001/") + f.name).c_str(), PeerBulk, f.text, 1)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("muparser/bulk2001-openmp/") + f.name).c_str(), PeerBulk, f.text, 0)
            ->UseRealTime();
    }
    // One run of each is at the mercy of the machine's load: repetitions
    // unless asked otherwise, and the ratios from their medians.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    if (std::none_of(argv, argv + argc, [](const char* a) { return std::strncmp(a, "--benchmark_repetitions", 23) == 0; }))
        arguments.push_back(repetitions.data());
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto at = [&reporter](const std::string& key) { return reporter.Median(key); };
    std::printf("\nRatios of the medians (goals: compile+run at least 15x faster than SetExpr+Eval; run within 1.5x of "
                "Eval)\n");
    for (const TFormula& f : kFormulas) {
        const std::string name = f.name;
        const double ours = at("ours/compile+run/" + name), peer = at("muparser/SetExpr+Eval/" + name);
        const double oursRun = at("ours/run/" + name), peerRun = at("muparser/Eval/" + name);
        if (ours > 0 && peer > 0 && oursRun > 0 && peerRun > 0)
            std::printf("  %-8s compile+run %5.1fx faster than SetExpr+Eval; run %4.2fx the time of Eval\n", f.name,
                        peer / ours, oursRun / peerRun);
    }
    std::printf("\nBatch of %d samples, per sample, medians (goals on runge: at most 0.25x of Eval, ahead of muparser's "
                "bulk on one thread; beside it, its bulk on %d OpenMP threads)\n",
                kSamples, omp_get_max_threads());
    for (const TFormula& f : kFormulas) {
        const std::string name = f.name;
        const double batch = at("ours/batch2001/" + name) / kSamples, bulk = at("muparser/bulk2001/" + name) / kSamples;
        const double threaded = at("muparser/bulk2001-openmp/" + name) / kSamples;
        const double peerRun = at("muparser/Eval/" + name);
        if (batch > 0 && bulk > 0 && peerRun > 0 && threaded > 0)
            std::printf("  %-8s %5.2f ns a sample: %4.2fx the time of Eval, %4.2fx the time of muparser's bulk "
                        "(%.2f ns a sample; %.2f ns on its threads)\n",
                        f.name, batch, batch / peerRun, batch / bulk, bulk, threaded);
    }
    return 0;
}
