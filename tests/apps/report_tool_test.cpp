/*
 * Runs the report tool in-process on settings files in a temporary folder and checks its status,
 * its two text outputs and the picture it writes. One test fills a store through SqlitePrefs and
 * the catch log's own recorder, closes it and has the tool read it back, then tries a missing file
 * and bad arguments. The other hands the tool a file that is no database and compares the folder
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "apps/pounce/tools/report_tool.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/device/log.h"
#include "game/catch_log/history_store.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Swallows what the store logs, so it cannot mix with the test's own output.
class NoLog : public eng::Log {
    void write(eng::LogLevel, std::string_view) override {}
};

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun report(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = pounce::run_report_tool(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ReportTool, WritesTheStoredLogAsTextAndAsAPicture) {
    const test::TempDir folder("pounce-report");
    const std::string db = folder.file("settings.db"), png = folder.file("log.png");
    {
        // This scope closes the store before the tool opens the same file.
        NoLog log;
        eng::SqlitePrefs prefs(db, log);
        prefs.set_int("anim_speed", 3);
        // 90000 ms is 1.5 minutes, so 6 catches give 4.0 a minute; below, 30000 ms and 1 tap give
        // 2.0. The tap session is recorded second, so it heads the report as the last play.
        record_catch_log_session(prefs, log, {CatchLog_kind::chase, "GamePlay_ios", "Mice", 90000, 20, 6, 0}, {});
        record_catch_log_session(prefs, log, {CatchLog_kind::scare, "HatePlay", "CAT", 30000, 4, 0, 1}, {});
    }
    const ToolRun r = report({"--prefs", db, "--out", png});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "Last play · Strange cat · 0.5 min · taps 1 · per minute 2.0\n"
                     "Favourite: Mice · catches per minute 4.0\n"
                     "Mice · plays 1 · 1.5 min · catches 6 · per minute 4.0\n"
                     "Strange cat · plays 1 · 0.5 min · taps 1 · per minute 2.0\n"
                     "report set=Mice sessions=1 catches=6 minutes=1.5 per_minute=4\n"
                     "report set=CAT sessions=1 catches=1 minutes=0.5 per_minute=2\n");
    std::ifstream file(png, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // A PNG holds its width big-endian at bytes 16 to 19: 0x0438 is 1080. The explicit length 4
    // keeps the leading zero bytes in the string.
    EXPECT_EQ(bytes.substr(16, 4), std::string("\0\0\x04\x38", 4)) << "1080 pixels wide";

    const std::string missing = folder.file("none.db");
    const ToolRun none = report({"--prefs", missing});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "No play recorded yet: the catch log starts with the next play.\n");
    EXPECT_NE(none.err.find(missing), std::string::npos);
    EXPECT_FALSE(fs::exists(missing)) << "a report creates no settings file";

    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--prefs"}, {"--colour", "red"}, {"extra"}})
        EXPECT_EQ(report(bad).status, 2);
}

// The report only looks: a broken store is an error it names, and stays exactly as it was.
TEST(ReportTool, ABrokenStoreIsReportedAndLeftAsItIs) {
    const test::TempDir folder("pounce-report");
    const std::string db = folder.file("settings.db");
    const std::string garbage(8192, '\x9c');
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the tool runs.
    std::ofstream(db, std::ios::binary) << garbage;
    const ToolRun r = report({"--prefs", db});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot read the settings file " + db), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    std::ifstream in(db, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), garbage);
    // Listing the folder also catches a journal or a renamed copy left beside the file.
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder.path())) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"settings.db"});
}

}  // namespace
