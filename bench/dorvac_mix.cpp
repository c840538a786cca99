// Timings of the mixture and volume-inverted equations of the isochore
// program, at states typical of an isochore of a saline H2O-CO2 inclusion.
#include <benchmark/benchmark.h>

#include "eos/anderko.h"
#include "eos/belonosh.h"
#include "eos/kerrick.h"
#include "eos/shmonov.h"
#include "eos/stern91.h"

namespace {

// Anderko & Pitzer: the quintuple sum grows as (present components)^5.
void BM_Pressure_Anderko(benchmark::State& state, double h2o, double co2, double ch4,
                         double nacl, double kcl) {
    double gas[10] = {h2o, co2, ch4, 0, 0, 0, 0, 0, 0, 0};
    double salt[5] = {nacl, kcl, 0, 0, 0};
    double T = 873.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Pressure_Anderko(gas, salt, T, 25.0));
    }
}

void BM_Pressure_Kerrick(benchmark::State& state) {
    double gas[10] = {0.5, 0.3, 0.2, 0, 0, 0, 0, 0, 0, 0};
    double T = 873.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Pressure_Kerrick(gas, T, 30.0));
    }
}

void BM_Pressure_Belonoshko(benchmark::State& state) {
    double gas[10] = {0.6, 0.3, 0.1, 0, 0, 0, 0, 0, 0, 0};
    double T = 1200.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Pressure_Belonoshko(gas, T, 30.0));
    }
}

// Start pressures as the Redlich & Kwong equation gives them, off by ~10 %.
void BM_Pressure_Shmonov(benchmark::State& state) {
    double T = 1000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Pressure_Shmonov(270.0, T, 57.9236));
    }
}

void BM_Pressure_Sterner91(benchmark::State& state) {
    double gas[10] = {0.7, 0.3, 0, 0, 0, 0, 0, 0, 0, 0};
    double T = 873.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Pressure_Sterner91(270.0, gas, T, 25.0));
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Pressure_Anderko, water, 1.0, 0.0, 0.0, 0.0, 0.0);
BENCHMARK_CAPTURE(BM_Pressure_Anderko, brine_4, 0.9, 0.08, 0.0, 0.015, 0.005);
BENCHMARK_CAPTURE(BM_Pressure_Anderko, all_5, 0.6, 0.15, 0.1, 0.1, 0.05);
BENCHMARK(BM_Pressure_Kerrick);
BENCHMARK(BM_Pressure_Belonoshko);
BENCHMARK(BM_Pressure_Shmonov);
BENCHMARK(BM_Pressure_Sterner91);
