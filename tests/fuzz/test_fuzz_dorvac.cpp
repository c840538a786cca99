// Random whole runs of DORVAC: the generator follows the dialogue (how the
// composition is given, the composition, molar volume or density, the model
// menu that the composition selects, the host mineral, the temperature range
// and steps, the file) with answers mostly from each prompt's range, and
// mixes in hostile tokens.
#include <string>
#include <vector>

#include "fuzz_harness.h"

namespace {

using fuzz::Script;

// The model codes of each menu, in the order of its items.
const std::vector<int> Water_Ions = {26, 10, 68, 1, 9};
const std::vector<int> Water = {48, 34, 30, 36, 10, 26, 68, 7, 60, 17, 1, 9, 18};
const std::vector<int> Single[9] = {
    {48, 12, 55, 54, 39, 43, 2, 30, 36, 10, 7, 60, 17, 18, 56},  // CO2
    {48, 12, 55, 39, 43, 30, 3, 36, 10, 7, 53, 17, 18},          // CH4
    {48, 12, 55, 39, 43, 30, 4, 33, 10, 18},                      // N2
    {48, 12, 55, 39, 43, 30, 10, 22},                             // C2H6
    {48, 12, 55, 39, 43, 30, 10, 18},                             // H2S
    {48, 12, 55, 39, 43, 30, 25, 10},                             // NH3
    {48, 55, 39, 43, 30, 10, 7, 18},                              // H2
    {48, 55, 39, 43, 30, 10, 7, 18},                              // O2
    {48, 55, 39, 43, 30, 10, 24, 7, 18}};                         // CO
const std::vector<int> Water_CO2_Ions = {10, 1};
const std::vector<int> Water_CO2 = {48, 30, 36, 10, 60, 17, 18, 1};
const std::vector<int> Water_CO2_CH4_Ions = {10};
const std::vector<int> Water_CO2_CH4 = {48, 30, 36, 10, 17, 18};
const std::vector<int> Other_Ions = {10};
const std::vector<int> Other = {48, 12, 55, 39, 43, 30, 10, 18};

// The menu that DORVAC shows for a composition (zero and non-zero entries
// are all that count, and a single gas of fraction 1).
const std::vector<int>& Menu(const double* ygas, bool cation) {
    auto absent = [&](int from) {
        for (int k = from; k < 10; ++k)
            if (ygas[k] != 0.0) return false;
        return true;
    };
    if (ygas[0] > 0.0 && absent(1)) return cation ? Water_Ions : Water;
    int nonzero = 0, which = 0;
    for (int k = 0; k < 10; ++k)
        if (ygas[k] != 0.0) nonzero++, which = k;
    if (nonzero == 1 && which >= 1 && !cation) return Single[which - 1];
    if (absent(2)) return cation ? Water_CO2_Ions : Water_CO2;
    if (absent(3)) return cation ? Water_CO2_CH4_Ions : Water_CO2_CH4;
    return cation ? Other_Ions : Other;
}

// Mineral groups 2 to 9 and their sizes; 0 none, 1 quartz, 10 and 11 one
// mineral each.
const int Group_Size[12] = {0, 0, 3, 2, 3, 3, 3, 5, 2, 4, 0, 0};

std::vector<std::string> Generate(std::uint64_t seed) {
    Script s(seed, 0.04);
    fuzz::Rng& rng = s.rng;
    double ygas[10] = {0};
    bool cation = false;

    const int select = s.Item(1, 3);
    double molal[4] = {0};
    if (select != 1) {
        const int unit = s.Item(1, 2);
        const int salts = rng.Int(0, 4);
        for (int k = 0; k < 4; ++k) {
            const bool has = rng.Chance(salts / 4.0);
            molal[k] = has ? (unit == 1 ? rng.Uniform(0.0, 6.0) : rng.Uniform(0.0, 30.0)) : 0.0;
            s.Answer(molal[k]);
            if (molal[k] > 0.0) cation = true;
        }
        if (select == 3 && !cation && rng.Chance(0.5)) cation = false;
    }
    if (select != 3) {
        const double p = rng.Uniform(0.1, 0.6);
        const bool water = rng.Chance(0.5);
        for (int k = 0; k < 10; ++k) {
            const bool has = (k == 0) ? water : rng.Chance(k <= 3 ? p : p / 3);
            ygas[k] = has ? rng.Uniform(0.01, 1.0) : 0.0;
        }
        if (rng.Chance(0.1)) {  // exactly one gas
            for (double& y : ygas) y = 0.0;
            ygas[rng.Int(0, 9)] = 1.0;
        }
        for (double y : ygas) s.Answer(y == 0.0 ? std::string("0") : fuzz::Num(y));
        if (select == 2) cation = cation && ygas[0] > 0.0;
    } else {
        ygas[0] = 1.0;
    }
    if (select == 1) {
        cation = false;
        for (int k = 0; k < 4; ++k) {
            const double y = rng.Chance(0.2) ? rng.Uniform(0.001, 0.1) : 0.0;
            if (y > 0.0) cation = true;
            s.Answer(y == 0.0 ? std::string("0") : fuzz::Num(y));
        }
        // A single gas of fraction 1 with ions is normalised below 1.
    }

    // Molar volume or density.
    if (rng.Chance(0.6)) {
        s.Answer("1");
        s.Answer(rng.Chance(0.8) ? rng.Uniform(17.0, 200.0) : rng.Uniform(1.0, 5000.0));
    } else {
        s.Answer("2");
        s.Answer(rng.Chance(0.8) ? rng.Uniform(0.05, 1.3) : rng.Uniform(1e-4, 5.0));
    }

    // Model, its details and the confirmation; now and then declined first.
    const std::vector<int>& menu = Menu(ygas, cation);
    bool host = true;
    for (int round = rng.Chance(0.1) ? 2 : 1; round > 0; --round) {
        const int item = rng.Int(1, static_cast<int>(menu.size()));
        const int code = menu[static_cast<std::size_t>(item - 1)];
        if (rng.Chance(0.2) && code > static_cast<int>(menu.size()))
            s.Answer(std::to_string(code));
        else if (rng.Chance(0.03))
            s.Answer(std::to_string(rng.Int(-2, 70)));
        else
            s.Answer(std::to_string(item));
        if (code == 9 || code == 68) s.Answer(rng.Uniform(50.0, 700.0));
        s.Answer(round > 1 ? "n" : "y");
        if (round == 1 && code == 9) host = false;  // Bodnar & Vityk: no host
    }

    // Host mineral and reference point.
    if (host) {
        const int group = rng.Chance(0.3) ? s.Item(0, 0) : s.Item(0, 11);
        if (Group_Size[group] > 0)
            s.Answer(std::to_string(rng.Chance(0.05) ? rng.Int(-1, 9) : rng.Int(1, Group_Size[group])));
        if (group > 0) {
            const int ref = s.Item(1, 2);
            if (ref == 2) {
                s.Answer(rng.Uniform(0.0, 600.0));
                s.Answer(rng.Uniform(1.0, 5000.0));
            }
        }
    }

    // Temperature range, steps and file.
    {
        const double lo = rng.Chance(0.8) ? rng.Uniform(-50.0, 500.0) : rng.Uniform(-300.0, 1500.0);
        s.Answer(lo);
        s.Answer(lo + rng.Uniform(1.0, 800.0));
        const double u = rng.Uniform(0.0, 1.0);
        const int steps = u < 0.6 ? rng.Int(1, 50) : u < 0.95 ? rng.Int(50, 300) : 1000;
        s.Answer(std::to_string(steps));
        s.File_Name("dorvac_result.txt");
    }
    return s.Finish();
}

class FuzzDorvac : public testing::TestWithParam<int> {};

TEST_P(FuzzDorvac, RandomScriptsEndSoundly) {
    const fuzz::Checker check = fuzz::Checker_Of("DORVAC");
    fuzz::Run_Shard("DORVAC", GetParam(), fuzz::Total_Runs(3000, 1500), Generate, check);
}

INSTANTIATE_TEST_SUITE_P(Shards, FuzzDorvac, testing::Range(0, fuzz::Shards));

}  // namespace
