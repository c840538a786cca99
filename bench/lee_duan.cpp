// Timings of the Lee & Kesler pressure search, whose every trial pressure runs
// two volume searches, of its volume and fugacity functions, and of the Duan
// et al. equations.
#include <benchmark/benchmark.h>

#include "eos/duan92.h"
#include "eos/duan96.h"
#include "eos/lee.h"
#include "eos/redlich.h"

namespace {

// The volume of a slot (what 0 liquid-like, 2 vapour-like).
double Slot_Volume(int what, double* x, double T, double P) {
    return Volume_Lee_Branch(what, x, T, P);
}

// CO2 gas at 400 K and 10 MPa.
void BM_Pressure_Lee_Typical(benchmark::State& state) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 400.0;
    const double V = Volume_Lee(Volume_Redlich(2, x, T, 10.0), x, T, 10.0);
    const double first = Pressure_Redlich(x, T, V);
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Lee(first, x, T, V));
}
BENCHMARK(BM_Pressure_Lee_Typical)->Unit(benchmark::kMillisecond);

// Water at 300 K inside the liquid-vapour loop, Arg the molar volume in
// cm3/mol. At 150 the Redlich & Kwong start pressure is negative and the
// pressure search wanders among the branches of the isotherm until it gives
// up (136 s before its volume searches were bounded); at 100 it used to end
// on 9.9e-324 MPa, which is no root.
void BM_Pressure_Lee_Failing(benchmark::State& state) {
    double x[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 300.0, V = static_cast<double>(state.range(0));
    const double first = Pressure_Redlich(x, T, V);
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Lee(first, x, T, V));
}
BENCHMARK(BM_Pressure_Lee_Failing)->Arg(150)->Arg(100)->Unit(benchmark::kMillisecond);

// A failed Redlich & Kwong start (0) at an ordinary CO2 state.
void BM_Pressure_Lee_NoStart(benchmark::State& state) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(Pressure_Lee(0.0, x, 400.0, 100.0));
}
BENCHMARK(BM_Pressure_Lee_NoStart)->Unit(benchmark::kMillisecond);

// The model calls of a DORVAC isochore with code 39 and no host mineral:
// pure water at 150 cm3/mol from 300 to 373.15 K in 100 steps, all inside
// the liquid-vapour region.
void BM_Isochore_Lee_Water150(benchmark::State& state) {
    double x[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double Tlow = 300.0, Tup = 373.15, V = 150.0;
    const int steps = 100;
    for (auto _ : state) {
        for (int i = 0; i <= steps; i++) {
            const double T = ((Tup - Tlow) * i) / steps + Tlow;
            benchmark::DoNotOptimize(Pressure_Lee(Pressure_Redlich(x, T, V), x, T, V));
        }
    }
}
BENCHMARK(BM_Isochore_Lee_Water150)->Unit(benchmark::kMillisecond);

// CO2 at 400 K, Arg the pressure in kPa: 10 MPa is typical; at 3.85 MPa the
// volume search circles its root within a few ulps instead of meeting its
// step bound (it used to give 0 after 3000 steps from each of 10 brackets).
void BM_Volume_Lee(benchmark::State& state) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 400.0, P = 1e-3 * static_cast<double>(state.range(0));
    const double first = Volume_Redlich(2, x, T, P);
    for (auto _ : state) benchmark::DoNotOptimize(Volume_Lee(first, x, T, P));
}
BENCHMARK(BM_Volume_Lee)->Arg(10000)->Arg(3850)->Unit(benchmark::kMicrosecond);

// Pressures at typical states of an isochore, Arg the case: CO2 at 400 K
// and the volume of 10 MPa; CO2 0.9/CH4 0.1 at 473.15 K and 60 cm3/mol;
// H2O 0.9/CO2 0.1 at 773.15 K and 30 cm3/mol; CO2 at 250 K and 40 cm3/mol
// (compressed liquid).
void BM_Pressure_Lee_States(benchmark::State& state) {
    static const struct {
        double x[10];
        double T, V;
    } states[] = {{{0, 1}, 400.0, 0.0},
                  {{0, 0.9, 0.1}, 473.15, 60.0},
                  {{0.9, 0.1}, 773.15, 30.0},
                  {{0, 1}, 250.0, 40.0}};
    const auto& s = states[state.range(0)];
    double x[10];
    for (int i = 0; i < 10; i++) x[i] = s.x[i];
    const double V = s.V > 0 ? s.V : Volume_Lee(Volume_Redlich(2, x, s.T, 10.0), x, s.T, 10.0);
    const double first = Pressure_Redlich(x, s.T, V);
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Lee(first, x, s.T, V));
}
BENCHMARK(BM_Pressure_Lee_States)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// No pressure: CO2 at 250 K inside the model's loop, Arg the molar volume.
void BM_Pressure_Lee_Loop(benchmark::State& state) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 250.0, V = static_cast<double>(state.range(0));
    const double first = Pressure_Redlich(x, T, V);
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Lee(first, x, T, V));
}
BENCHMARK(BM_Pressure_Lee_Loop)->Arg(150)->Unit(benchmark::kMicrosecond);

// The volume of a slot as the bulk program's dispatcher finds it, Arg the
// case: the vapour slot of CO2 at 400 K and 10 or 3.85 MPa; the liquid slot
// of CO2 0.9999/CH4 0.0001 at 273.15 K and 3.887 MPa.
void BM_Volume_Lee_Slot(benchmark::State& state) {
    static const struct {
        double x[10];
        double T, P;
        int what;
    } states[] = {{{0, 1}, 400.0, 10.0, 2}, {{0, 1}, 400.0, 3.85, 2},
                  {{0, 0.9999, 0.0001}, 273.15, 3.887, 0}};
    const auto& s = states[state.range(0)];
    double x[10];
    for (int i = 0; i < 10; i++) x[i] = s.x[i];
    for (auto _ : state) benchmark::DoNotOptimize(Slot_Volume(s.what, x, s.T, s.P));
}
BENCHMARK(BM_Volume_Lee_Slot)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Fugacity coefficients of a four-gas vapour at 500 K and 20 MPa.
void BM_Fugacity_Lee(benchmark::State& state) {
    double x[10] = {0.2, 0.4, 0.3, 0.1, 0, 0, 0, 0, 0, 0};
    const double V = Volume_Lee(Volume_Redlich(2, x, 500.0, 20.0), x, 500.0, 20.0);
    for (auto _ : state) Fugacity_Lee(1, x, 500.0, 20.0, V);
}
BENCHMARK(BM_Fugacity_Lee)->Unit(benchmark::kMicrosecond);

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
