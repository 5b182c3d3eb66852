/*
 * Prints the catch log from a settings file as English text and, if asked, draws it as a PNG. The
 * stored log is loaded into a history, a report is made from that, and both the text and the
 * picture come from the same report. Warnings and errors go to `err`, so `out` holds only the
 * report. The text is printed before the picture is tried, so a failed picture does not lose it.
 */
#include "apps/pounce/tools/report_tool.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

#include "content/localization/embedded_tables.h"
#include "engine/backend/desktop/font.h"
#include "engine/backend/desktop/pref_path.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/device/log.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/render/png_writer.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/report_page.h"
#include "game/catch_log/report_text.h"
#include "game/localization/CSVReader.h"

namespace pounce {

namespace {

constexpr const char* kUsage = "usage: pounce report [--prefs FILE] [--out FILE.png]\n";

class StreamLog : public eng::Log {
public:
    explicit StreamLog(std::ostream& err) : err_(err) {}
    void write(eng::LogLevel, std::string_view text) override { err_ << "pounce report: " << text << "\n"; }

private:
    std::ostream& err_;
};

// Returns a lookup from a code to its CONTENT text in the first embedded table. The lambda shares
// ownership of the table, which therefore lives as long as any copy of the function. A code with
// no row, no such cell or a cell that is not text comes back as itself.
CatchLog_translate english() {
    auto table = std::make_shared<CSVObject>(CSVReader::Read(content::embedded_tables().front().text));
    return [table](std::string_view code) -> std::string {
        if (const CSVRow* row = table->GetDataByCode(code)) {
            const auto cell = row->find("CONTENT");
            if (cell != row->end())
                if (const auto* text = std::get_if<std::string>(&cell->second)) return *text;
        }
        return std::string(code);
    };
}

}  // namespace

int run_report_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string prefs_path, png_path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that comes last without a value fails both tests and ends in the usage text.
        const bool has_value = i + 1 < args.size();
        if (args[i] == "--prefs" && has_value) {
            prefs_path = args[++i];
        } else if (args[i] == "--out" && has_value) {
            png_path = args[++i];
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (prefs_path.empty()) {
        const eng::PrefsPath found = eng::default_prefs_path(eng::PrefsFolder::leave);
        if (found.path.empty()) {
            err << "pounce report: no settings file to read (" << found.problem << ")\n";
            return 2;
        }
        prefs_path = found.path;
    }

    StreamLog log(err);
    std::error_code ec;
    // symlink_status does not follow links, so a link to a missing file counts as stored, as does
    // a path that cannot be examined. Both then go to the reader below, which can name the
    // problem, instead of passing for a log that is still empty.
    const bool stored = std::filesystem::symlink_status(prefs_path, ec).type() != std::filesystem::file_type::not_found;
    if (!stored) log.warn("no settings file at '" + prefs_path + "'; nothing is recorded yet");
    // With no file, these empty prefs take its place, so the same loading and printing code runs
    // in both cases.
    std::unique_ptr<eng::Prefs> prefs = std::make_unique<eng::MemoryPrefs>();
    if (stored) {
        // Only looked at: a broken file is reported, never moved aside or mended, and nothing is created.
        auto sqlite = std::make_unique<eng::SqlitePrefs>(prefs_path, log, eng::SqlitePrefs::Access::read_only);
        if (!sqlite->read_problem().empty()) {
            err << "pounce report: cannot read the settings file " << prefs_path << ": " << sqlite->read_problem()
                << "\n";
            return 2;
        }
        prefs = std::move(sqlite);
    }
    const CatchLog_loaded loaded = load_catch_log(*prefs);
    // An unreadable log is only a warning: the report is still made from loaded.history and the
    // tool can still return 0.
    if (loaded.unreadable) log.warn("the stored catch log cannot be read (" + loaded.problem + "); showing none");
    if (const std::string warning = catch_log_capped_warning(loaded); !warning.empty()) log.warn(warning);

    const CatchLog_report report = make_catch_log_report(loaded.history);
    const CatchLog_translate tr = english();
    const CatchLog_texts texts = catch_log_texts(report, tr);
    out << texts.last << "\n";
    if (!texts.favourite.empty()) out << texts.favourite << "\n";
    if (!texts.sets.empty()) out << texts.sets << "\n";
    for (const std::string& summary : catch_log_summary(report)) out << summary << "\n";
    // Without --out the work ends here, and the font is never opened.
    if (png_path.empty()) return 0;

    // Both a failed write and an exception while drawing fall through to status 1.
    try {
        eng::Font font;
        if (eng::write_png(draw_catch_log_page(report, tr, font), png_path)) return 0;
        err << "pounce report: cannot write " << png_path << "\n";
    } catch (const std::exception& e) {
        err << "pounce report: cannot draw the picture: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace pounce
