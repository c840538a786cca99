// The worked examples of README.md: each answers file shown there, run
// through the built program, gives the console lines and the result file
// lines shown after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/program_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path Readme = fs::path(__FILE__).parent_path().parent_path().parent_path() / "README.md";

// The fenced block after the marker "<!-- example: <name> -->", with the
// README's UTF-8 degree sign turned back into the programs' byte 0xB0.
std::string Example(const std::string& readme, const std::string& name) {
    const std::string marker = "<!-- example: " + name + " -->\n```\n";
    const std::size_t at = readme.find(marker);
    if (at == std::string::npos) return "<no example " + name + ">";
    const std::size_t from = at + marker.size();
    const std::size_t to = readme.find("\n```", from);
    std::string block = readme.substr(from, to - from);
    for (std::size_t p; (p = block.find("\xC2\xB0")) != std::string::npos;)
        block.replace(p, 2, "\xB0");
    return block;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ReadmeExample : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/readme_example_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        readme_ = Slurp(Readme);
        ASSERT_FALSE(readme_.empty()) << Readme;
    }
    void TearDown() override { fs::remove_all(dir_); }

    Program_Run Run(const std::string& program, const std::string& answers) {
        return Run_Program(program, dir_, answers + "\n");
    }
    fs::path dir_;
    std::string readme_;
};

TEST_F(ReadmeExample, ZozuSalinityFromIceMelting) {
    const Program_Run r = Run("zozu", Example(readme_, "zozu answers"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(readme_, "\"Mass% NaCl = 7.86463\""));
    EXPECT_TRUE(Has(r.out, "\n\tMass% NaCl = 7.86463\n"));
    // Three empty lines, then the lines shown.
    const std::string shown = "\n\n\n" + Example(readme_, "zozu salt.txt") + "\n";
    const std::string file = r.File("salt.txt");
    EXPECT_EQ(file.substr(0, shown.size()), shown);
    EXPECT_TRUE(Has(file, "\nNaCl\t\t1.460572\t7.864625\n"));
}

TEST_F(ReadmeExample, DorvacIsochoreInQuartz) {
    const Program_Run r = Run("DORVAC", Example(readme_, "DORVAC answers"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\n" + Example(readme_, "DORVAC console") + "\n" +
                               std::string(74, '_') + "\nEnd of program"));
    // The file's last row ends with a line end, as the block's does.
    EXPECT_EQ(r.File("quartz.txt"), Example(readme_, "DORVAC quartz.txt") + "\n");
}

// The y/n question reads one character: "yes" answers y and leaves "es" for
// the mineral menu, which refuses it with the line the README shows and asks
// again; the run then ends as the example does.
TEST_F(ReadmeExample, YesLeavesEsForTheNextQuestion) {
    std::string answers = Example(readme_, "DORVAC answers");
    const std::size_t at = answers.find("\n1 y\n");
    ASSERT_NE(at, std::string::npos);
    answers.replace(at, 5, "\n1 yes\n");
    const std::string refusal = "\tERROR: \"es\" is not an integer";
    EXPECT_TRUE(Has(readme_, "\n" + refusal + "\n"));
    const Program_Run r = Run("DORVAC", answers);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\n" + refusal + "\n"));
    // The file's last row ends with a line end, as the block's does.
    EXPECT_EQ(r.File("quartz.txt"), Example(readme_, "DORVAC quartz.txt") + "\n");
}

// A comma locale in the environment changes nothing of either example: the
// programs read and write numbers with the decimal point whatever the
// user's locale (they never take it from the environment).
TEST_F(ReadmeExample, CommaLocaleInTheEnvironmentChangesNothing) {
    const std::string locales = (dir_ / "locales").string();
    const std::string build = "mkdir -p '" + locales + "' && localedef -i de_DE -f UTF-8 '" +
                              locales + "/de_DE.UTF-8' > /dev/null 2>&1";
    if (std::system(build.c_str()) != 0) GTEST_SKIP() << "no comma locale can be built here";
    const struct {
        const char* program;
        const char* answers;
        const char* file;
    } examples[] = {{"zozu", "zozu answers", "salt.txt"},
                    {"DORVAC", "DORVAC answers", "quartz.txt"}};
    for (const auto& e : examples) {
        const Program_Run plain = Run(e.program, Example(readme_, e.answers));
        const std::string plain_file = plain.File(e.file);
        setenv("LOCPATH", locales.c_str(), 1);
        for (const char* var : {"LC_ALL", "LANG", "LC_NUMERIC"}) setenv(var, "de_DE.UTF-8", 1);
        const Program_Run comma = Run(e.program, Example(readme_, e.answers));
        for (const char* var : {"LOCPATH", "LC_ALL", "LANG", "LC_NUMERIC"}) unsetenv(var);
        EXPECT_EQ(comma.status, 0) << e.program;
        EXPECT_EQ(comma.out, plain.out) << e.program;
        EXPECT_EQ(comma.err, plain.err) << e.program;
        EXPECT_EQ(comma.File(e.file), plain_file) << e.program;
        EXPECT_TRUE(Has(plain_file, ".000000")) << e.program;
    }
}

// In zozu's component list "yes" answers three y/n questions: H2O y, CO2 e
// and CH4 s (both no); the fourth prompt meets the end of the input.
TEST_F(ReadmeExample, YesAnswersThreeComponentsInZozu) {
    EXPECT_TRUE(Has(readme_, "`yes` switches the first\ncomponent on and answers the next two"));
    const Program_Run r = Run("zozu", "2\nyes");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.out, "\n\tH2O\t\ty/n: \tCO2\t\ty/n: \tCH4\t\ty/n: \tN2\t\ty/n: "));
    EXPECT_FALSE(Has(r.out, "\tC2H6"));
}

}  // namespace
