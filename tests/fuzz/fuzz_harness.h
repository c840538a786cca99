// Random whole runs of a built program: answer scripts from a generator that
// walks the dialogue with mostly sensible answers and mixes in hostile
// tokens, each script run in its own temporary folder, and the checks that
// every run must pass. A failing script is shrunk to the fewest answers that
// still fail the same way and printed with its seed.
//
// Environment, for a long run by hand (defaults in brackets):
//   KESTRANE_FUZZ_RUNS  runs per program over all shards [CI count]
//   KESTRANE_FUZZ_SEED  seed of the scripts [fixed]
//   KESTRANE_FUZZ_TRACE when set, one line per run: index, status, CPU time
//                       and the answers
//   KESTRANE_FUZZ_SLICE i/n: this process runs slice i (0 .. n-1) of each
//                       shard, so that n processes per shard share it
// e.g. KESTRANE_FUZZ_RUNS=100000 KESTRANE_FUZZ_SEED=7 ctest -R fuzz -j14
#pragma once

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"

extern char** environ;

namespace fuzz {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// Shards of each program: one CTest test each, so that ctest -j spreads them.
constexpr int Shards = 8;

inline long Env_Long(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return (end != v && n > 0) ? n : fallback;
}

// Runs per program over all shards: the CI count unless set by hand. Under
// the sanitizers a run costs several times as much, so CI runs fewer.
inline long Total_Runs(long release_count, long sanitized_count) {
    return Env_Long("KESTRANE_FUZZ_RUNS", Sanitized ? sanitized_count : release_count);
}
inline std::uint64_t Seed() {
    return static_cast<std::uint64_t>(Env_Long("KESTRANE_FUZZ_SEED", 20260101));
}

// ---------------------------------------------------------------- scripts

class Rng {
public:
    explicit Rng(std::uint64_t seed) : g_(seed) {}
    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(g_);
    }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
    template <class T>
    const T& Pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
    }

private:
    std::mt19937_64 g_;
};

inline std::string Num(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    return buf;
}
inline std::string Exact(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

// Tokens that no prompt expects, or numbers far outside any range.
inline const std::vector<std::string>& Hostile_Tokens() {
    static const std::vector<std::string> tokens = [] {
        std::vector<std::string> t = {
            "-1", "0", "-0", "-273.15", "-300", "1e300", "-1e300", "1e-300", "5e-324",
            "1e308", "-1e308", "nan", "-nan", "inf", "-inf", "NaN", "Infinity", "2147483647",
            "2147483648", "-2147483649", "4294967296", "99999999999999999999", "0x1p3",
            "1,5", "1e", "--1", "+", ".", "%s%n%x", "%999999d", "y", "n", "yes", "Y",
            "\x01\x02\x7f", "\xff\xfe\xb0", "\xb0" "C", "12abc", "1e-5", "100", "101",
            "1000000"};
        t.push_back(std::string(100000, '7'));
        t.push_back(std::string(100000, 'y'));
        t.push_back(std::string(100000, 'x'));
        return t;
    }();
    return tokens;
}

// File names beside the usual one: format characters, missing folders,
// names at and beyond the 24-character limit, a full device.
inline const std::vector<std::string>& Hostile_Names() {
    static const std::vector<std::string> names = {
        "/dev/full", "no_such_dir/r.txt", "a/b/c/d.txt", "%s%n%x.txt", "%999999d",
        "abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwxy", std::string(100000, 'f'),
        "\x01\xff.txt", "."};
    return names;
}

// An answers script under construction: the answers a dialogue expects,
// with hostile tokens mixed in at the rate `hostile`.
class Script {
public:
    Script(std::uint64_t seed, double hostile) : rng(seed), hostile_(hostile) {}
    Rng rng;

    // One answer; a hostile token may come before it (to be refused or taken
    // in its stead) or replace it.
    void Answer(const std::string& token) {
        if (rng.Chance(hostile_)) {
            tokens_.push_back(rng.Pick(Hostile_Tokens()));
            if (rng.Chance(0.3)) return;
        }
        tokens_.push_back(token);
    }
    void Answer(double x) { Answer(Num(x)); }
    // An answer given without hostile company (sums that must match).
    void Plain(const std::string& token) { tokens_.push_back(token); }
    void File_Name(const std::string& usual) {
        if (rng.Chance(0.08)) Plain(rng.Pick(Hostile_Names()));
        Plain(usual);
    }
    // A menu answer: an item from lo to hi, now and then after a number out
    // of range (which the menu refuses). Returns the item.
    int Item(int lo, int hi) {
        const int k = rng.Int(lo, hi);
        if (rng.Chance(0.03)) Plain(std::to_string(rng.Chance(0.5) ? lo - 1 - rng.Int(0, 3) : hi + 1 + rng.Int(0, 3)));
        Answer(std::to_string(k));
        return k;
    }
    // End of the input at a random place, or trailing junk, now and then.
    std::vector<std::string> Finish() {
        if (rng.Chance(0.12) && !tokens_.empty())
            tokens_.resize(static_cast<std::size_t>(
                rng.Int(0, static_cast<int>(tokens_.size()) - 1)));
        else if (rng.Chance(0.05))
            for (int k = rng.Int(1, 5); k > 0; --k) tokens_.push_back(rng.Pick(Hostile_Tokens()));
        return tokens_;
    }

private:
    double hostile_;
    std::vector<std::string> tokens_;
};

inline std::string Join(const std::vector<std::string>& tokens) {
    std::string s;
    for (const std::string& t : tokens) {
        s += t;
        s += '\n';
    }
    return s;
}

// What a script looks like in a failure report: long tokens abridged.
inline std::string Show(const std::vector<std::string>& tokens) {
    std::string s;
    for (const std::string& t : tokens) {
        if (!s.empty()) s += ' ';
        if (t.size() > 40)
            s += "<" + std::to_string(t.size()) + " x '" + t.substr(0, 1) + "'>";
        else
            for (unsigned char c : t) {
                if (c < 0x20 || c >= 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    s += buf;
                } else {
                    s += static_cast<char>(c);
                }
            }
    }
    return s;
}

// ---------------------------------------------------------------- runs

struct Run {
    std::string harness;  // what the harness itself could not do ("": nothing)
    int status = -1;   // exit status, or -1 for a signal or a stop
    int signal = 0;    // the signal that ended it (0: none)
    bool stopped = false;  // stopped by the harness after its wall-time bound
    double cpu = 0.0;  // user + system seconds of the program
    std::string out, err;
    std::map<std::string, std::string> files;  // every file the run left
};

inline std::string Slurp_File(const std::string& path) {
    std::string s;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[65536];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

inline void Remove_Tree(const std::string& path) {
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string p = path + "/" + name;
            struct stat st;
            if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                Remove_Tree(p);
            else
                unlink(p.c_str());
        }
        closedir(d);
    }
    rmdir(path.c_str());
}

// The CPU-time bound of one run: 10 s of the Release build; the sanitized
// build (RelWithDebInfo) runs these programs about 1.5 times slower, and is
// given three times the bound.
inline double Cpu_Bound() { return Sanitized ? 30.0 : 10.0; }

// Runs the program on the answers in a fresh folder of its own. The run is
// measured in CPU time, which other jobs on the machine hardly change; the
// wall clock only stops a run that has long outlived its bound.
inline Run Run_Program(const std::string& program, const std::vector<std::string>& answers) {
    Run run;
    // The folders live in the build tree: a harness stopped from outside
    // (a CTest timeout) leaves its last folder there, never in /tmp.
    const std::string parent = std::string(KESTRANE_BINARY_DIR) + "/fuzz_runs";
    mkdir(parent.c_str(), 0700);
    std::string tmpl = parent + "/run_XXXXXX";
    if (mkdtemp(&tmpl[0]) == nullptr) {
        run.harness = "mkdtemp failed";
        return run;
    }
    const std::string d = tmpl;
    {
        // A short answers file would be a different script: a failed write
        // is a failed run, never a run of fewer answers.
        std::FILE* f = std::fopen((d + "/.answers").c_str(), "wb");
        const std::string text = Join(answers);
        const bool written = f != nullptr &&
                             std::fwrite(text.data(), 1, text.size(), f) == text.size();
        const bool closed = f != nullptr && std::fclose(f) == 0;
        if (!written || !closed) {
            Remove_Tree(d);
            run.harness = "cannot write the answers";
            return run;
        }
    }
    const std::string binary = std::string(KESTRANE_BINARY_DIR) + "/" + program;

    // The environment of the child, with sanitizer reports on an exit status
    // of their own (ASan's default 1 is the status of an early end).
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0 &&
            std::strncmp(*e, "UBSAN_OPTIONS=", 14) != 0)
            env.push_back(*e);
    env.push_back("ASAN_OPTIONS=exitcode=86:abort_on_error=0:detect_leaks=1");
    env.push_back("UBSAN_OPTIONS=exitcode=86:print_stacktrace=1:halt_on_error=1");
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(&s[0]);
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        // No child: nothing to wait for or to stop (kill(-1) would signal
        // every process of the user).
        Remove_Tree(d);
        run.harness = std::string("fork failed: ") + std::strerror(errno);
        return run;
    }
    if (pid == 0) {
        if (chdir(d.c_str()) != 0) _exit(125);
        const int in = open(".answers", O_RDONLY);
        const int out = open(".console", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(".errors", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(125);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // A runaway writer ends on SIGXFSZ instead of filling the disk.
        rlimit fsize{64L << 20, 64L << 20};
        setrlimit(RLIMIT_FSIZE, &fsize);
        rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
        char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
        execve(binary.c_str(), argv, envp.data());
        _exit(126);
    }
    // A run stopped here counts as over the bound; at three times the bound
    // the machine would have to be loaded sixfold to stop a sound run.
    const double wall_bound = 3.0 * Cpu_Bound();
    int raw = 0;
    rusage usage{};
    auto nap = std::chrono::microseconds(50);
    for (;;) {
        const pid_t r = wait4(pid, &raw, WNOHANG, &usage);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            // The child cannot be waited for: stopped and counted as failed.
            kill(pid, SIGKILL);
            while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
            }
            run.harness = std::string("wait4 failed: ") + std::strerror(errno);
            break;
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (wall > wall_bound && !run.stopped) {
            kill(pid, SIGKILL);
            run.stopped = true;
        }
        std::this_thread::sleep_for(nap);
        if (nap < std::chrono::milliseconds(5)) nap *= 2;
    }
    run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) run.signal = WTERMSIG(raw);
    run.out = Slurp_File(d + "/.console");
    run.err = Slurp_File(d + "/.errors");
    if (DIR* dd = opendir(d.c_str())) {
        while (dirent* e = readdir(dd)) {
            const std::string name = e->d_name;
            if (name == "." || name == ".." || name == ".answers" || name == ".console" ||
                name == ".errors")
                continue;
            run.files[name] = Slurp_File(d + "/" + name);
        }
        closedir(dd);
    }
    Remove_Tree(d);
    return run;
}

// ---------------------------------------------------------------- checks

inline bool Is_Word_Char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// A nan or inf printed as a number ("nan", "-nan", "inf", "-inf", any case),
// not as part of a word. The console's echo of a refused token
// (ERROR: "<token>" is not a number) is no result and is left out, and so
// is the file name wherever it is shown. Returns
// the line that holds it, its digits replaced by '#' so that one fault gives
// one family; "" when there is none.
inline std::string Nan_Or_Inf_Line(const std::string& text) {
    std::string t = text;
    // The file name is the user's own token wherever it is shown.
    for (const char* label : {"Filename : ", "available in file : ", "the file ", "results in file"}) {
        for (std::size_t p = t.find(label); p != std::string::npos; p = t.find(label, p + 1)) {
            const std::size_t e = t.find('\n', p);
            t.erase(p, (e == std::string::npos ? t.size() : e) - p);
        }
    }
    for (std::size_t p = t.find("ERROR: \""); p != std::string::npos; p = t.find("ERROR: \"", p)) {
        const std::size_t q = t.find("\" is not a", p + 8);
        const std::size_t nl = t.find('\n', p);
        if (q == std::string::npos || (nl != std::string::npos && nl < q)) {
            p += 8;
            continue;
        }
        t.erase(p, q - p);
    }
    std::string lower(t.size(), ' ');
    for (std::size_t i = 0; i < t.size(); ++i)
        lower[i] = (t[i] >= 'A' && t[i] <= 'Z') ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
    for (const char* w : {"nan", "inf"}) {
        for (std::size_t p = lower.find(w); p != std::string::npos; p = lower.find(w, p + 1)) {
            const bool before = p > 0 && Is_Word_Char(lower[p - 1]);
            std::size_t end = p + 3;
            if (w[0] == 'i' && lower.compare(p, 8, "infinity") == 0) end = p + 8;
            const bool after = end < lower.size() && Is_Word_Char(lower[end]);
            if (before || after) continue;
            const std::size_t b = lower.rfind('\n', p);
            const std::size_t e = lower.find('\n', p);
            std::string line = t.substr(b == std::string::npos ? 0 : b + 1,
                                        (e == std::string::npos ? t.size() : e) -
                                            (b == std::string::npos ? 0 : b + 1));
            std::string shape;
            for (char c : line) {
                if (c >= '0' && c <= '9') {
                    if (shape.empty() || shape.back() != '#') shape += '#';
                } else if (c == '\t') {
                    shape += ' ';
                } else if (c != '.' || shape.empty() || shape.back() != '#') {
                    shape += c;
                }
            }
            if (shape.size() > 60) shape = shape.substr(0, 60);
            return shape.empty() ? std::string(w) : shape;
        }
    }
    return "";
}
inline bool Has_Nan_Or_Inf(const std::string& text) { return !Nan_Or_Inf_Line(text).empty(); }

inline bool Has_Sanitizer_Report(const Run& r) {
    for (const char* m : {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                          "runtime error:", "SUMMARY: "})
        if (r.err.find(m) != std::string::npos || r.out.find(m) != std::string::npos) return true;
    return r.status == 86;
}

// Prompts written on the console, counted by their texts wherever they stand
// (a prompt written again on the same line counts again). A one-character
// question ("y/n") reads one character of an answer; any other prompt ends
// in ": " or "= " and is followed by what the program writes next, never by
// a value (a digit, a sign, a point, a lower-case word such as "no result"),
// which is how figures such as "Zero function = 0.25" are told apart.
struct Prompts {
    long one_character = 0;
    long token = 0;
};
inline Prompts Prompt_Count(const std::string& out) {
    Prompts n;
    for (std::size_t p = out.find("y/n"); p != std::string::npos; p = out.find("y/n", p + 3))
        n.one_character++;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if ((out[i] != ':' && out[i] != '=') || out[i + 1] != ' ') continue;
        const std::size_t from = i >= 8 ? i - 8 : 0;
        if (out.find("y/n", from) < i) continue;  // "(y/n) : " counted above
        if (i + 2 < out.size()) {
            const char c = out[i + 2];
            if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || (c >= 'a' && c <= 'z'))
                continue;
        }
        n.token++;
    }
    return n;
}

// The answers as the programs read them: whitespace-separated tokens, and
// their bytes.
inline std::size_t Answer_Tokens(const std::vector<std::string>& answers) {
    std::size_t n = 0;
    for (const std::string& t : answers) {
        bool in = false;
        for (unsigned char c : t) {
            const bool blank = std::isspace(c) != 0;
            if (!blank && !in) n++;
            in = !blank;
        }
    }
    return n;
}
inline std::size_t Answer_Bytes(const std::vector<std::string>& answers) {
    std::size_t n = 0;
    for (const std::string& t : answers) n += t.size();
    return n;
}

// A run repeats a prompt without reading when it shows more prompts than its
// answers can have met: one one-character question per answer byte, and a
// fixed number of other prompts per answer (a refused token brings its error
// line and the prompt again, a menu answer out of range the menu again);
// each one-character answer counts as an answer too.
constexpr long Prompts_Per_Answer = 30;
constexpr long Prompts_Beyond = 50;
inline bool Prompts_Repeated(const Run& r, const std::vector<std::string>& answers) {
    const Prompts n = Prompt_Count(r.out);
    if (n.one_character > static_cast<long>(Answer_Bytes(answers)) + 20) return true;
    const long answered = static_cast<long>(Answer_Tokens(answers)) + n.one_character;
    return n.token > Prompts_Beyond + Prompts_Per_Answer * answered;
}

// A file of the temporary's naming beside the result: a run left it.
inline bool Is_Temporary(const std::string& name) {
    const std::size_t p = name.rfind(".tmp");
    if (p == std::string::npos) return false;
    for (std::size_t i = p + 4; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// The failure families; "" is a sound run.
struct Checker {
    // Whether a result file is whole, given the console of its run.
    std::function<bool(const Run&, const std::string& name, const std::string& text)> complete;
    std::string Family(const Run& r, const std::vector<std::string>& answers) const {
        if (!r.harness.empty()) return "harness: " + r.harness;
        if (Has_Sanitizer_Report(r)) return "sanitizer report";
        if (r.stopped || r.cpu > Cpu_Bound()) return "over the time bound";
        if (r.signal != 0) return "signal " + std::to_string(r.signal);
        if (r.status != 0 && r.status != 1 && r.status != 2)
            return "exit status " + std::to_string(r.status);
        // Status 1 is the end of the input and 2 a result file that could
        // not be written; each says so.
        if (r.status == 1 &&
            r.err.find("The input ended before the dialogue was complete.") == std::string::npos)
            return "exit status 1 without the end of the input";
        if (r.status == 2 && (r.out + r.err).find("could not be written") == std::string::npos)
            return "exit status 2 without a write error";
        if (Prompts_Repeated(r, answers)) return "prompt repeated without reading";
        const std::string console = Nan_Or_Inf_Line(r.out);
        if (!console.empty()) return "nan or inf on the console: " + console;
        for (const auto& [name, text] : r.files)
            if (Is_Temporary(name)) return "temporary left beside the result";
        for (const auto& [name, text] : r.files) {
            const std::string line = Nan_Or_Inf_Line(text);
            if (!line.empty()) return "nan or inf in the result file: " + line;
            if (complete && !complete(r, name, text)) return "result file not complete";
        }
        return "";
    }
};

// ---------------------------------------------------------------- whole files

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

inline bool Starts(const std::string& s, const char* head) {
    return s.compare(0, std::strlen(head), head) == 0;
}

// A line "<label>\t\t<number>" (or one tab): an amount fraction of a
// composition list; its value in *x.
inline bool Fraction_Line(const std::string& line, double* x) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) return false;
    const std::size_t at = line.find_first_not_of('\t', tab);
    if (at == std::string::npos) return false;
    char* end = nullptr;
    *x = std::strtod(line.c_str() + at, &end);
    return end != line.c_str() + at && *end == '\0';
}

// Whether every figure after a line's label is whole as "%f" writes it (six
// decimals), or the "no result" of a figure that is not finite.
inline bool Whole_Figures(const std::string& line) {
    std::size_t p = line.find('\t');
    if (p == std::string::npos || p == 0) return false;
    int figures = 0;
    while (p != std::string::npos) {
        const std::size_t from = line.find_first_not_of('\t', p);
        if (from == std::string::npos) return false;
        p = line.find('\t', from);
        const std::string f = line.substr(from, p == std::string::npos ? std::string::npos : p - from);
        const std::size_t point = f.find('.');
        if (f != "no result" &&
            (point == std::string::npos || point == 0 || f.size() - point != 7 ||
             f.find_first_not_of("-0123456789.") != std::string::npos))
            return false;
        figures++;
    }
    return figures > 0;
}

// zozu's report is whole when it ends as its last block ends. Its blocks are
// parted by lines of 75 underscores; the last one is, by its title:
// - the ice-melting conditions: the last salinity row or "No solution!";
// - a phase (aqueous solution, gas mixture, homogenisation conditions): its
//   list of amount fractions, every line whole, the ions closed by Cl-;
// - the fluid at room temperature: its last phase line.
// Salts in the bulk make the ice-melting block the last; an aqueous phase at
// room temperature has its block. The file closes with a single line end,
// and the run reached "End of program".
inline bool Zozu_Complete(const Run& r, const std::string&, const std::string& text) {
    if (r.out.find("End of program") == std::string::npos) return false;
    if (text.size() < 2 || text.back() != '\n' || text[text.size() - 2] == '\n') return false;
    std::vector<std::vector<std::string>> blocks(1);
    const std::string separator(75, '_');
    for (const std::string& line : Lines(text.substr(0, text.size() - 1))) {
        if (line == separator)
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
    }
    auto title = [](const std::vector<std::string>& block) {
        for (const std::string& l : block)
            if (!l.empty()) return l;
        return std::string();
    };
    if (blocks.size() < 3 || !Starts(title(blocks[1]), "ZOZU FLUID INCLUSION") ||
        !Starts(title(blocks[2]), "Fluid inclusion at room temperature"))
        return false;
    bool salts = false, aqueous = false, aqueous_block = false;
    for (const std::string& l : blocks[1]) salts = salts || Starts(l, "Cl-\t");
    for (const std::string& l : blocks[2]) aqueous = aqueous || l.find("aqueous solution") != std::string::npos;
    for (const auto& b : blocks) aqueous_block = aqueous_block || Starts(title(b), "AQUEOUS SOLUTION");
    if (aqueous && !aqueous_block) return false;
    const std::vector<std::string>& last = blocks.back();
    const std::string head = title(last);
    const std::string& end = last.back();
    if (salts && !Starts(head, "ICE MELTING CONDITIONS")) return false;
    if (Starts(head, "ICE MELTING CONDITIONS")) {
        if (end == "No solution!") return true;
        for (const char* salt : {"NaCl\t", "KCl\t", "CaCl2\t", "MgCl2\t", "FeCl2\t"})
            if (Starts(end, salt) && std::count(end.begin(), end.end(), '\t') >= 2 &&
                Whole_Figures(end))
                return true;
        return false;
    }
    if (Starts(head, "Fluid inclusion at room temperature"))
        return (end.size() > 3 && end[0] == ' ' && end[1] >= '1' && end[1] <= '9' &&
                end.find("vol.%") != std::string::npos) ||
               end.find("No two-phase state") != std::string::npos;
    // A phase block: its list of amount fractions after the heading, each
    // line whole ("%f" gives six decimals), the ions closed by Cl-.
    std::size_t list = last.size();
    for (std::size_t i = 0; i < last.size(); ++i)
        if (last[i] == "amount-of-substance fractions") list = i + 1;
    if (list >= last.size()) return false;
    bool ions = false;
    for (std::size_t i = list; i < last.size(); ++i) {
        double x = 0.0;
        if (!Fraction_Line(last[i], &x) || !Whole_Figures(last[i])) return false;
        for (const char* ion : {"Na+\t", "K+\t", "Ca++\t", "Mg++\t", "Fe++\t"})
            ions = ions || Starts(last[i], ion);
    }
    return !ions || Starts(end, "Cl-\t");
}

// DORVAC's isochore rows of a text: lines of five tab-separated numbers.
inline int Dorvac_File_Rows(const std::string& text) {
    int n = 0;
    for (const std::string& line : Lines(text)) {
        const long tabs = std::count(line.begin(), line.end(), '\t');
        if (tabs == 4 && !line.empty() && (line[0] == '-' || (line[0] >= '0' && line[0] <= '9')))
            n++;
    }
    return n;
}

// DORVAC's console rows: the temperature, pressure and volume of each point
// after the heading of the results.
inline int Dorvac_Console_Rows(const std::string& out) {
    const std::size_t head = out.find("T(K)\t\tP(MPa)\t\tV(cc/mol)");
    if (head == std::string::npos) return -1;
    const std::size_t end = out.find("End of program", head);
    int n = 0;
    for (const std::string& line :
         Lines(out.substr(head, end == std::string::npos ? std::string::npos : end - head)))
        if (std::count(line.begin(), line.end(), '\t') == 4 && line.find("\t\t") != std::string::npos &&
            line.find("T(K)") == std::string::npos)
            n++;
    return n;
}

// DORVAC's result file is whole when it holds the header and one row for
// each point that the console showed, the last row closed by its line end,
// and the run reached "End of program".
inline bool Dorvac_Complete(const Run& r, const std::string&, const std::string& text) {
    if (r.out.find("End of program") == std::string::npos) return false;
    if (text.find("DORVAC") == std::string::npos) return false;
    if (text.empty() || text.back() != '\n') return false;
    return Dorvac_File_Rows(text) == Dorvac_Console_Rows(r.out);
}

// Every check, with the completeness test of the program's result file.
inline Checker Checker_Of(const std::string& program) {
    Checker check;
    check.complete = program == "zozu" ? Zozu_Complete : Dorvac_Complete;
    return check;
}

// Fewest answers that still fail the same way: removal of ever smaller
// chunks of the script, within a budget of runs.
inline std::vector<std::string> Shrink(const std::string& program, const Checker& check,
                                       std::vector<std::string> answers,
                                       const std::string& family, int budget, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    auto time_left = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               seconds;
    };
    std::size_t chunk = answers.size() / 2;
    if (chunk == 0) chunk = 1;
    while (budget > 0) {
        bool removed = false;
        if (!time_left()) break;
        for (std::size_t at = 0; at < answers.size() && budget > 0 && time_left();) {
            std::vector<std::string> trial = answers;
            trial.erase(trial.begin() + static_cast<long>(at),
                        trial.begin() + static_cast<long>(std::min(at + chunk, trial.size())));
            --budget;
            if (check.Family(Run_Program(program, trial), trial) == family) {
                answers = trial;
                removed = true;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1 && !removed) break;
        if (!removed || chunk > 1) chunk = std::max<std::size_t>(1, chunk / 2);
    }
    // Long hostile tokens shortened where the failure stays.
    for (std::size_t i = 0; i < answers.size() && budget > 0 && time_left(); ++i) {
        if (answers[i].size() <= 40) continue;
        std::vector<std::string> trial = answers;
        trial[i] = trial[i].substr(0, 40);
        --budget;
        if (check.Family(Run_Program(program, trial), trial) == family) answers = trial;
    }
    return answers;
}

// One shard: the runs of indices shard, shard + Shards, ... below `total`.
// Every failure is counted by family; the first script of each family is
// shrunk and printed. A summary line gives the figures of the shard.
inline void Run_Shard(const std::string& program, int shard, long total,
                      const std::function<std::vector<std::string>(std::uint64_t)>& generate,
                      const Checker& check) {
    const std::uint64_t seed = Seed();
    const bool trace = std::getenv("KESTRANE_FUZZ_TRACE") != nullptr;
    std::map<std::string, long> count;
    std::map<std::string, std::vector<std::string>> first;
    std::map<std::string, std::uint64_t> first_index;
    long runs = 0, complete = 0, eoi = 0, werr = 0;
    double slowest = 0.0, cpu = 0.0;
    std::vector<std::string> slowest_script;
    long slice = 0, slices = 1;
    if (const char* v = std::getenv("KESTRANE_FUZZ_SLICE"))
        if (std::sscanf(v, "%ld/%ld", &slice, &slices) != 2 || slices < 1 || slice < 0 ||
            slice >= slices)
            slice = 0, slices = 1;
    for (long i = shard + Shards * slice; i < total; i += Shards * slices) {
        const std::uint64_t script_seed = seed * 1000003ULL + static_cast<std::uint64_t>(i);
        const std::vector<std::string> answers = generate(script_seed);
        const Run r = Run_Program(program, answers);
        runs++;
        if (trace)
            std::printf("[run] %s %ld status %d signal %d cpu %.3f: %s\n", program.c_str(), i,
                        r.status, r.signal, r.cpu, Show(answers).c_str());
        if (r.status == 0) complete++;
        if (r.status == 1) eoi++;
        cpu += r.cpu;
        if (r.status == 2) werr++;
        if (r.cpu > slowest) {
            slowest = r.cpu;
            slowest_script = answers;
        }
        const std::string f = check.Family(r, answers);
        if (f.empty()) continue;
        if (count[f]++ == 0) {
            first[f] = answers;
            first_index[f] = static_cast<std::uint64_t>(i);
        }
    }
    std::ostringstream summary;
    summary << program << " shard " << shard << " slice " << slice << "/" << slices << ": runs " << runs << ", exit 0 " << complete
            << ", exit 1 " << eoi << ", exit 2 " << werr << ", CPU " << cpu << " s, slowest "
            << slowest << " s CPU";
    for (const auto& [f, n] : count) summary << ", " << f << " " << n;
    std::printf("[fuzz] %s\n[fuzz] slowest script: %s\n", summary.str().c_str(),
                Show(slowest_script).c_str());
    std::fflush(stdout);
    // At most a few families shrunk per shard, each within a time budget
    // (a run over the time bound costs its bound at every try), and all of
    // them well within the test's timeout, so that the report is printed.
    int shrunk_families = 0;
    const auto shrink_start = std::chrono::steady_clock::now();
    for (const auto& [f, answers] : first) {
        const bool slow = f == "over the time bound";
        const double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - shrink_start).count();
        const double left = std::min(slow ? 120.0 : 60.0, 240.0 - spent);
        const std::vector<std::string> shrunk =
            (shrunk_families++ < 6 && left > 0.0) ? Shrink(program, check, answers, f, 300, left)
                                                  : answers;
        ADD_FAILURE() << program << ": " << f << " (" << count[f] << " of " << runs
                      << " runs)\n  seed " << seed << ", script " << first_index[f]
                      << "\n  answers: " << Show(answers) << "\n  shrunk:  " << Show(shrunk);
    }
}

}  // namespace fuzz
