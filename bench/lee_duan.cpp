// Timings of the Lee & Kesler pressure search, whose every trial pressure runs
// two volume searches, and of the Duan et al. equations.
#include <benchmark/benchmark.h>

#include "eos/duan92.h"
#include "eos/duan96.h"
#include "eos/lee.h"
#include "eos/redlich.h"

namespace {

// CO2 gas at 400 K and 10 MPa.
void BM_Pressure_Lee_Typical(benchmark::State& state) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 400.0;
    const double V = Volume_Lee(Volume_Redlich(2, x, T, 10.0), x, T, 10.0);
    const double first = Pressure_Redlich(x, T, V);
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Lee(first, x, T, V));
}
BENCHMARK(BM_Pressure_Lee_Typical)->Unit(benchmark::kMillisecond);

// Water at 300 K and 150 cm3/mol, inside the liquid-vapour loop: the
// Redlich & Kwong start pressure is negative and all ten searches run to
// their step limit. One call takes minutes.
void BM_Pressure_Lee_Failing(benchmark::State& state) {
    double x[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 300.0, V = 150.0;
    const double first = Pressure_Redlich(x, T, V);
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Lee(first, x, T, V));
}
BENCHMARK(BM_Pressure_Lee_Failing)->Iterations(1)->Unit(benchmark::kSecond);

// A failed Redlich & Kwong start (0) at an ordinary CO2 state.
void BM_Pressure_Lee_NoStart(benchmark::State& state) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(Pressure_Lee(0.0, x, 400.0, 100.0));
}
BENCHMARK(BM_Pressure_Lee_NoStart)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Volume_Lee_Typical(benchmark::State& state) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double first = Volume_Redlich(2, x, 400.0, 10.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Volume_Lee(first, x, 400.0, 10.0));
}
BENCHMARK(BM_Volume_Lee_Typical)->Unit(benchmark::kMicrosecond);

// All four gases packed: 4^6 six-index terms per evaluation.
void BM_Pressure_Duan92_FourGases(benchmark::State& state) {
    double x[10] = {0.4, 0.3, 0.2, 0, 0, 0.1, 0, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(Pressure_Duan92(x, 573.15, 80.0));
}
BENCHMARK(BM_Pressure_Duan92_FourGases)->Unit(benchmark::kMicrosecond);

void BM_Volume_Duan92_FourGases(benchmark::State& state) {
    double x[10] = {0.4, 0.3, 0.2, 0, 0, 0.1, 0, 0, 0, 0};
    const double P = Pressure_Duan92(x, 573.15, 80.0);
    const double first = Volume_Redlich(2, x, 573.15, P);
    for (auto _ : state)
        benchmark::DoNotOptimize(Volume_Duan92(first, x, 573.15, P));
}
BENCHMARK(BM_Volume_Duan92_FourGases)->Unit(benchmark::kMillisecond);

void BM_Volume_Duan96(benchmark::State& state) {
    double x[10] = {0.3, 0.3, 0.2, 0.1, 0.05, 0.05, 0, 0, 0, 0};
    const double first = Volume_Redlich(2, x, 600.0, 50.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Volume_Duan96(first, x, 600.0, 50.0));
}
BENCHMARK(BM_Volume_Duan96)->Unit(benchmark::kMicrosecond);

}  // namespace
