// Configuring the project where the test tools are missing: the programs
// still configure, and one status line says what is left out and which
// Debian package would bring it. The missing tools are simulated: GoogleTest
// and Google Benchmark by CMake's switch that disables a find_package, clang++
// by a search path without it or a compiler that cannot link libFuzzer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../support/program_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path Source = fs::path(__FILE__).parent_path().parent_path().parent_path();

struct Case {
    const char* name;
    const char* options;
    const char* lines[3];  // status lines the configure must print
    bool tests;            // whether tests are listed afterwards
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }




const Case Cases[] = {
    {"NothingButTheCompiler",
     "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON",
     {"-- GoogleTest not found (Debian: libgtest-dev): tests are not built\n",
      "-- Google Benchmark not found (Debian: libbenchmark-dev): kestrane_bench is not built\n",
      nullptr},
     false},
    {"TestsWithoutOff", "-DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON",
     {"-- Google Benchmark not found (Debian: libbenchmark-dev): kestrane_bench is not built\n",
      nullptr, nullptr},
     false},
    {"ClangWithoutLibFuzzer", "-DKESTRANE_CLANGXX=/bin/false",
     {"-- GoogleTest found: tests are built\n",
      "-- clang++ cannot link -fsanitize=fuzzer (Debian: libclang-rt-14-dev or the "
      "libclang-rt-*-dev of this clang): the console fuzzer is not built\n",
      nullptr},
     true},
    {"NoClang",
     "-DCMAKE_CXX_COMPILER=/usr/bin/g++ -DCMAKE_MAKE_PROGRAM=/usr/bin/make "
     "'-DCMAKE_IGNORE_PATH=/usr/bin;/bin;/usr/local/bin;/usr/sbin;/sbin'",
     {"-- GoogleTest found: tests are built\n",
      "-- clang++ not found (Debian: clang and libclang-rt-14-dev): the console fuzzer is not "
      "built\n",
      nullptr},
     true},
};

class Configure : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/configure_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_P(Configure, SaysWhatIsLeftOut) {
    const Case& c = GetParam();
    const std::string command = "cd '" + dir_.string() + "' && cmake -S '" + Source.string() +
                                "' -B build -DCMAKE_BUILD_TYPE=Release " + c.options +
                                " > out.txt 2> err.txt && cd build && ctest -N > tests.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << Slurp(dir_ / "out.txt") << Slurp(dir_ / "err.txt");
    const std::string out = Slurp(dir_ / "out.txt");
    for (const char* line : c.lines) {
        if (line == nullptr) continue;
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
    }
    EXPECT_EQ(Slurp(dir_ / "err.txt"), "");
    const std::string tests = Slurp(dir_ / "build" / "tests.txt");
    EXPECT_EQ(tests.find("\nTotal Tests: 0\n") == std::string::npos, c.tests) << tests;
    EXPECT_TRUE(fs::exists(dir_ / "build" / "Makefile"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Configure, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
