// One call of each cubic mixture equation's pressure and volume function at
// a typical inclusion state: H2O-CO2-CH4-N2 at 400 C and 100 MPa (volume) or
// 40 cm3/mol (pressure).
#include <benchmark/benchmark.h>

#include "eos/bowers.h"
#include "eos/chueh.h"
#include "eos/holloway.h"
#include "eos/peng.h"
#include "eos/redlich.h"
#include "eos/soave.h"
#include "eos/thiery.h"

namespace {

// Times each equation on shared inputs, so the rows can be compared with one another. The pressure
// benchmarks read T and V, the volume benchmarks T and P, and every result goes into DoNotOptimize
// so that the call cannot be dropped as unused. The fractions in fluid add up to 1 (0.7 + 0.2 +
// 0.05 + 0.05).
double fluid[10] = {0.7, 0.2, 0.05, 0.05, 0, 0, 0, 0, 0, 0};
// Only the Bowers pair takes this array; the sum of 1 in fluid does not count it.
double salt[1] = {0.02};
const double T = 673.15;   // K
const double P = 100.0;    // MPa
// Not the volume that belongs to P: no benchmark uses both, so a pressure computed here need not
// come out at 100 MPa.
const double V = 40.0;     // cm3/mol

void BM_Pressure_Redlich(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Pressure_Redlich(fluid, T, V));
}
void BM_Volume_Redlich(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Volume_Redlich(2, fluid, T, P));
}
void BM_Pressure_Chueh(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Pressure_Chueh(fluid, T, V));
}
void BM_Volume_Chueh(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Volume_Chueh(2, fluid, T, P));
}
void BM_Pressure_Soave(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Pressure_Soave(fluid, T, V));
}
void BM_Volume_Soave(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Volume_Soave(2, fluid, T, P));
}
void BM_Pressure_Peng(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Pressure_Peng(fluid, T, V));
}
void BM_Volume_Peng(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Volume_Peng(2, fluid, T, P));
}
// Takes one more leading argument (0.5) than the other volume functions, and has no pressure
// counterpart here.
void BM_Volume_Thiery(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Volume_Thiery(0.5, 2, fluid, T, P));
}
void BM_Pressure_Holloway(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Pressure_Holloway(fluid, T, V));
}
void BM_Volume_Holloway(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Volume_Holloway(2, fluid, T, P));
}
void BM_Pressure_Bowers(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Pressure_Bowers(fluid, salt, T, V));
}
void BM_Volume_Bowers(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Volume_Bowers(2, fluid, salt, T, P));
}

}  // namespace

// Registration takes the row name from the function name, so renaming a function renames its
// result; a function without such a line is never run.
BENCHMARK(BM_Pressure_Redlich);
BENCHMARK(BM_Volume_Redlich);
BENCHMARK(BM_Pressure_Chueh);
BENCHMARK(BM_Volume_Chueh);
BENCHMARK(BM_Pressure_Soave);
BENCHMARK(BM_Volume_Soave);
BENCHMARK(BM_Pressure_Peng);
BENCHMARK(BM_Volume_Peng);
BENCHMARK(BM_Volume_Thiery);
BENCHMARK(BM_Pressure_Holloway);
BENCHMARK(BM_Volume_Holloway);
BENCHMARK(BM_Pressure_Bowers);
BENCHMARK(BM_Volume_Bowers);
