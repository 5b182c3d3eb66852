/*
 * Reads table cells as numbers by checking the shape of the text by hand and leaving only the
 * conversion to from_chars. Both readers trim spaces, accept either sign and return nothing unless
 * every remaining character belongs to the number. The float reader moves one position through the
 * text; the take helpers advance it and append to a plain copy, which has no group separators and
 * a point for the decimal separator.
 */
#include "game/localization/number_culture.h"

#include <charconv>
#include <string>

#include "engine/core/portability.h"

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim_spaces(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t count_digits(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && is_digit(text[end])) ++end;
    return end - pos;
}

// from_chars takes a minus sign but not a plus sign.
void take_sign(std::string_view text, std::size_t& pos, std::string& out) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return;
    if (text[pos] == '-') out += '-';
    ++pos;
}

std::size_t take_digits(std::string_view text, std::size_t& pos, std::string& out) {
    const std::size_t run = count_digits(text, pos);
    out.append(text, pos, run);
    pos += run;
    return run;
}

}  // namespace

std::optional<std::int32_t> read_int32(std::string_view text) {
    text = trim_spaces(text);
    const bool has_sign = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::size_t digits = count_digits(text, has_sign ? 1 : 0);
    // Sign and digits must cover the whole text: "-", "12a" and "1 2" all stop here, and so does
    // empty text, which makes front() valid below.
    if (digits == 0 || digits + (has_sign ? 1 : 0) != text.size()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign

    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2147483648" has the right shape but is one above the int32 maximum, so from_chars reports
    // an error and the result is empty.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> read_float(std::string_view text, const NumberCulture& culture) {
    text = trim_spaces(text);
    // Rewritten in the one form from_chars reads, so the culture never reaches the conversion.
    std::string plain;
    plain.reserve(text.size());
    std::size_t pos = 0;
    take_sign(text, pos, plain);
    std::size_t run = take_digits(text, pos, plain);
    const std::size_t int_digits = run;
    while (pos < text.size() && text[pos] == culture.group_separator) {
        // With a comma as group separator, "1,234,567" has runs of 1, 3 and 3 and becomes
        // "1234567". "1234,567" fails here on its leading run of 4, and "1,23" fails below on its
        // last run of 2.
        if (run == 0 || run > 3) return std::nullopt;
        ++pos;
        run = take_digits(text, pos, plain);
        if (run != 3) return std::nullopt;
    }
    std::size_t frac_digits = 0;
    if (pos < text.size() && text[pos] == culture.decimal_separator) {
        plain += '.';
        ++pos;
        frac_digits = take_digits(text, pos, plain);
    }
    // Digits on one side of the separator are enough: "5." and ".5" pass this check, a lone "."
    // does not.
    if (int_digits == 0 && frac_digits == 0) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        plain += 'e';
        ++pos;
        take_sign(text, pos, plain);
        if (take_digits(text, pos, plain) == 0) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    float value = 0.0f;
    const auto [end, ec] = eng::port::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}
