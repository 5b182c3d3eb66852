// Prints a soak script, to run by hand: soak_script [--seed N] [--minutes M] > soak.txt; pounce sim soak.txt
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>

#include "tests/soak/soak_script.h"

namespace {

// True only if the whole string is a number: for an integer, "12x" stops at the x and fails,
// though out already holds 12.
template <class T>
bool number(const std::string& s, T& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    double minutes = 8 * 60;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A missing, malformed or out-of-range value falls through to the usage text and exit code
        // 2. The bounds on minutes also turn away nan and inf, which from_chars accepts for a
        // double.
        if (a == "--seed" && i + 1 < argc && number(argv[i + 1], seed)) {
            ++i;
        } else if (a == "--minutes" && i + 1 < argc && number(argv[i + 1], minutes) && minutes > 0 &&
                   minutes <= 24 * 60) {
            ++i;
        } else {
            std::cerr << "usage: soak_script [--seed N] [--minutes M (up to 1440)]\n";
            return 2;
        }
    }
    std::cout << soak::make_script(soak::plan_for(minutes * 60.0, seed));
    return 0;
}
