// Timings of whole DORVAC isochores (the loop over the points with its
// host-correction passes, the console rows sent nowhere): 1000 steps with
// the Lee & Kesler and the Sterner & Bodnar equations, with and without
// quartz, and at volumes the model cannot reach.
#include <benchmark/benchmark.h>

#include <iostream>
#include <streambuf>

#include "dorvac/dorvac.h"

namespace {

// Times complete runs of Stage_Isochore, which takes its input from the dorvac globals and not
// from arguments. Each registered case is an Isochore that BM_Isochore copies into those globals
// before every pass, so no pass depends on input left by the one before. Meanwhile std::cout
// writes to a Null_Buffer, which has no put area: each character reaches overflow, and returning
// it reports success, so the stream stays good.
struct Null_Buffer : std::streambuf {
    int overflow(int c) override { return c; }
};

struct Isochore {
    // Cases may list fewer than ten fractions, since aggregate initialisation sets the rest to 0:
    // {0, 0.9, 0.1} leaves seven zeros.
    double x[10];
    int code;
    bool quartz;
    // Temperatures are in Celsius here and become kelvin in BM_Isochore: 25.0 gives Tlow = 298.15,
    // the same as T0.
    double V, low_C, up_C;
};

void BM_Isochore(benchmark::State& state, Isochore c) {
    Null_Buffer null;
    std::streambuf* const console = std::cout.rdbuf(&null);
    for (auto _ : state) {
        for (int i = 0; i < 10; i++) dorvac::ygas[i] = c.x[i];
        for (int i = 0; i < 5; i++) dorvac::yion[i] = dorvac::xsalt[i] = 0.0;
        dorvac::EoS = c.code;
        dorvac::min = c.quartz ? 53 : 0;
        dorvac::T0 = 298.15;
        dorvac::P0 = 0.1;
        dorvac::Vcm = c.V;
        dorvac::Tlow = c.low_C + 273.15;
        dorvac::Tup = c.up_C + 273.15;
        dorvac::steps = 1000;
        dorvac::stream = nullptr;
        dorvac::Stage_Isochore();
    }
    // Must come before null goes out of scope, because std::cout outlives this function and would
    // keep a dangling buffer.
    std::cout.rdbuf(console);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Isochore, Lee_CO2_CH4_60_quartz,
                  Isochore{{0, 0.9, 0.1}, 39, true, 60.0, 25.0, 600.0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Isochore, Lee_H2O_CO2_30_quartz,
                  Isochore{{0.9, 0.1}, 39, true, 30.0, 300.0, 700.0})
    ->Unit(benchmark::kMillisecond);
// The fifth fraction is C2H6, in the order of the ygas array.
BENCHMARK_CAPTURE(BM_Isochore, Lee_C2H6_100, Isochore{{0, 0, 0, 0, 1}, 39, false, 100.0, 0.0, 500.0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Isochore, Lee_C2H6_100_quartz,
                  Isochore{{0, 0, 0, 0, 1}, 39, true, 100.0, 0.0, 500.0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Isochore, Lee_H2O_20, Isochore{{1}, 39, false, 20.0, 25.0, 800.0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Isochore, Sterner_H2O_25_quartz, Isochore{{1}, 60, true, 25.0, 25.0, 800.0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Isochore, Sterner_H2O_0_001, Isochore{{1}, 60, false, 0.001, 25.0, 800.0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Isochore, Sterner_H2O_0_18, Isochore{{1}, 60, false, 0.180153, 120.443, 278.362})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Isochore, Sterner_CO2_5_quartz, Isochore{{0, 1}, 60, true, 5.0, 25.0, 800.0})
    ->Unit(benchmark::kMillisecond);
