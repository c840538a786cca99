// Answer scripts that random runs once found failing, kept as they are: each
// must now pass every check of the random runs, and end within 5 s of CPU
// time in the Release build (three times that under the sanitizers).
#include <string>
#include <vector>

#include "fuzz_harness.h"

namespace {

struct Found {
    const char* program;
    const char* answers;
    const char* what;
    int status = 0;  // 1: the script ends where a value is asked again; 2: write error
};

// Scripts marked 1 below whose bubble/dew point ends on no two-phase point
// (the trivial solution, sums off 1, 5 or 11 K) now end where the
// homogenisation is asked again.
const Found Scripts[] = {
    // Holloway & Flowers from a bubble-point search that falls below 74.64 K:
    // "Vm (cc/mol) nan".
    {"zozu", "1 8 0.5 0.5 4 10 1 6 -100 n 50 z.txt", "Holloway below 74.64 K", 1},
    // The same with Bowers & Helgeson, a gas mixture without H2O.
    {"zozu",
     "2 n y y y n y n n n n n n n n 0.41167677533962854 0.28191330570685408 "
     "0.26109969508088626 0.04531022387263129 4 32.8664 1 7 -88.1413 n z.txt",
     "Bowers & Helgeson below 74.64 K", 1},
    // Duan et al. (1992): a subnormal volume of the liquid-like phase gave a
    // density of inf. (Th -65 C now finds no homogenisation point and is
    // asked again.)
    {"zozu", "1 8 0.85 0.15 3 -65 2 8 n -55 n n n 50 z.txt", "Duan et al. (1992) subnormal volume", 1},
    // Duan et al. (1992) aqueous volume at 12175 MPa, where no root exists:
    // fifty searches of 3000 steps, 5 s.
    {"zozu",
     "1 8 0.26779177741670618 0.73220822258329388 2 17.0818 2 8 n n 71.7611 z.txt",
     "Duan et al. (1992) aqueous volume without a root"},
    // The bubble/dew-point search without convergence: "Th (K) -nan"; now
    // no homogenisation point, and the pressure is asked again.
    {"zozu", "1 7 0.5 0.5 4 5 2 4 20", "bubble/dew point without convergence", 1},
    // This script and the subnormal-volume one above as first found: the
    // file name the first ends on is refused where a value is asked again;
    // the second now completes.
    {"zozu", "1 7 0.5 0.5 4 5 2 4 20 z.txt", "bubble/dew point without convergence, as found", 1},
    {"zozu", "1 8 0.85 0.15 3 -65 2 8 n 50 z.txt", "Duan et al. (1992) subnormal volume, as found",
     1},
    // Ice melting above 0 C: 9 to 12 s in the ice-melting solver; now
    // refused and asked again.
    {"zozu", "1 2 2 8 1 5 -5 2 1 100 2 z.txt", "Tm(ice) above 0 C"},
    // Ice melting below the eutectic: 9.5 s in the ice-melting solver.
    {"zozu", "1 4 3 -42.4104 3 4 1 -44.7823 43.6838", "Tm(ice) below the eutectic", 1},
    // Write errors ended both programs with status 0.
    {"zozu", "1 1 1 100 2 /dev/full", "zozu result on a full device", 2},
    {"DORVAC", "3 1 0 0 0 0 1 18.5 1 y 0 20 300 10 /dev/full", "DORVAC result on a full device", 2},
    // A homogenisation pressure of 1e308 MPa: "Pressure = 1e+308 MPa, inf bar"
    // in the bubble/dew-point result; now refused.
    {"zozu",
     "2 n n n n n n y y n n n n n n 0.57529578490204858 0.42470421509795148 4 1e308 5 1 10 "
     "8.64121 n z.txt",
     "homogenisation pressure of 1e308 MPa", 1},
    // Lee & Kesler fugacities that overflow in a bubble-point search near
    // 5 K: "x(N2) 0.885179 (f = inf MPa)"; then no result; now the model has
    // no volume at 5 K, the solver stops at its first step and the answers,
    // as found, run out on a later question.
    {"zozu",
     "2 y n n y n n n n y n n n y n 0.88517936872408176 0.11482063127591821 4 18.1344 2 4 "
     "78.291 n 1 2 1 n 50 z.txt",
     "fugacity that is not finite", 1},
    // 2^31 - 1 steps: the loop counter overflowed; now refused.
    {"DORVAC", "3 1 0 0 0 0 1 18.5 1 y 0 20 300 2147483647 10 d.txt", "2^31 - 1 steps"},
};

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> t;
    std::size_t p = 0;
    while ((p = text.find_first_not_of(' ', p)) != std::string::npos) {
        const std::size_t e = text.find(' ', p);
        t.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
        p = e;
    }
    return t;
}

TEST(FoundScripts, PassEveryCheckWithinFiveSeconds) {
    const double bound = fuzz::Sanitized ? 15.0 : 5.0;
    for (const Found& f : Scripts) {
        // Every check of the random runs, the completeness of the file too.
        const fuzz::Checker check = fuzz::Checker_Of(f.program);
        const std::vector<std::string> answers = Tokens(f.answers);
        const fuzz::Run r = fuzz::Run_Program(f.program, answers);
        EXPECT_EQ(check.Family(r, answers), "") << f.what << "\n  " << f.answers;
        EXPECT_LT(r.cpu, bound) << f.what << "\n  " << f.answers;
        EXPECT_EQ(r.status, f.status) << f.what;
        // A run that ends early leaves no file; a whole run leaves its
        // result under the name given, no temporary beside it.
        for (const auto& file : r.files) {
            EXPECT_EQ(r.status, 0) << f.what << ": left " << file.first;
            EXPECT_EQ(file.first.find(".tmp"), std::string::npos) << f.what << ": left " << file.first;
        }
    }
}

}  // namespace
