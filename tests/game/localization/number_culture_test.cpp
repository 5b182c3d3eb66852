/*
 * Runs the whole-number and float readers over tables of text and expected value, then reads one
 * CSV text in two cultures to show how the culture decides which cells become numbers. An empty
 * optional means that the text is not a number. Both culture tests also run the shared list of
 * texts that must fail with either decimal sign.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/localization/CSVReader.h"
#include "game/localization/number_culture.h"

namespace {

// Spaces and tabs around the number are dropped, but a gap after the sign is not allowed. Values
// outside 32 bits give nothing instead of wrapping: 2147483647 reads, 2147483648 does not. The
// lowest value is written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
TEST(NumberCulture, ReadInt32) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // clang-format off
    const Case cases[] = {
        {"12", 12},           {" 12 ", 12},        {"\t007\t", 7},     {"+7", 7},
        {"-3", -3},           {"-0", 0},           {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},          {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},             {"99999999999999999999", std::nullopt},
        {"", std::nullopt},   {" ", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
        {"+-5", std::nullopt}, {"- 5", std::nullopt}, {"1x", std::nullopt}, {"1 2", std::nullopt},
        {"1.0", std::nullopt}, {"1,000", std::nullopt}, {"0x10", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(read_int32(c.text), c.value) << '"' << c.text << '"';
}

struct FloatCase {
    const char* text;
    std::optional<float> value;
};

// Compares exactly, without a tolerance. In the shared list 1e39 exceeds the largest float and
// 1e-50 is too small for one, and both must give no value, not infinity or zero.
void expect_floats(const NumberCulture& culture, std::initializer_list<FloatCase> cases) {
    for (const FloatCase& c : cases) EXPECT_EQ(read_float(c.text, culture), c.value) << '"' << c.text << '"';
}

// Shapes that are never numbers, whatever the culture.
const std::initializer_list<FloatCase> kNeverNumbers = {
    {"", std::nullopt},      {" ", std::nullopt},     {"1x", std::nullopt},       {"x1", std::nullopt},
    {"inf", std::nullopt},   {"-inf", std::nullopt},  {"Infinity", std::nullopt}, {"nan", std::nullopt},
    {"NaN", std::nullopt},   {"1e", std::nullopt},    {"1e+", std::nullopt},      {"e5", std::nullopt},
    {"0x1p3", std::nullopt}, {"1 000", std::nullopt}, {"- 1", std::nullopt},      {"++1", std::nullopt},
    {"1e39", std::nullopt},  {"-1e39", std::nullopt}, {"1e-50", std::nullopt},
};

// Commas may only separate groups of three digits in the whole part. "12,345,678" reads as
// 12345678, while "1,0000" has a group of four, "1234,567" starts with more than three digits and
// "1,234.5,6" has a comma after the point.
TEST(NumberCulture, PointDecimal) {
    // clang-format off
    expect_floats(kPointDecimalCulture, {
        {"1.5", 1.5f},          {" 1.5 ", 1.5f},      {"-1.5e3", -1500.0f},  {"+2.5E-1", 0.25f},
        {".5", 0.5f},           {"5.", 5.0f},         {"12", 12.0f},         {"2147483648", 2147483648.0f},
        {"1,000.25", 1000.25f}, {"12,345,678", 12345678.0f}, {"3.4028235e38", 3.4028235e38f},
        {".", std::nullopt},    {"1,5", std::nullopt},  {"1,0000", std::nullopt}, {"1234,567", std::nullopt},
        {",123", std::nullopt}, {"1,234,", std::nullopt}, {"1,234.5,6", std::nullopt}, {"1,5e3", std::nullopt},
    });
    // clang-format on
    expect_floats(kPointDecimalCulture, kNeverNumbers);
}

// The signs swap roles, so "1.500" is 1500. "1.5" and "1.50" fail because a group needs three
// digits, and they are not read as decimals instead.
TEST(NumberCulture, CommaDecimal) {
    // clang-format off
    expect_floats(kCommaDecimalCulture, {
        {"1,5", 1.5f},          {"-1,5e3", -1500.0f}, {",5", 0.5f},          {"1.000,25", 1000.25f},
        {"1.500", 1500.0f},     {"12.345.678", 12345678.0f},
        {"1.5", std::nullopt},  {"1,000.25", std::nullopt}, {"1.50", std::nullopt}, {",", std::nullopt},
    });
    // clang-format on
    expect_floats(kCommaDecimalCulture, kNeverNumbers);
}

TEST(NumberCulture, ReaderTypesCellsInTheGivenCulture) {
    // The quotes keep 1,5 together as one cell. With a decimal point, A stays text while B and C
    // are both 1.5. With a decimal comma, A is 1.5, B stays text and C becomes 1500.
    const std::string text = "CODE,A,B,C\nX,\"1,5\",1.5,1.500";
    const CSVRow point_row{{"CODE", "X"}, {"A", "1,5"}, {"B", 1.5f}, {"C", 1.5f}};
    const CSVRow comma_row{{"CODE", "X"}, {"A", 1.5f}, {"B", "1.5"}, {"C", 1500.0f}};
    EXPECT_EQ(CSVReader::Read(text).dict, std::vector<CSVRow>{point_row});
    EXPECT_EQ(CSVReader::Read(text, kCommaDecimalCulture).dict, std::vector<CSVRow>{comma_row});
}

}  // namespace
