// Whole runs of the built zozu, each in a working directory of its own that
// goes with the last copy of its result, and the lookups the run tests use.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "../support/console_capture.h"  // Count
#include "../support/program_run.h"

struct RunResult : Program_Run {
    std::shared_ptr<void> cleanup;  // removes the directory with the last copy
    double seconds = 0.0;           // wall time of the run
};

inline RunResult Zozu(const std::string& answers) {
    char dir[] = "/tmp/zozu-run-XXXXXX";
    RunResult run;
    if (mkdtemp(dir) == nullptr) return run;
    const std::string made = dir;
    const auto start = std::chrono::steady_clock::now();
    static_cast<Program_Run&>(run) = Run_Program("zozu", made, answers);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cleanup = std::shared_ptr<void>(nullptr, [made](void*) {
        std::system(("rm -rf '" + made + "'").c_str());
    });
    return run;
}

// The number that follows `label` in `text` (after its first occurrence).
inline double After(const std::string& text, const std::string& label) {
    const std::size_t p = text.find(label);
    if (p == std::string::npos) return -1e300;
    return std::stod(text.substr(p + label.size()));
}

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
