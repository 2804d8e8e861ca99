// The formula engine side by side with muparser, a general-purpose parser, on
// the same formulas; the closing lines print the ratios.
#include "expr/Evaluate.h"
#include "expr/Variables.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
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

// muparser's bulk mode: the variable is an array, one result per entry.
void PeerBulk(benchmark::State& state, const char* formula)
{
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
}

// Keeps each benchmark's time per iteration for the ratios at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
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
        benchmark::RegisterBenchmark((std::string("muparser/bulk2001/") + f.name).c_str(), PeerBulk, f.text);
    }
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios (goals: compile+run at least 15x faster than SetExpr+Eval; run within 1.5x of Eval)\n");
    for (const TFormula& f : kFormulas) {
        const std::string name = f.name;
        auto at = [&](const std::string& key) {
            const auto found = reporter.times.find(key);
            return found == reporter.times.end() ? 0.0 : found->second;
        };
        const double ours = at("ours/compile+run/" + name), peer = at("muparser/SetExpr+Eval/" + name);
        const double oursRun = at("ours/run/" + name), peerRun = at("muparser/Eval/" + name);
        if (ours > 0 && peer > 0 && oursRun > 0 && peerRun > 0)
            std::printf("  %-8s compile+run %5.1fx faster than SetExpr+Eval; run %4.2fx the time of Eval\n", f.name,
                        peer / ours, oursRun / peerRun);
    }
    std::printf("\nBatch of %d samples, per sample (goals on runge: at most 0.25x of Eval, ahead of muparser's bulk)\n",
                kSamples);
    for (const TFormula& f : kFormulas) {
        const std::string name = f.name;
        auto at = [&](const std::string& key) {
            const auto found = reporter.times.find(key);
            return found == reporter.times.end() ? 0.0 : found->second;
        };
        const double batch = at("ours/batch2001/" + name) / kSamples, bulk = at("muparser/bulk2001/" + name) / kSamples;
        const double peerRun = at("muparser/Eval/" + name);
        if (batch > 0 && bulk > 0 && peerRun > 0)
            std::printf("  %-8s %5.2f ns a sample: %4.2fx the time of Eval, %4.2fx the time of muparser's bulk\n", f.name,
                        batch, batch / peerRun, batch / bulk);
    }
    return 0;
}
