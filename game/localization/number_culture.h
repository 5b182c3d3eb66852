#pragma once
// Number formats of the device culture, and the two number readings of translation table cells.
#include <cstdint>
#include <optional>
#include <string_view>

struct NumberCulture {
    char decimal_separator;
    char group_separator;
};

// English style: 1,234.5
inline constexpr NumberCulture kPointDecimalCulture{'.', ','};
// German and French style: 1.234,5
inline constexpr NumberCulture kCommaDecimalCulture{',', '.'};

// Optional white space, optional sign, decimal digits, optional white space; nothing when out of int32 range.
std::optional<std::int32_t> read_int32(std::string_view text);

// The integer form plus the culture's decimal separator, an exponent and the culture's digit groups
// (groups of three digits after a leading group of one to three). Infinity and NaN words are not numbers,
// nor is a value outside float range (it would come back as infinity or zero instead of what was written).
std::optional<float> read_float(std::string_view text, const NumberCulture& culture);
