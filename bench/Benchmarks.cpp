// Speed of the formula engine, the drawing surface and a whole construction.
#include "draw/Draw2D.h"
#include "expr/Evaluate.h"
#include "panel/Construction.h"
#include "panel/Presets.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const char* const kRunge = "1/(1+25*x^2)";
const char* const kStartup = "2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)";
const char* const kMixed = "sin(x)*exp(-x^2/2)+sqrt(abs(x))";

void EvaluateText(benchmark::State& state, const char* formula)
{
    std::string error;
    VarX = 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateExpression(formula, error));
        VarX += 1e-9;
    }
}
BENCHMARK_CAPTURE(EvaluateText, runge, kRunge);
BENCHMARK_CAPTURE(EvaluateText, startup, kStartup);
BENCHMARK_CAPTURE(EvaluateText, mixed, kMixed);

void RunCompiled(benchmark::State& state, const char* formula)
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
BENCHMARK_CAPTURE(RunCompiled, runge, kRunge);
BENCHMARK_CAPTURE(RunCompiled, startup, kStartup);
BENCHMARK_CAPTURE(RunCompiled, mixed, kMixed);

void FillImage500(benchmark::State& state)
{
    TDraw2D surface;
    surface.InitImage(500, 500);
    std::uint8_t shade = 0;
    for (auto _ : state) {
        surface.FillImage(255, shade, 255);
        ++shade;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 750000);
}
BENCHMARK(FillImage500);

void Memset750000(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes(750000);
    std::uint8_t shade = 0;
    for (auto _ : state) {
        std::memset(bytes.data(), shade++, bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 750000);
}
BENCHMARK(Memset750000);

void DrawCurve200Segments(benchmark::State& state)
{
    TDraw2D surface;
    surface.InitImage(500, 500);
    surface.SetScale(-5, 5, -6, 6);
    TCurve curve{};
    for (int k = 0; k <= 200; ++k) curve[k] = {-5 + k * 0.05, 5 * std::sin(k * 0.05), 0};
    for (auto _ : state) surface.DrawCurve(curve, 201, 0, 0, 200);
}
BENCHMARK(DrawCurve200Segments);

void StartupAxes(benchmark::State& state)
{
    TDraw2D surface;
    surface.InitImage(500, 500);
    surface.SetScale(-5, 5, -6, 6);
    for (auto _ : state) {
        surface.DrawXAxis(-5, 5, 0, 200, 0, 0);
        surface.DrawYAxis(-6, 6, 0, 200, 0, 0);
    }
}
BENCHMARK(StartupAxes);

// The Runge example with all four items, as "Konstrukce" draws it.
void RungeConstruction(benchmark::State& state)
{
    TDraw2D surface;
    surface.InitImage(500, 500);
    const TPresetTexts preset = PresetTexts(2);
    TPanelInput input;
    input.EditX1 = preset.WindowX1;
    input.EditX2 = preset.WindowX2;
    input.EditY1 = preset.WindowY1;
    input.EditY2 = preset.WindowY2;
    input.NodeCount = preset.NodeCount;
    input.Cell = [&](int column, int row) { return row == 0 ? preset.XCells[column] : preset.YCells[column]; };
    input.DrawLagrange = input.DrawSpline = true;
    input.EditDX1 = preset.DomainX1;
    input.EditDX2 = preset.DomainX2;
    input.Formula = preset.Formula;
    auto construction = std::make_unique<TConstruction>(surface);
    for (auto _ : state) construction->Run(input);
}
BENCHMARK(RungeConstruction)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the axes' labels need fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
