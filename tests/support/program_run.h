// Whole runs of a built program with a scripted standard input, in a working
// directory given by the caller: the answers are kept there in input.txt,
// the console text in console.txt and the error stream in error.txt.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Program_Run {
    int status = -1;  // the exit status; -1 when the run did not end by itself
    std::string out, err;
    std::filesystem::path dir;
    bool Has_File(const std::string& name) const { return std::filesystem::exists(dir / name); }
    std::string File(const std::string& name) const { return Slurp(dir / name); }
};

// Runs KESTRANE_BINARY_DIR/<program> in `dir`; a run that hangs is stopped
// after a minute.
inline Program_Run Run_Program(const std::string& program, const std::filesystem::path& dir,
                               const std::string& answers) {
    {
        std::ofstream in(dir / "input.txt", std::ios::binary);
        in << answers;
    }
    const std::string command = "cd '" + dir.string() + "' && timeout 60 '" KESTRANE_BINARY_DIR
                                "/" + program + "' < input.txt > console.txt 2> error.txt";
    const int raw = std::system(command.c_str());
    Program_Run run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(dir / "console.txt");
    run.err = Slurp(dir / "error.txt");
    run.dir = dir;
    return run;
}
