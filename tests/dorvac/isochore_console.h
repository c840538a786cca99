// Scripted console and result files for the tests of the isochore stages:
// answers come from a string, everything written to std::cout is kept, and
// each test works in a fresh temporary directory.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/console.h"

class StageConsole {
public:
    explicit StageConsole(const std::string& answers = "") : in_(answers) {
        Console_Input(&in_);
        old_ = std::cout.rdbuf(out_.rdbuf());
    }
    ~StageConsole() {
        std::cout.rdbuf(old_);
        Console_Input(nullptr);
    }
    std::string Output() const { return out_.str(); }
    // What the stage left unread, tokens joined by one blank.
    std::string Rest() {
        std::string rest, token;
        while (in_ >> token) rest += (rest.empty() ? "" : " ") + token;
        return rest;
    }

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::streambuf* old_;
};

// Moves the process into a new empty directory (each test runs in a
// process of its own).
inline std::string Enter_Temp_Dir() {
    char tmpl[] = "/tmp/dorvac_stage_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (dir == nullptr || chdir(dir) != 0) std::abort();
    return dir;
}

inline std::string Read_File(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos;
         p = text.find(part, p + part.size()))
        n++;
    return n;
}

inline const std::string& Sep() {
    static const std::string s(74, '_');
    return s;
}
