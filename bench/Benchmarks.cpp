// Speed of the drawing surface and of a whole construction (the formula engine
// has its own, beside muparser).
#include "draw/Draw2D.h"
#include "panel/Construction.h"
#include "panel/Presets.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Fills a 500 × 500 image each iteration. The shade changes every time, wrapping at 256, so no
// fill repeats the previous one, and ClobberMemory keeps the writes. Throughput is counted as
// 750000 bytes an iteration, the same count Memset750000 uses as a plain memset baseline.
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
    // 201 points from x = -5 to 5 in steps of 0.05 (k = 200 gives -5 + 10 = 5), with y = 5
    // sin(k·0.05): 200 segments.
    for (int k = 0; k <= 200; ++k) curve[k] = {-5 + k * 0.05, 5 * std::sin(k * 0.05), 0};
    for (auto _ : state) surface.DrawCurve(curve, 201, 0, 0, 200);
}
BENCHMARK(DrawCurve200Segments);

void StartupAxes(benchmark::State& state)
{
    TDraw2D surface;
    surface.InitImage(500, 500);
    surface.SetScale(-5, 5, -6, 6);
    // Both axes are drawn over the same image every iteration, without clearing it.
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
    TPanelInput input = PresetInput(PresetTexts(2));
    input.DrawLagrange = input.DrawSpline = true;
    // Built once outside the loop, so only Run is timed, with the same input each iteration.
    auto construction = std::make_unique<TConstruction>(surface);
    for (auto _ : state) construction->Run(input);
}
BENCHMARK(RungeConstruction)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen only when no platform is chosen, and set before the QGuiApplication exists, so the
    // run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the axes' labels need fonts
    // The application comes first because it removes its own options from argc and argv before the
    // benchmark library parses what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
