#pragma once
// `pounce tables [DIR]`: checks translation tables for what would show wrong in the game.
#include <ostream>
#include <string>
#include <vector>

namespace pounce {

struct TableFile {
    std::string file;  // as messages name it
    std::string text;
};

// One "FILE:LINE: what" line a problem: a header without "CODE" or "CONTENT" or with a name that
// holds a space or a quote, a row shorter than the header, a cell read as a number, a duplicate
// code; and "FILE: what (OTHER:LINE has it)" for a code that another table has and this one lacks.
std::vector<std::string> check_tables(const std::vector<TableFile>& tables);
// "FILE:1: note: ..." for what reads fine but is worth knowing: a leading UTF-8 byte-order mark.
std::vector<std::string> table_notes(const std::vector<TableFile>& tables);
// Checks the shipped tables, or every .csv file of the one folder in `args`. Exit status: 0 when
// nothing is wrong, 1 when a problem is found, 2 when the folder cannot be read.
int run_tables_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pounce
