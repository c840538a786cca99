// Result files for the tests of the isochore stages: each test works in a
// fresh temporary directory. The scripted console is the shared one.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/console.h"
#include "../support/console_capture.h"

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

inline const std::string& Sep() {
    static const std::string s(74, '_');
    return s;
}
