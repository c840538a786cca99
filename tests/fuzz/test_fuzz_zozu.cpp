// Random whole runs of zozu: the generator follows the dialogue (component
// definition, composition, density or homogenisation of the non-aqueous
// phase, aqueous model and salinity, the model at 20 C, the bulk, the file)
// with answers mostly from each prompt's range, and mixes in hostile tokens.
#include <string>
#include <vector>

#include "fuzz_harness.h"

namespace {

using fuzz::Script;

// Homogenisation temperatures (C) along each pure gas's saturation curve,
// CO2 .. CO; the runs also go beyond both ends.
const double Curve_T[10][2] = {{0, 0},         {-56.6, 31.0},   {-182.5, -82.6}, {-210.0, -146.9},
                               {-182.8, 32.2}, {-85.6, 100.4},  {-77.8, 132.5},  {-259.4, -240.2},
                               {-218.8, -118.6}, {-205.0, -140.2}};
const double Curve_P[10][2] = {{0, 0},          {0.51795, 7.3773}, {0.011696, 4.5922},
                               {0.01253, 3.3978}, {1e-6, 4.8718},  {0.0227, 8.94},
                               {0.00612, 11.28}, {0.007042, 1.293}, {0.0001463, 5.043},
                               {0.0154, 3.499}};
const double Molar_Mass[10] = {18.0, 44.0, 16.0, 28.0, 30.0, 34.0, 17.0, 2.0, 32.0, 28.0};

// Fractions of the included gases that sum to 1 within the dialogue's 1e-6.
std::vector<double> Fractions(fuzz::Rng& rng, int n) {
    std::vector<double> w(static_cast<std::size_t>(n));
    double s = 0.0;
    for (double& x : w) s += x = rng.Chance(0.1) ? 1e-4 : rng.Uniform(0.01, 1.0);
    for (double& x : w) x /= s;
    return w;
}

// The restart question of the bubble/dew-point and liquid-vapour solvers:
// mostly n; now and then a restart from new start values. A spare n at a
// number prompt is refused and costs nothing.
void Solver_Question(Script& s, const std::vector<int>& gases, bool liquid_vapour,
                     bool pressure) {
    if (s.rng.Chance(0.06)) {
        s.Plain("y");
        const std::vector<double> w = Fractions(s.rng, static_cast<int>(gases.size()));
        for (double x : w) s.Plain(fuzz::Exact(x));
        if (liquid_vapour) s.Answer(s.rng.Uniform(0.0, 1.0));
        if (pressure)
            s.Answer(s.rng.Uniform(0.1, 30.0));
        else
            s.Answer(s.rng.Uniform(-150.0, 100.0));
        s.Answer(s.rng.Pick(std::vector<std::string>{"1e-12", "1e-8", "1e-3", "0.5"}));
    }
    s.Plain("n");
}

std::vector<std::string> Generate(std::uint64_t seed) {
    Script s(seed, 0.04);
    fuzz::Rng& rng = s.rng;
    int gas[10] = {0}, salt[5] = {0};

    // Component definition: a predefined system, or each component by y/n
    // (also after "changed my mind").
    bool manual = true;
    if (rng.Chance(0.5)) {
        s.Answer("1");
        const int def = s.Item(1, 10);
        static const int sys[9][4] = {{1, 0, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, 0},
                                      {1, 1, 0, 1}, {1, 0, 1, 0}, {1, 0, 1, 1},
                                      {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
        if (def <= 9) {
            manual = false;
            gas[0] = sys[def - 1][0];
            gas[1] = sys[def - 1][1];
            gas[2] = sys[def - 1][2];
            salt[0] = sys[def - 1][3];
        }
    } else {
        s.Answer("2");
    }
    if (manual) {
        const bool water = rng.Chance(0.65);
        const double p = rng.Uniform(0.1, 0.45);
        for (int i = 0; i < 10; i++) gas[i] = (i == 0) ? water : rng.Chance(p);
        for (int j = 0; j < 5; j++) salt[j] = water && rng.Chance(0.3);
        for (int i = 0; i < 10; i++) s.Answer(gas[i] ? "y" : "n");
        for (int j = 0; j < 5; j++) s.Answer(salt[j] ? "y" : "n");
    }

    std::vector<int> others;
    for (int i = 1; i < 10; i++)
        if (gas[i]) others.push_back(i);
    int sumsalt = 0;
    for (int j = 0; j < 5; j++) sumsalt += salt[j];

    // Composition of the non-aqueous phase.
    int pure = others.size() == 1 ? others[0] : 0;
    if (others.size() >= 2) {
        std::vector<double> w = Fractions(rng, static_cast<int>(others.size()));
        if (rng.Chance(0.05)) {  // a sum that is refused, then a good one
            for (std::size_t k = 0; k < others.size(); ++k) s.Answer(0.7);
        }
        if (rng.Chance(0.05)) {  // one gas at 1, the rest 0: a pure gas
            const std::size_t k = static_cast<std::size_t>(rng.Int(0, static_cast<int>(w.size()) - 1));
            for (std::size_t q = 0; q < w.size(); ++q) w[q] = (q == k) ? 1.0 : 0.0;
            pure = others[k];
        }
        for (double x : w) s.Plain(fuzz::Exact(x));
    }

    // Density or homogenisation of the non-aqueous phase.
    int source = 0;
    bool mixture_solver = false;
    if (!others.empty()) {
        source = s.Item(1, 4);
        double M = 0.0;
        for (int i : others) M += Molar_Mass[i] / static_cast<double>(others.size());
        switch (source) {
            case 1: s.Answer(rng.Uniform(0.01, 1.3)); break;
            case 2: s.Answer(rng.Chance(0.8) ? rng.Uniform(M / 1.3, M / 0.01) : rng.Uniform(1, 30)); break;
            case 3:
                if (pure && rng.Chance(0.8))
                    s.Answer(rng.Uniform(Curve_T[pure][0] - 5, Curve_T[pure][1] + 5));
                else
                    s.Answer(rng.Uniform(-200.0, 150.0));
                break;
            case 4:
                if (pure && rng.Chance(0.8))
                    s.Answer(rng.Uniform(Curve_P[pure][0], Curve_P[pure][1] * 1.1));
                else
                    s.Answer(rng.Uniform(0.05, 60.0));
                break;
        }
        if (source <= 2)
            s.Item(1, 2);
        else
            s.Item(1, 3);
        if (!pure) {
            static const std::vector<std::string> codes = {"12", "17", "18", "30", "39",
                                                           "43", "48", "55", "63", "0", "11"};
            if (rng.Chance(0.15))
                s.Answer(rng.Pick(codes));
            else
                s.Answer(std::to_string(rng.Int(1, 10)));
            if (source == 4) s.Answer(rng.Uniform(-150.0, 100.0));
            mixture_solver = source >= 3;
            if (mixture_solver) Solver_Question(s, others, false, source == 3);
        }
    }

    // Aqueous model and salinity.
    int system = others.empty() ? 0 : 3;
    if (!gas[0]) system = -1;
    if (gas[0] && sumsalt > 0) {
        if (others.empty()) {
            system = s.Item(1, 2);
        } else {
            system = 4;
        }
        if (system == 1) s.Item(1, 7);
        if (system == 2 || system == 4) s.Item(1, 9);
        const int form = s.Item(1, 4);
        switch (form) {
            case 1:
                s.Answer(rng.Chance(0.85) ? rng.Uniform(-30.0, 0.0) : rng.Uniform(-80.0, 10.0));
                if (sumsalt > 1) {
                    std::vector<double> w = Fractions(rng, sumsalt);
                    for (double x : w) s.Answer(100.0 * x);
                }
                break;
            case 2:
                for (int k = 0; k < sumsalt; k++) s.Answer(rng.Uniform(0.0, 6.0));
                break;
            case 3:
                for (int k = 0; k < sumsalt; k++) s.Answer(rng.Uniform(0.0, 30.0));
                break;
            case 4:
                for (int k = 0; k < sumsalt; k++) s.Answer(rng.Uniform(0.0, 0.1 / sumsalt));
                break;
        }
    }

    // Phases at 20 C: a split of a gas mixture asks the liquid-vapour
    // solver's question; water with salts alone its volumetric model.
    if (others.size() >= 2 && !pure) Solver_Question(s, others, true, true);
    if (system == 1 || system == 2) s.Item(1, 4);

    // Bulk.
    if (system >= 0 && system <= 2) {
        const int way = s.Item(1, 2);
        if (way == 1) {
            s.Answer(system == 0 ? rng.Uniform(0.01, 380.0) : rng.Uniform(50.0, 700.0));
            s.Item(1, 3);
        } else {
            s.Answer(rng.Uniform(0.5, 99.5));
        }
    } else if (system >= 3) {
        s.Answer(rng.Uniform(0.5, 99.5));
    }
    (void)mixture_solver;
    s.File_Name("zozu_result.txt");
    return s.Finish();
}

class FuzzZozu : public testing::TestWithParam<int> {};

TEST_P(FuzzZozu, RandomScriptsEndSoundly) {
    const fuzz::Checker check = fuzz::Checker_Of("zozu");
    fuzz::Run_Shard("zozu", GetParam(), fuzz::Total_Runs(3000, 1500), Generate, check);
}

INSTANTIATE_TEST_SUITE_P(Shards, FuzzZozu, testing::Range(0, fuzz::Shards));

}  // namespace
