// Whole-or-nothing result files (see resultfile.h).
#include "globals/resultfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// One result file is open at a time in either program.
std::FILE* open_file = nullptr;
std::string target;     // the name the user gave
std::string temporary;  // empty when the target is written in place

void Clear() {
    open_file = nullptr;
    target.clear();
    temporary.clear();
}

std::string Reason(int err) { return err != 0 ? std::strerror(err) : "write error"; }

// A name beside the target that no file holds yet; "x" makes its creation
// fail rather than truncate a file that appeared in between.
std::FILE* Open_Temporary(const std::string& name, int* err) {
    for (int k = 0; k < 100; ++k) {
        const std::string candidate = name + ".tmp" + (k > 0 ? std::to_string(k) : "");
        errno = 0;
        std::FILE* f = std::fopen(candidate.c_str(), "wx");
        if (f != nullptr) {
            temporary = candidate;
            return f;
        }
        *err = errno;
        if (*err != EEXIST) return nullptr;
    }
    return nullptr;
}

}  // namespace

std::FILE* Result_Open(const char* name, std::string* why) {
    if (open_file != nullptr) Result_Discard(open_file);
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(name, ec);
    const bool replaceable =
        st.type() == fs::file_type::not_found || st.type() == fs::file_type::regular;
    int err = 0;
    std::FILE* f = nullptr;
    if (replaceable) {
        f = Open_Temporary(name, &err);
    } else {
        errno = 0;
        f = std::fopen(name, "w");
        err = errno;
    }
    if (f == nullptr) {
        if (why != nullptr) *why = Reason(err);
        Clear();
        return nullptr;
    }
    open_file = f;
    target = name;
    return f;
}

bool Result_Commit(std::FILE* file, std::string* why) {
    if (file == nullptr || file != open_file) {
        if (why != nullptr) *why = "no result file is open";
        return false;
    }
    errno = 0;
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    int err = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (err == 0) err = errno;
    bool ok = written && closed;
    if (ok && !temporary.empty()) {
        errno = 0;
        ok = std::rename(temporary.c_str(), target.c_str()) == 0;
        err = errno;
    }
    if (!ok) {
        if (why != nullptr) *why = Reason(err);
        if (!temporary.empty()) std::remove(temporary.c_str());
    }
    Clear();
    return ok;
}

void Result_Discard(std::FILE* file) {
    if (file == nullptr) return;
    if (file != open_file) {  // not one of ours: nothing to remove
        std::fclose(file);
        return;
    }
    std::fclose(file);
    if (!temporary.empty()) std::remove(temporary.c_str());
    Clear();
}
