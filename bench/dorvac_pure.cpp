// Timings of the pure-fluid, H2O-NaCl and host-mineral functions of the
// isochore program, at states on typical isochores.
#include <benchmark/benchmark.h>

#include "eos/angus76.h"
#include "eos/angus78.h"
#include "eos/angus79.h"
#include "eos/goodwin.h"
#include "eos/haar78.h"
#include "eos/kell.h"
#include "h2o_salt/bodnar.h"
#include "thermo/berman.h"
#include "thermo/hosieni.h"

namespace {

// Pressure functions of (T, V); the temperature goes through DoNotOptimize so
// the call is not hoisted out of the loop.
void BM_Pure(benchmark::State& state, double (*pressure)(double, double), double T,
             double V) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(pressure(T, V));
    }
}

void BM_Pressure_Bodnar(benchmark::State& state) {
    double T = 673.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        const double Ph = Plvh_Bodnar(573.15);
        benchmark::DoNotOptimize(Pressure_Bodnar(T, 573.15, Ph, 0.95, 0.05));
    }
}

void BM_Volume_Berman(benchmark::State& state) {
    double T = 673.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Volume_Berman(60, T, 200.0) / Volume_Berman(60, 298.15, 0.1));
    }
}

void BM_Volume_Hosieni(benchmark::State& state) {
    double T = 673.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Volume_Hosieni(T, 200.0) / Volume_Hosieni(298.15, 0.1));
    }
}

}  // namespace

// CO2: far from the critical point (secant radius), near it (bracketed radius),
// and in the two-phase region below Tc (analytical alone).
BENCHMARK_CAPTURE(BM_Pure, Angus76_supercritical, Pressure_Angus76, 400.0, 60.0);
BENCHMARK_CAPTURE(BM_Pure, Angus76_near_critical, Pressure_Angus76, 305.0, 94.0);
BENCHMARK_CAPTURE(BM_Pure, Angus76_two_phase, Pressure_Angus76, 303.0, 80.0);
BENCHMARK_CAPTURE(BM_Pure, Angus78_liquid, Pressure_Angus78, 150.0, 43.75);
BENCHMARK_CAPTURE(BM_Pure, Angus79_gas, Pressure_Angus79, 300.0, 250.0);
// CO: liquid-branch and vapour-branch saturation temperatures; 1994 cm3/mol
// takes the bisection after the secant.
BENCHMARK_CAPTURE(BM_Pure, Goodwin_liquid, Pressure_Goodwin, 300.0, 50.0);
BENCHMARK_CAPTURE(BM_Pure, Goodwin_vapour_secant, Pressure_Goodwin, 300.0, 500.0);
BENCHMARK_CAPTURE(BM_Pure, Goodwin_vapour_bisection, Pressure_Goodwin, 300.0, 1994.0);
BENCHMARK_CAPTURE(BM_Pure, Haar78, Pressure_Haar78, 500.0, 50.0);
BENCHMARK_CAPTURE(BM_Pure, Kell, Pressure_Kell, 373.15, 18.5);
BENCHMARK(BM_Pressure_Bodnar);
BENCHMARK(BM_Volume_Berman);
BENCHMARK(BM_Volume_Hosieni);
