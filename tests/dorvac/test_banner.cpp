// Console banner of the isochore program: its reference block names the
// package and where it is described, with no publication or year.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../support/console_capture.h"
#include "dorvac/dorvac.h"

namespace {

TEST(DorvacBanner, ReferenceLineNamesThePackageAndItsReadme) {
    ConsoleScript console;
    dorvac::Stage_Banner();
    const std::string out = console.Output();
    const std::string tail =
        "\nCompressibility and expansion of host mineral are included"
        "\n\nReference:"
        "\n\n\tKESTRANE, a package of computer programs for fluid inclusion studies: see README.md"
        "\n\n" + std::string(74, '_');
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);

    // No year anywhere in the banner (the version 01/03 is not one).
    int run = 0, longest = 0;
    for (char c : out) {
        run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run > longest) longest = run;
    }
    EXPECT_LT(longest, 4);
}

}  // namespace
