// Timings of the water volume search and of the Sterner & Bodnar pressure
// built on it, alone and along a whole isochore of the isochore program.
#include <benchmark/benchmark.h>

#include <iostream>
#include <streambuf>

#include "dorvac/dorvac.h"
#include "eos/haar84.h"
#include "eos/redlich.h"
#include "eos/stern91.h"

namespace {

void BM_Volume_Haar84_From(benchmark::State& state, double first, double TK, double PMPa) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TK);
        benchmark::DoNotOptimize(Volume_Haar84(first, TK, PMPa));
    }
}

// Pure water with the isochore program's start, the Redlich & Kwong pressure.
void BM_Pressure_Sterner91(benchmark::State& state, double TK, double Vcm) {
    double water[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double first = Pressure_Redlich(water, TK, Vcm);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TK);
        benchmark::DoNotOptimize(Pressure_Sterner91(first, water, TK, Vcm));
    }
}

// The isochore loop of the program with Sterner & Bodnar (code 60): pure
// water at 25 cm3/mol in quartz, 25 to 800 C in 1000 steps, console muted.
void BM_Isochore_Sterner91(benchmark::State& state) {
    struct Null : std::streambuf {
        int overflow(int c) override { return c; }
    } null;
    std::streambuf* const console = std::cout.rdbuf(&null);
    for (auto _ : state) {
        dorvac::Reset_State();
        dorvac::ygas[0] = 1.0;
        dorvac::Vcm = 25.0;
        dorvac::EoS = 60;
        dorvac::min = 53;
        dorvac::T0 = 298.15;
        dorvac::P0 = 0.1;
        dorvac::Tlow = 298.15;
        dorvac::Tup = 1073.15;
        dorvac::steps = 1000;
        dorvac::stream = nullptr;
        dorvac::Stage_Isochore();
    }
    std::cout.rdbuf(console);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Volume_Haar84_From, liquid_25C, 17.0, 298.15, 0.1);
BENCHMARK_CAPTURE(BM_Volume_Haar84_From, fluid_700K, 17.0, 700.0, 10.0);
BENCHMARK_CAPTURE(BM_Volume_Haar84_From, dense_600C_300MPa, 20.0, 873.15, 300.0);
BENCHMARK_CAPTURE(BM_Volume_Haar84_From, liquid_10C_start20, 20.0, 283.15, 0.1);
BENCHMARK_CAPTURE(BM_Volume_Haar84_From, liquid_triple_start20, 20.0, 273.16, 0.1);
BENCHMARK_CAPTURE(BM_Volume_Haar84_From, dense_773K_start1000, 1000.0, 773.15, 450.0);
BENCHMARK_CAPTURE(BM_Volume_Haar84_From, fluid_1000K_start1000, 1000.0, 1000.0, 145.0);
BENCHMARK_CAPTURE(BM_Pressure_Sterner91, water_20cc_600C, 873.15, 20.0);
BENCHMARK_CAPTURE(BM_Pressure_Sterner91, water_25cc_400C_none, 673.15, 25.0);
BENCHMARK(BM_Isochore_Sterner91)->Unit(benchmark::kMillisecond)->Iterations(1);
