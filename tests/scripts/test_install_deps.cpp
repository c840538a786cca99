// The install step of the quick start (build) and of the test command and CI
// (test), scripts/install-deps.sh, run with a PATH of stand-ins: stubs for
// cmake (of a given version), make, g++ and clang++ (present or not), for id
// (root or not), sudo and apt-get, which log how they were called. Nothing
// is installed: the real apt-get is not on that PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/program_run.h"

namespace fs = std::filesystem;

namespace {

// Three steps up from this source file is the project root. The path has to be absolute, because
// the command changes into the scratch directory before it runs the script.
const fs::path Script =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / "install-deps.sh";

// One run of the script: the machine it finds, then the exit status and the exact text it must
// leave in each stream and in the log.
struct Case {
    const char* name;
    const char* mode;     // the script's argument
    const char* tools;    // stubs present on the PATH among cmake, make, g++, clang++
    bool root;
    bool sudo;
    const char* apt;      // "" none, "installs", "nothing" (exits 0), "fails"
    const char* assume;   // KESTRANE_ASSUME_MISSING
    int status;
    const char* out;      // standard output, whole
    const char* err;      // standard error, whole
    const char* log;      // the calls of sudo and apt-get, whole
};

// GoogleTest finds this overload by argument lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A line of shell, used as the body of the cmake stub and also pasted into a single-quoted printf
// format in the apt-get stub, so it must hold no single quote, percent sign or backslash.
const std::string CmakeVersion = "echo \"cmake version 3.25.1\"\n";
// The bracketed word is the value of DEBIAN_FRONTEND that the apt-get stub saw, which proves that
// the setting reached it, through sudo as well.
const char* const Update = "apt-get update [noninteractive]\n";
const char* const InstallCmake =
    "apt-get install -y --no-install-recommends cmake [noninteractive]\n";

class InstallDeps : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The rows for test mode expect only the packages they name to be missing, so the others
        // must really be on this machine.
        if (!fs::exists("/usr/include/benchmark/benchmark.h") ||
            !fs::exists("/usr/include/gtest/gtest.h") ||
            !fs::exists("/usr/lib/llvm-14/lib/clang"))
            GTEST_SKIP() << "needs the GoogleTest and Google Benchmark headers and "
                            "libclang-rt-14-dev installed";
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/install_deps_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::create_directory(dir_ / "bin");
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, when dir_ is still empty.
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    void Stub(const std::string& name, const std::string& body) {
        const fs::path p = dir_ / "bin" / name;
        // The temporary stream closes at the end of this statement, so the stub is complete on
        // disk before it is made executable and run.
        std::ofstream(p) << "#!/bin/sh\n" << body;
        chmod(p.c_str(), 0755);
    }
    fs::path dir_;
};

TEST_P(InstallDeps, Branch) {
    const Case& c = GetParam();
    const std::string log = (dir_ / "log").string();
    // The PATH holds nothing but bin, and the sudo stub has to find env there to run "env
    // DEBIAN_FRONTEND=noninteractive apt-get ...".
    fs::create_symlink("/usr/bin/env", dir_ / "bin" / "env");
    // Blanks on both sides make the searches match whole words: " cmake " is not found in "
    // old-cmake make g++ ".
    const std::string tools = std::string(" ") + c.tools + " ";
    for (const std::string tool : {"make", "g++", "clang++"})
        if (tools.find(" " + tool + " ") != std::string::npos) Stub(tool, "exit 0\n");
    if (tools.find(" cmake ") != std::string::npos) Stub("cmake", CmakeVersion);
    if (tools.find(" old-cmake ") != std::string::npos)
        Stub("cmake", "echo 'cmake version 3.18.4'\n");
    Stub("id", c.root ? "echo 0\n" : "echo 1000\n");
    // Logs itself and then runs its arguments, so each apt-get call made through sudo leaves two
    // lines in the log.
    if (c.sudo) Stub("sudo", "echo \"sudo $*\" >> '" + log + "'\nexec \"$@\"\n");
    const std::string apt = c.apt;
    if (!apt.empty()) {
        // The call is logged before the stub can fail. With "fails" the update already exits with
        // 100, so the log ends after that one line.
        std::string body = "echo \"apt-get $* [$DEBIAN_FRONTEND]\" >> '" + log + "'\n";
        if (apt == "fails") body += "exit 100\n";
        // Any install call creates a working cmake stub, whatever packages were asked for, so the
        // script finds cmake when it looks again. chmod needs its full path because bin has none.
        if (apt == "installs")
            body += "if [ \"$1\" = install ]; then printf '#!/bin/sh\\n" + CmakeVersion +
                    "' > '" + (dir_ / "bin" / "cmake").string() + "'; /bin/chmod 755 '" +
                    (dir_ / "bin" / "cmake").string() + "'; fi\n";
        Stub("apt-get", body);
    }
    // env -i keeps the caller's variables, such as DEBIAN_FRONTEND, away from the script. The mode
    // is left unquoted on purpose of the empty case: "" then passes no argument at all instead of
    // an empty one.
    const std::string command = "cd '" + dir_.string() + "' && env -i PATH='" +
                                (dir_ / "bin").string() + "' KESTRANE_ASSUME_MISSING='" +
                                c.assume + "' /bin/bash '" + Script.string() +
                                "' " + c.mode + " > out.txt 2> err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    EXPECT_EQ(Slurp(dir_ / "out.txt"), c.out);
    EXPECT_EQ(Slurp(dir_ / "err.txt"), c.err);
    // Where neither sudo nor apt-get was called the log does not exist, and Slurp returns an empty
    // string for it, which matches the "" of those rows.
    EXPECT_EQ(Slurp(log), c.log);
}

// These strings must stand above Cases: the rows keep their c_str() pointers, and objects in one
// source file are initialised in order of definition.
const std::string Update_Install_Cmake = std::string(Update) + InstallCmake;
const std::string Sudo_Calls = std::string("sudo env DEBIAN_FRONTEND=noninteractive apt-get update\n") +
                               Update +
                               "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "
                               "--no-install-recommends cmake\n" +
                               InstallCmake;

// Status 2 goes with an empty log: the script stopped before calling apt-get. Status 3 means that
// apt-get failed or that a tool was still missing afterwards. HeaderAssumedMissing ends with 0
// although its stub installs nothing, since SetUp has made sure that the header is there.
const Case Cases[] = {
    {"AllPresent", "build", "cmake make g++", true, false, "installs", "", 0, "", "", ""},
    {"CmakeMissingAsRoot", "build", "make g++", true, false, "installs", "", 0,
     "install-deps.sh: installing cmake with apt-get\n", "", Update_Install_Cmake.c_str()},
    // The quick start leaves the test libraries alone.
    {"BuildIgnoresTestTools", "build", "cmake make g++", true, false, "installs",
     "libgtest-dev libbenchmark-dev clang libclang-rt-14-dev", 0, "", "", ""},
    {"HeaderAssumedMissing", "test", "cmake make g++ clang++", true, false, "nothing",
     "libgtest-dev", 0, "install-deps.sh: installing libgtest-dev with apt-get\n", "",
     "apt-get update [noninteractive]\n"
     "apt-get install -y --no-install-recommends libgtest-dev [noninteractive]\n"},
    // The test step brings clang and its libFuzzer runtime, which comes apart.
    {"TestBringsClangAndLibFuzzer", "test", "cmake make g++", true, false, "fails",
     "libclang-rt-14-dev", 3, "install-deps.sh: installing clang libclang-rt-14-dev with apt-get\n",
     "install-deps.sh: apt-get could not install clang libclang-rt-14-dev (see its messages "
     "above)\n",
     "apt-get update [noninteractive]\n"},
    {"NoArgumentIsTest", "", "cmake make g++ clang++", true, false, "nothing", "libbenchmark-dev",
     0, "install-deps.sh: installing libbenchmark-dev with apt-get\n", "",
     "apt-get update [noninteractive]\n"
     "apt-get install -y --no-install-recommends libbenchmark-dev [noninteractive]\n"},
    {"UnknownMode", "all", "cmake make g++", true, false, "installs", "", 2, "",
     "usage: bash scripts/install-deps.sh [build|test]\n", ""},
    {"CmakeTooOld", "build", "old-cmake make g++", true, false, "installs", "", 2, "",
     "install-deps.sh: cmake 3.18.4 is too old: 3.25 or later is needed (Debian 12 or later)\n",
     ""},
    {"StillMissingAfterInstall", "build", "make g++", true, false, "nothing", "", 3,
     "install-deps.sh: installing cmake with apt-get\n",
     "install-deps.sh: cmake still missing after apt-get install\n", Update_Install_Cmake.c_str()},
    {"AptGetFails", "build", "make g++", true, false, "fails", "", 3,
     "install-deps.sh: installing cmake with apt-get\n",
     "install-deps.sh: apt-get could not install cmake (see its messages above)\n", Update},
    {"NotRootWithSudo", "build", "make g++", false, true, "installs", "", 0,
     "install-deps.sh: installing cmake with apt-get\n", "", Sudo_Calls.c_str()},
    {"NotRootNoSudo", "build", "g++", false, false, "installs", "", 2, "",
     "install-deps.sh: cmake make missing; not root and no sudo: as root run apt-get install "
     "cmake make\n",
     ""},
    {"NoAptGet", "build", "make", true, false, "", "", 2, "",
     "install-deps.sh: cmake g++ missing and there is no apt-get here; install them with this "
     "system's package manager\n",
     ""},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, InstallDeps, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
