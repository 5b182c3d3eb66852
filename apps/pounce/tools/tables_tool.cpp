/*
 * Checks translation tables, from a folder or embedded in the program, for mistakes that would
 * show up in the game. TableChecker looks at one table at a time and hands back its codes;
 * check_tables() then compares the codes of all tables with each other. Cells go through CSVReader
 * itself, so they are judged by what the reader makes of them and not by a second set of rules.
 * Problems gather in one list, and that list decides the exit status, while notes are only
 * printed.
 */
#include "apps/pounce/tools/tables_tool.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <variant>

#include "apps/pounce/tools/read_text_file.h"
#include "content/localization/embedded_tables.h"
#include "engine/core/format.h"
#include "game/localization/CSVReader.h"
#include "game/localization/csv_split.h"

namespace pounce {

namespace {

struct CodeSite {
    std::string file;
    std::size_t line;
};

// The value a cell gets in the game, in either number culture: typed alone under a one-column header.
std::optional<std::string> number_reading(std::string_view cell) {
    // The first culture that makes a number of the cell gives the answer, with the decimal point
    // tried before the comma. A cell that stays text in both gives nullopt.
    for (const NumberCulture* culture : {&kPointDecimalCulture, &kCommaDecimalCulture}) {
        const CSVObject one = CSVReader::Read("X\n" + std::string(cell), *culture);
        // No row came out, so there is no front() to look at.
        if (one.dict.empty()) continue;
        const CSVValue& value = one.dict.front().at("X");
        if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
        if (const auto* number = std::get_if<float>(&value)) return eng::format_number(*number);
    }
    return std::nullopt;
}

// One checker serves all tables in turn: file_ is set anew by each check(), and the caller's list,
// held by reference, must outlive the checker.
class TableChecker {
public:
    explicit TableChecker(std::vector<std::string>& problems) : problems_(problems) {}

    // The codes of the table, each with its first line; none when the header has no "CODE".
    std::optional<std::map<std::string, std::size_t>> check(const TableFile& table) {
        file_ = table.file;
        // The mark has to go before the split, or it would stick to the first column's name and a
        // leading CODE would not be found.
        const std::vector<std::string_view> lines = split_lines(without_byte_order_mark(table.text));
        const std::vector<std::string_view> names = split_fields(lines.front());
        const bool has_code = check_header(names);
        std::map<std::string, std::size_t> codes;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string_view> fields = split_fields(lines[i]);
            if (fields.front().empty()) continue;  // the game skips these lines too
            const std::size_t line = i + 1;
            if (fields.size() < names.size())
                report(line, "the row has fewer fields (" + std::to_string(fields.size()) + ") than the header (" +
                                 std::to_string(names.size()) + ")");
            // Rows may be shorter or longer than the header; only fields that have a column name
            // are checked.
            for (std::size_t j = 0; j < std::min(fields.size(), names.size()); ++j)
                if (const auto number = number_reading(fields[j]))
                    report(line, "the " + std::string(names[j]) + " cell " + std::string(fields[j]) +
                                     " will be read as the number " + *number);
            if (!has_code) continue;
            // The row is read again under its own header, so that the code is compared as the
            // reader delivers it and not as raw text. Rows with an empty first field are already
            // skipped, which front() relies on.
            const CSVRow row = CSVReader::Read(std::string(lines.front()) + "\n" + std::string(lines[i])).dict.front();
            const auto code = row.find("CODE");
            const auto* text = code == row.end() ? nullptr : std::get_if<std::string>(&code->second);
            if (!text) continue;
            const auto [first, added] = codes.try_emplace(*text, line);
            if (!added)
                report(line, "duplicate code " + *text + " (first at line " + std::to_string(first->second) + ")");
        }
        // nullopt differs from an empty map: check_tables() leaves such a table out of the
        // comparison, where an empty map would have every code reported as missing.
        if (!has_code) return std::nullopt;
        return codes;
    }

private:
    // Reports all the header's faults, but only a missing CODE column changes the result; without
    // CONTENT the rows are still checked for codes.
    bool check_header(const std::vector<std::string_view>& names) {
        const auto has = [&](std::string_view name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        for (std::string_view needed : {"CODE", "CONTENT"})
            if (!has(needed)) report(1, "the header has no " + std::string(needed) + " column");
        for (std::string_view name : names)
            if (name.find_first_of(" \t\"") != std::string_view::npos)
                report(1, "the column name [" + std::string(name) + "] holds a space or a quote");
        return has("CODE");
    }

    void report(std::size_t line, const std::string& what) {
        problems_.push_back(file_ + ":" + std::to_string(line) + ": " + what);
    }

    std::vector<std::string>& problems_;
    std::string file_;
};

// One unreadable file fails the whole folder, since a table left out would make the comparison
// between tables incomplete.
std::optional<std::vector<TableFile>> read_folder(const std::filesystem::path& folder, std::ostream& err) {
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    // Only the folder itself is searched, not its subfolders, and the match is exact: `A.CSV` is
    // passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".csv") paths.push_back(entry.path());
    if (ec) {
        err << "pounce tables: cannot read the folder " << folder.string() << ": " << ec.message() << "\n";
        return std::nullopt;
    }
    // A directory is listed in no fixed order. Sorting keeps the output the same from run to run
    // and settles which table is named as having a missing code.
    std::sort(paths.begin(), paths.end());
    std::vector<TableFile> tables;
    for (const auto& path : paths) {
        std::string why;
        std::optional<std::string> text = read_text_file(path.string(), why);
        if (!text) {
            err << "pounce tables: cannot read " << path.string() << ": " << why << "\n";
            return std::nullopt;
        }
        tables.push_back({path.string(), std::move(*text)});
    }
    return tables;
}

}  // namespace

std::vector<std::string> table_notes(const std::vector<TableFile>& tables) {
    std::vector<std::string> notes;
    for (const TableFile& table : tables)
        if (table.text.starts_with(kUtf8ByteOrderMark))
            notes.push_back(table.file +
                            ":1: note: the text starts with a UTF-8 byte-order mark, which the game drops");
    return notes;
}

std::vector<std::string> check_tables(const std::vector<TableFile>& tables) {
    std::vector<std::string> problems;
    TableChecker checker(problems);
    // The pointers lead into the caller's `tables`, which does not change during the check.
    std::vector<std::pair<const TableFile*, std::map<std::string, std::size_t>>> coded;
    for (const TableFile& table : tables)
        if (auto codes = checker.check(table)) coded.emplace_back(&table, std::move(*codes));

    // Collects the codes of all tables, each with the place in the first table that has it.
    std::map<std::string, CodeSite> every_code;
    for (const auto& [table, codes] : coded)
        for (const auto& [code, line] : codes) every_code.try_emplace(code, CodeSite{table->file, line});
    // Each table is held against the full set, so no table serves as the model: if one has A and B
    // and another B and C, the first is told that C is missing and the second that A is.
    for (const auto& [table, codes] : coded)
        for (const auto& [code, site] : every_code)
            if (!codes.count(code))
                problems.push_back(table->file + ": code " + code + " is missing (" + site.file + ":" +
                                   std::to_string(site.line) + " has it)");
    return problems;
}

// Returns 0 when no problem is found, 1 for problems or no tables, and 2 for wrong usage or a
// folder that cannot be read.
int run_tables_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() > 1) {
        err << "usage: pounce tables [DIR]\n";
        return 2;
    }
    std::vector<TableFile> tables;
    if (args.empty()) {
        for (const content::EmbeddedTable& t : content::embedded_tables())
            tables.push_back({std::string(t.file), std::string(t.text)});
    } else {
        auto read = read_folder(args[0], err);
        if (!read) return 2;
        tables = std::move(*read);
    }
    if (tables.empty()) {
        out << "tables: no .csv files in " << args[0] << "\n";
        return 1;
    }
    // Notes do not count as problems: a table whose only oddity is the byte-order mark still gives
    // status 0.
    for (const std::string& note : table_notes(tables)) out << note << "\n";
    const std::vector<std::string> problems = check_tables(tables);
    for (const std::string& p : problems) out << p << "\n";
    out << "tables: " << tables.size() << " files, " << problems.size()
        << (problems.size() == 1 ? " problem\n" : " problems\n");
    return problems.empty() ? 0 : 1;
}

}  // namespace pounce
