// Timings of the pure-fluid reference equations at typical inclusion states.
#include <benchmark/benchmark.h>

#include "eos/friend.h"
#include "eos/haar84.h"
#include "eos/jacobsen.h"
#include "eos/setzmann.h"
#include "eos/span.h"

namespace {

// Times pressure functions of temperature and molar volume through one shared body, which receives
// the equation as a function pointer, and the Haar84 volume function through a body of its own.
// Both pass TK through DoNotOptimize on every iteration, so the compiler must treat it as changed
// and cannot move the call out of the loop.
void BM_Pressure(benchmark::State& state, double (*P)(double, double), double TK,
                 double Vcm) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TK);
        benchmark::DoNotOptimize(P(TK, Vcm));
    }
}

// The first argument stays at 17.0 for every state, so the cases differ only in temperature and
// pressure.
void BM_Volume_Haar84(benchmark::State& state, double TK, double PMPa) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TK);
        benchmark::DoNotOptimize(Volume_Haar84(17.0, TK, PMPa));
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Pressure, Haar84_liquid, Pressure_Haar84, 298.15, 18.0);
BENCHMARK_CAPTURE(BM_Pressure, Span, Pressure_Span, 400.0, 100.0);
BENCHMARK_CAPTURE(BM_Pressure, Setzmann, Pressure_Setzmann, 300.0, 100.0);
BENCHMARK_CAPTURE(BM_Pressure, Jacobsen, Pressure_Jacobsen, 200.0, 100.0);
BENCHMARK_CAPTURE(BM_Pressure, Friend, Pressure_Friend, 400.0, 200.0);
// compressed liquid, and the critical region where Span's non-analytic terms
// weigh most
BENCHMARK_CAPTURE(BM_Pressure, Haar84_fluid_1000K, Pressure_Haar84, 1000.0, 100.0);
BENCHMARK_CAPTURE(BM_Pressure, Span_liquid, Pressure_Span, 293.15, 60.0);
// CO2 has its critical point near 304.13 K and 94 cm3/mol, so this state lies just beside it.
BENCHMARK_CAPTURE(BM_Pressure, Span_critical, Pressure_Span, 304.0, 100.0);
BENCHMARK_CAPTURE(BM_Pressure, Setzmann_liquid, Pressure_Setzmann, 150.0, 40.0);
BENCHMARK_CAPTURE(BM_Pressure, Jacobsen_liquid, Pressure_Jacobsen, 100.0, 40.0);
BENCHMARK_CAPTURE(BM_Pressure, Friend_liquid, Pressure_Friend, 300.0, 60.0);
BENCHMARK_CAPTURE(BM_Volume_Haar84, liquid_25C, 298.15, 0.1);
BENCHMARK_CAPTURE(BM_Volume_Haar84, fluid_700K, 700.0, 10.0);
