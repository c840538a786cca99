// libFuzzer target of the console layer: every byte a user types goes
// through these readers. The input is read as a dialogue would, the reader
// of each answer chosen by the first byte and then in turn; each reader must
// either refuse the token or hand over a value within its contract.
//
// The bytes are followed by one spare token, and reading stops once the
// fuzzer's bytes are used up, so that the end of the input (which ends the
// program) is never reached here.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "globals/console.h"

namespace {

class Null_Buffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Null_Buffer sink;
    static std::streambuf* const console = std::cout.rdbuf(&sink);
    (void)console;

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes + "\n0");
    Console_Input(&in);
    unsigned op = size > 0 ? data[0] : 0;
    for (int reads = 0; reads < 10000; ++reads, ++op) {
        const std::streampos at = in.tellg();
        if (at < 0 || static_cast<std::size_t>(at) >= size) break;
        // Nothing but blanks left: the next read would take the spare token.
        if (bytes.find_first_not_of(" \t\n\v\f\r", static_cast<std::size_t>(at)) ==
            std::string::npos)
            break;
        switch (op % 4) {
            case 0: {
                double x = 0.0;
                // A number is finite, and zero or a normal double: an
                // underflow is refused, never rounded to 0 or a subnormal.
                if (Read_Number(&x) && (!std::isfinite(x) || (x != 0.0 && std::fabs(x) < DBL_MIN)))
                    std::abort();
                break;
            }
            case 1: {
                int n = 0;
                Read_Integer(&n);  // the type itself bounds n
                break;
            }
            case 2:
                Read_Answer();
                break;
            case 3: {
                std::string token;
                if (Read_Token(&token, 24) &&
                    (token.empty() || token.size() > 24 ||
                     token.find_first_of(" \t\n\v\f\r") != std::string::npos))
                    std::abort();
                break;
            }
        }
    }
    Console_Input(nullptr);
    return 0;
}
