// Duan et al. (1992) at the states where zozu spent seconds: the aqueous
// liquid at 20 C above the highest pressure of its liquid branch (a volume
// search without a root), one such search from each of zozu's 50 starts,
// and the pressure at a new temperature on every call (the mixing sums
// cannot be kept).
#include <benchmark/benchmark.h>

#include "eos/duan92.h"

namespace {

double aqueous[10] = {0.999, 0.0005, 0.0005, 0, 0, 0, 0, 0, 0, 0};

void BM_Volume_Duan92_NoRoot(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Volume_Duan92(19.9, aqueous, 293.15, 12175.0));
}
BENCHMARK(BM_Volume_Duan92_NoRoot)->Unit(benchmark::kMillisecond);

// zozu's aqueous search: starts 19.9, 19.8, ... down to 15 cm3/mol.
void BM_Duan92_AqueousSearch_NoRoot(benchmark::State& state) {
    for (auto _ : state) {
        double result = 0.0;
        for (double first = 19.9; first >= 15.0 && !(result > 10.0); first -= 0.1)
            result = Volume_Duan92(first, aqueous, 293.15, 12175.0);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Duan92_AqueousSearch_NoRoot)->Unit(benchmark::kMillisecond);

void BM_Volume_Duan92_Aqueous(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Volume_Duan92(18.9, aqueous, 293.15, 0.1));
}
BENCHMARK(BM_Volume_Duan92_Aqueous)->Unit(benchmark::kMicrosecond);

void BM_Pressure_Duan92_NewTemperature(benchmark::State& state) {
    double x[10] = {0.5, 0.3, 0.15, 0, 0, 0.05, 0, 0, 0, 0};
    double T = 573.15;
    for (auto _ : state) {
        T = (T == 573.15) ? 573.16 : 573.15;
        benchmark::DoNotOptimize(Pressure_Duan92(x, T, 80.0));
    }
}
BENCHMARK(BM_Pressure_Duan92_NewTemperature)->Unit(benchmark::kMicrosecond);

}  // namespace
