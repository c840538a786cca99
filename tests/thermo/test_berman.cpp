/*
 * Checks the molar volume of minerals, looked up by a numeric code and computed from a volume at
 * 298.15 K and 1 bar times a polynomial in the distance from that state. Callers give kelvin and
 * MPa, while the coefficients are per bar. An unknown code or a state that is not positive gives
 * zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "thermo/berman.h"

namespace {

TEST(BermanVolume, ReferenceStateGivesTenTimesV0ForEveryCode) {
    // The codes have gaps: each must find its own row.
    struct Case {
        int code;
        // 1 J/bar is 10 cm3/mol, hence the factor of ten: calcite's 3.69 becomes 36.9.
        double V0;  // J/bar
    };
    const Case cases[] = {
        {1, 10.083}, {4, 11.511}, {5, 5.147},  {6, 10.075}, {7, 26.56},
        {11, 3.69},  {15, 23.311}, {16, 2.558}, {20, 6.62},  {21, 6.432},
        {22, 3.131}, {23, 3.133}, {25, 4.63},  {26, 3.296}, {27, 4.366},
        {29, 12.538}, {32, 6.034}, {34, 4.412}, {37, 2.803}, {45, 1.125},
        {47, 10.869}, {51, 11.316}, {55, 1.882}, {56, 4.983}, {57, 5.565},
        {58, 3.977}, {60, 27.268},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Volume_Berman(c.code, 298.15, 0.1), 10 * c.V0, 1e-12)
            << "code " << c.code;
    }
    EXPECT_NEAR(Volume_Berman(11, 298.15, 0.1), 36.9, 1e-12);  // calcite
}

TEST(BermanVolume, PressureAndTemperatureTermsTakeTheirOwnCoefficients) {
    struct Case {
        int code;
        double TK, PMPa, expected;
    };
    // The pressure terms use bars above 1 bar: 200 MPa is 2000 bar and gives 1999, 50 MPa gives
    // 499. The temperature terms use kelvins above 298.15, so 673.15 gives 375. Rows at a
    // reference value switch one pair of terms off, which shows up swapped coefficients.
    const Case cases[] = {
        // calcite, 475 K above the reference and 2000 bar: no p2 term
        {11, 773.15, 200.0,
         36.9 * (1 - 1.4e-06 * 1999 + 8.907e-06 * 475 + 2.27402e-08 * 475.0 * 475.0)},
        // albite at the reference temperature: both pressure terms
        {1, 298.15, 200.0, 100.83 * (1 - 1.945e-06 * 1999 + 4.861e-12 * 1999.0 * 1999.0)},
        // kyanite at 1 bar: no t2 term
        {34, 773.15, 0.1, 44.12 * (1 + 2.3973e-05 * 475)},
        // tremolite: all four terms
        {60, 673.15, 50.0,
         272.68 * (1 - 1.392e-06 * 499 + 3.481e-12 * 499.0 * 499.0 + 2.4374e-05 * 375 +
                   9.8338e-09 * 375.0 * 375.0)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Volume_Berman(c.code, c.TK, c.PMPa), c.expected, 1e-12 * c.expected)
            << "code " << c.code;
    }
}

TEST(BermanVolume, StatesThatAreNotPositiveGiveZero) {
    const double nan = std::nan("");
    // NaN needs its own rows: a test such as x <= 0 is false for it and would let it through.
    const double states[][2] = {{298.15, 0.0}, {298.15, -1.0}, {0.0, 0.1},
                                {-10.0, 0.1},  {nan, 0.1},     {298.15, nan}};
    for (const auto& s : states) {
        EXPECT_EQ(Volume_Berman(11, s[0], s[1]), 0.0) << s[0] << " " << s[1];
    }
}

TEST(BermanVolume, CodeWithoutRowGivesZero) {
    // Covers codes below the first row, in gaps between rows (2, 3, 53), just past 60, and far
    // outside.
    for (int code : {0, 2, 3, 53, 61, -1, 1000}) {
        EXPECT_EQ(Volume_Berman(code, 298.15, 0.1), 0.0) << "code " << code;
    }
}

}  // namespace
