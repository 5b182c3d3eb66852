/*
 * Converts numbers to text and back with the C library, in the forms of std::to_chars and
 * std::from_chars. The writers build the whole text first and then copy it out; the reader screens
 * out what strtof accepts but from_chars does not, then parses a copy.
 */
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/portability.h"

namespace eng::port {

namespace {

// All or nothing: text that does not fit leaves the buffer untouched and returns last. No
// terminator is written, so the returned end is what bounds the text.
char* copy_out(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return last;
    std::memcpy(first, text.data(), text.size());
    return first + text.size();
}

// The second argument only picks the overload. Text must be parsed in the type of v: "1e-01"
// equals 0.1f as a float but not as a double.
float read_back(const char* text, float) { return std::strtof(text, nullptr); }
double read_back(const char* text, double) { return std::strtod(text, nullptr); }

// The fewest significant digits that read back as v, then whichever of the plain and the
// exponent form is shorter (the plain one on a tie), as the shortest std::to_chars does.
template <class F>
std::string shortest_text(F v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) return sign + "0";
    // 9 digits identify any float and 17 any double, so the last round needs no check.
    constexpr int kMaxDigits = sizeof(F) == 4 ? 9 : 17;
    char buf[400];
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(std::fabs(v)));
        if (digits == kMaxDigits || read_back(buf, v) == std::fabs(v)) break;
    }
    // buf holds "D[.DDD]e±XX".
    const char* e = std::strchr(buf, 'e');
    // The digits without their point: 12.5 is printed as "1.25e+01", giving mantissa "125" and
    // exponent 1.
    std::string mantissa;
    for (const char* c = buf; c != e; ++c)
        if (*c != '.') mantissa += *c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = std::atoi(e + 1);
    const int n = static_cast<int>(mantissa.size());

    std::string scientific = mantissa.substr(0, 1);
    if (n > 1) scientific += "." + mantissa.substr(1);
    const int magnitude = std::abs(exponent);
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) scientific += '0';
    scientific += std::to_string(magnitude);

    std::string plain;
    if (exponent >= n - 1) {
        // A whole number prints its exact digits, not the shortest ones padded with zeros.
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::fabs(v)));
        plain = buf;
    } else if (exponent < 0) {
        // 0.00125 has mantissa "125" and exponent -3, so two zeros go between the point and the
        // digits.
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        // With "125" and exponent 1, the first two digits stand before the point: "12.5".
        plain = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                mantissa.substr(static_cast<std::size_t>(exponent + 1));
    }
    // 1000 stays plain, at 4 characters against 5 for "1e+03"; 100000 needs 6 against 5 and
    // becomes "1e+05".
    return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

}  // namespace

char* shortest_chars_fallback(char* first, char* last, float v) { return copy_out(first, last, shortest_text(v)); }
char* shortest_chars_fallback(char* first, char* last, double v) { return copy_out(first, last, shortest_text(v)); }

char* fixed_chars_fallback(char* first, char* last, double v, int precision) {
    if (std::isnan(v)) return copy_out(first, last, std::signbit(v) ? "-nan" : "nan");
    if (std::isinf(v)) return copy_out(first, last, v < 0 ? "-inf" : "inf");
    // The largest double has 309 whole digits, so with sign, point and terminator 200 decimals
    // still fit; snprintf cuts anything longer.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", precision, v);
    return copy_out(first, last, buf);
}

std::from_chars_result from_chars_fallback(const char* first, const char* last, float& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    // strtof would skip leading spaces and take a plus sign. Checking after the minus also refuses
    // "--1" and "- 1".
    if (digits == last || *digits == '+' || std::isspace(static_cast<unsigned char>(*digits)) || *digits == '-')
        return {first, std::errc::invalid_argument};
    // strtof needs a terminator, which the caller's range may lack.
    std::string text(first, last);
    // strtof would read "0x1p3" as hex; the general format reads the "0" and stops at the 'x'.
    const std::size_t hex = static_cast<std::size_t>(digits - first) + 1;
    if (text.size() > hex && text[hex - 1] == '0' && (text[hex] == 'x' || text[hex] == 'X')) text.resize(hex);
    // strtof leaves errno alone on success, so an old ERANGE would look like its own.
    errno = 0;
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // value keeps what it had, while the returned pointer still passes the number.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace eng::port
