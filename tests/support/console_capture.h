// Scripted console for the tests of the dialogue stages of both programs:
// the answers come from a string, everything written to std::cout is kept.
#pragma once

#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>

#include "globals/console.h"

class ConsoleScript {
public:
    explicit ConsoleScript(const std::string& answers = "") : in_(answers) {
        Console_Input(&in_);
        old_ = std::cout.rdbuf(out_.rdbuf());
    }
    ~ConsoleScript() {
        std::cout.rdbuf(old_);
        Console_Input(nullptr);
    }
    ConsoleScript(const ConsoleScript&) = delete;
    ConsoleScript& operator=(const ConsoleScript&) = delete;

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

// How often `part` stands in `text`, occurrences not overlapping.
inline int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos;
         p = text.find(part, p + part.size()))
        n++;
    return n;
}
