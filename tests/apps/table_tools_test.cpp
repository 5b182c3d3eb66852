/*
 * Checks two table tools: one that looks for problems in a set of translation tables, and one that
 * prints CSV rows as JSON lines. check_tables() and table_notes() work on tables held in memory,
 * while run_tables_tool() reads a folder, writes its findings to one stream and a failure to read
 * to another. Its result is 0 with no problems, 1 with some and 2 when the folder can't be read.
 * The CSV tests fix how cells are typed, how repeated column names merge and in which order names
 * are printed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/pounce/tools/csv_tool.h"
#include "apps/pounce/tools/tables_tool.h"
#include "content/localization/embedded_tables.h"
#include "tests/support/temp_dir.h"

namespace {

// The order of the report is part of the check: first each file's own problems, file by file, then
// the codes missing against the English table, in alphabetical order. The Korean table has no CODE
// column, so no missing codes are listed for it. The total is 3 + 2 + 2 + 3 = 10.
TEST(TablesTool, ReportsEveryProblemOfABrokenFolderWithFileAndLine) {
    const std::string dir = POUNCE_BROKEN_TABLES;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(pounce::run_tables_tool({dir}, out, err), 1);
    const std::string en = dir + "/English.csv";
    const std::string ja = dir + "/Japanese.csv";
    const std::string ko = dir + "/Korean.csv";
    // clang-format off
    EXPECT_EQ(out.str(), en + ":4: the CONTENT cell 007 will be read as the number 7\n" +
                             en + ":5: duplicate code HELLO (first at line 2)\n" +
                             en + ":6: the row has fewer fields (1) than the header (2)\n" +
                             ja + ":1: the header has no CONTENT column\n" +
                             ja + ":1: the column name [ CONTENT] holds a space or a quote\n" +
                             ko + ":1: the header has no CODE column\n" +
                             ko + ":1: the column name [\"CODE\"] holds a space or a quote\n" +
                             ja + ": code AGENT is missing (" + en + ":4 has it)\n" +
                             ja + ": code BYE is missing (" + en + ":3 has it)\n" +
                             ja + ": code SHORT is missing (" + en + ":6 has it)\n" +
                             "tables: 3 files, 10 problems\n");
    // clang-format on
    EXPECT_EQ(err.str(), "");
}

TEST(TablesTool, ShippedTablesPassAndAMissingFolderIsAnError) {
    std::vector<pounce::TableFile> shipped;
    for (const content::EmbeddedTable& t : content::embedded_tables())
        shipped.push_back({std::string(t.file), std::string(t.text)});
    // An empty list would pass check_tables() without testing anything, so the count is fixed; a
    // new shipped table has to raise it.
    EXPECT_EQ(shipped.size(), 5u);
    EXPECT_EQ(pounce::check_tables(shipped), std::vector<std::string>{});

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(pounce::run_tables_tool({std::string(POUNCE_BROKEN_TABLES) + "/no such folder"}, out, err), 2);
    EXPECT_NE(err.str().find("cannot read the folder"), std::string::npos);
}

// The split in the first literal is needed: C is a hex digit, so \xBF directly before CODE would
// be read as one longer escape.
TEST(TablesTool, AByteOrderMarkIsNotedNotAProblem) {
    // clang-format off
    const std::vector<pounce::TableFile> tables = {{"en.csv", "\xEF\xBB\xBF" "CODE,CONTENT\nHELLO,Hello\n"},
                                                   {"ja.csv", "CODE,CONTENT\nHELLO,Konnichiwa\n"}};
    // clang-format on
    EXPECT_EQ(pounce::check_tables(tables), std::vector<std::string>{});
    EXPECT_EQ(
        pounce::table_notes(tables),
        std::vector<std::string>{"en.csv:1: note: the text starts with a UTF-8 byte-order mark, which the game drops"});

    const test::TempDir dir("pounce-tables");
    // Binary mode writes the mark and the newlines unchanged. The temporary stream closes at the
    // end of the statement, so each file is complete before the tool reads it.
    for (const pounce::TableFile& t : tables) std::ofstream(dir.file(t.file), std::ios::binary) << t.text;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(pounce::run_tables_tool({dir.path().string()}, out, err), 0);
    EXPECT_EQ(out.str(), dir.file("en.csv") +
                             ":1: note: the text starts with a UTF-8 byte-order mark, which the game drops\n" +
                             "tables: 2 files, 0 problems\n");
}

// In row A the second X wins, giving 2.5, but the name keeps the first one's place. Row C ends
// after 7, so the first X supplies the value and NOTE is left out. Quotes are trimmed from a
// cell's ends while doubled ones inside stay, and backslashes are dropped; the quotes in the CODE
// header stay in its name.
TEST(CsvTool, PrintsTypedCellsInColumnOrderAsJson) {
    const std::string text = "\"CODE\",X,X,NOTE\nA,1,2.5,\"say \"\"hi\"\"\"\nB,x,y,a\tb\\\\c\nC,7\n";
    EXPECT_EQ(pounce::csv_json_lines(text),
              (std::vector<std::string>{
                  R"({"\"CODE\"": ["text", "A"], "X": ["float", 2.5], "NOTE": ["text", "say \"\"hi"]})",
                  R"({"\"CODE\"": ["text", "B"], "X": ["text", "y"], "NOTE": ["text", "a\tbc"]})",
                  R"({"\"CODE\"": ["text", "C"], "X": ["int", 7]})",
              }));
    // The byte-order mark must not become part of the first column's name.
    EXPECT_EQ(pounce::csv_json_lines("\xEF\xBB\xBF"
                                     "CODE,CONTENT\nA,x\n"),
              std::vector<std::string>{R"({"CODE": ["text", "A"], "CONTENT": ["text", "x"]})"});
}

// A row of 20,000 columns, every thousandth repeating the name 999 columns before it: each name is
// printed once, where it first stands, with its last column's value. (Looking each name up among
// the ones before it took seconds at this width; bench/csv_bench.cpp times the tool by width.)
TEST(CsvTool, AWideRowKeepsEveryNameOnceInOrder) {
    constexpr int kColumns = 20000, kRepeatEvery = 1000;
    const auto repeated = [&](int i) { return i % kRepeatEvery == kRepeatEvery - 1; };
    std::string header, row, expected = "{";
    for (int i = 0; i < kColumns; ++i) {
        // Column 999 is named C0 again, 1999 is C1000, and so on, so no column is ever called
        // C999.
        const std::string name = "C" + std::to_string(repeated(i) ? i - (kRepeatEvery - 1) : i);
        header += (i ? "," : "") + name;
        row += (i ? ",v" : "v") + std::to_string(i);
        if (repeated(i)) continue;
        // A name that repeats takes the later column's value: C0 expects v999 and C19000 expects
        // v19999. The other names keep their own number.
        const int last = i % kRepeatEvery == 0 && i + kRepeatEvery - 1 < kColumns ? i + kRepeatEvery - 1 : i;
        expected += (i ? ", \"" : "\"") + name + "\": [\"text\", \"v" + std::to_string(last) + "\"]";
    }
    EXPECT_EQ(pounce::csv_json_lines(header + "\n" + row + "\n"), std::vector<std::string>{expected + "}"});
}

}  // namespace
