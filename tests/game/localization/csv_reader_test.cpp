/*
 * Feeds CSV text to CSVReader and compares the typed rows it builds, then checks lookup and
 * replacement of rows in the resulting CSVObject. The table of cases fixes the reading rules one
 * by one, including quotes, backslashes, line endings, short lines and byte order marks. The
 * remaining tests cover finding a row by its CODE value and a very long line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/CSVReader.h"

namespace {

using Rows = std::vector<CSVRow>;

// A row holds only the columns its line reached, so a missing key and an empty value are different
// results: "A," has a CONTENT entry, while "B" alone has none.
struct TableCase {
    const char* name;
    std::string text;
    Rows rows;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// Must stay above kTables, which reads it while being initialised; objects in one source file are
// initialised in the order they are defined.
const std::string kHeader = "CODE,CONTENT";

// clang-format off
const TableCase kTables[] = {
    {"HeaderOnly", kHeader, {}},
    {"EmptyText", "", {}},
    {"QuotedCommaStaysInField", kHeader + "\nA,\"Hello, world\"",
     {{{"CODE", "A"}, {"CONTENT", "Hello, world"}}}},
    {"CellsAreTypedIntegerThenNumberThenText",
     kHeader + "\nA,12\nB, 12 \nC,007\nD,1.5\nE,1x\nF,-3\nG,1\\2\nH,  hi ",
     {{{"CODE", "A"}, {"CONTENT", 12}},
      {{"CODE", "B"}, {"CONTENT", 12}},
      {{"CODE", "C"}, {"CONTENT", 7}},
      {{"CODE", "D"}, {"CONTENT", 1.5f}},
      {{"CODE", "E"}, {"CONTENT", "1x"}},
      {{"CODE", "F"}, {"CONTENT", -3}},
      {{"CODE", "G"}, {"CONTENT", 12}},
      {{"CODE", "H"}, {"CONTENT", "  hi "}}}},
    {"TrailingCommaShortLineAndLeadingComma", kHeader + "\nA,\nB\n,skipped",
     {{{"CODE", "A"}, {"CONTENT", ""}}, {{"CODE", "B"}}}},
    {"EscapedQuoteAtEndIsTrimmedWithClosingQuote", kHeader + "\nA,\"say \\\"hi\\\"\"",
     {{{"CODE", "A"}, {"CONTENT", "say \"hi"}}}},
    {"AllQuotesAtBothEndsAreTrimmed", kHeader + "\nA,\"\"x\"\"", {{{"CODE", "A"}, {"CONTENT", "x"}}}},
    {"DoubledQuoteInsideStays", kHeader + "\nA,\"say \"\"hi\"\" now\"",
     {{{"CODE", "A"}, {"CONTENT", "say \"\"hi\"\" now"}}}},
    {"BackslashesVanishEverywhere", kHeader + "\nA\\,a\\b\\\\c", {{{"CODE", "A"}, {"CONTENT", "abc"}}}},
    // Only the comma with an even count of quotes after it splits.
    {"UnbalancedQuoteMovesTheSplit", kHeader + "\nA,\"x,y", {{{"CODE", "A,\"x"}, {"CONTENT", "y"}}}},
    {"CrLf", kHeader + "\r\nA,1\r\nB,2\r\n", {{{"CODE", "A"}, {"CONTENT", 1}}, {{"CODE", "B"}, {"CONTENT", 2}}}},
    {"Lf", kHeader + "\nA,1\nB,2\n", {{{"CODE", "A"}, {"CONTENT", 1}}, {{"CODE", "B"}, {"CONTENT", 2}}}},
    {"Cr", kHeader + "\rA,1\rB,2\r", {{{"CODE", "A"}, {"CONTENT", 1}}, {{"CODE", "B"}, {"CONTENT", 2}}}},
    {"LfCr", kHeader + "\n\rA,1\n\rB,2", {{{"CODE", "A"}, {"CONTENT", 1}}, {{"CODE", "B"}, {"CONTENT", 2}}}},
    {"EmptyLinesBetweenRowsAreSkipped", kHeader + "\nA,1\n\nB,2\r\n\r\n",
     {{{"CODE", "A"}, {"CONTENT", 1}}, {{"CODE", "B"}, {"CONTENT", 2}}}},
    {"ColumnNamesKeepSpacesAndQuotes", "\"CODE\", CONTENT\nA,x", {{{"\"CODE\"", "A"}, {" CONTENT", "x"}}}},
    {"FieldsBeyondHeaderAreDropped", kHeader + "\nA,1,2,3", {{{"CODE", "A"}, {"CONTENT", 1}}}},
    {"LaterDuplicateColumnWins", "CODE,X,X\nA,1,2", {{{"CODE", "A"}, {"X", 2}}}},
    // As many editors save CSV: the mark is not part of the first column's name.
    {"LeadingByteOrderMarkIsDropped", "\xEF\xBB\xBF" + kHeader + "\r\nA,x",
     {{{"CODE", "A"}, {"CONTENT", "x"}}}},
    {"OnlyALeadingByteOrderMarkIsDropped", kHeader + "\nA,\xEF\xBB\xBFx\n\xEF\xBB\xBF" + "B,y",
     {{{"CODE", "A"}, {"CONTENT", "\xEF\xBB\xBFx"}}, {{"CODE", "\xEF\xBB\xBF" "B"}, {"CONTENT", "y"}}}},
};
// clang-format on

class CSVReaderTable : public testing::TestWithParam<TableCase> {};

// Cells are cleaned before they are typed, so 1\2 loses its backslash and becomes the integer 12.
// In the unbalanced case the first comma has one quote after it and stays, the second has none and
// splits.
TEST_P(CSVReaderTable, ReadsRows) { EXPECT_EQ(CSVReader::Read(GetParam().text).dict, GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(Cases, CSVReaderTable, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableCase>& param_info) { return param_info.param.name; });

TEST(CSVObject, GetDataByCodeReturnsFirstExactMatchAndPassesOverRowsWithoutCode) {
    // "x" ends before its CODE column; "7" reads as an integer and so is never a code.
    const CSVObject table = CSVReader::Read("CONTENT,CODE\nx\nfirst,A\nsecond,A\nnumber,7");
    // The line "x" still yields a row, though it has no CODE, so "first,A" sits at index 1.
    ASSERT_EQ(table.dict.size(), 4u);
    // The result points into the table's own rows rather than at a copy.
    EXPECT_EQ(table.GetDataByCode("A"), &table.dict[1]);
    EXPECT_EQ(table.GetDataByCode("a"), nullptr);
    EXPECT_EQ(table.GetDataByCode("7"), nullptr);
    // A table with no CODE column at all gives null as well, not an error.
    EXPECT_EQ(CSVReader::Read("ID,CONTENT\nA,x").GetDataByCode("A"), nullptr);
}

TEST(CSVObject, SetDictionaryReplacesRows) {
    CSVObject table = CSVReader::Read(kHeader + "\nA,old");
    table.SetDictionary({{{"CODE", "B"}, {"CONTENT", "new"}}});
    EXPECT_EQ(table.GetDataByCode("A"), nullptr);
    ASSERT_NE(table.GetDataByCode("B"), nullptr);
    EXPECT_EQ(table.GetDataByCode("B")->at("CONTENT"), CSVValue("new"));
}

TEST(CSVReader, MillionCharacterLinesWithManyCommasAndQuotes) {
    constexpr int kCells = 250'000;
    std::string header = "CODE";
    std::string row = "A";
    for (int i = 0; i < kCells; ++i) {
        // All these columns share the name "c", so they collapse into one entry holding the last
        // cell. The last index, 249,999, is odd, which makes that cell 1.
        header += ",c";
        row += i % 2 == 0 ? ",\"a,b\"" : ",1";
    }
    // Each pair of cells adds 6 + 2 characters, so 125,000 pairs plus the leading "A" make
    // 1,000,001.
    ASSERT_GE(row.size(), 1'000'000u);
    // Whether a comma splits depends on the quotes after it. Recounting them for each of the row's
    // 375,000 commas would take time quadratic in the line's length, which this size makes plain.
    const CSVObject table = CSVReader::Read(header + "\n" + row);
    ASSERT_EQ(table.dict.size(), 1u);
    EXPECT_EQ(table.dict[0], (CSVRow{{"CODE", "A"}, {"c", 1}}));
}

}  // namespace
