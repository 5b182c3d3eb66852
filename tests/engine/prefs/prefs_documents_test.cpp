// Named documents in the settings store: kept apart from the entries, in a table of their own that
// never puts the entries at risk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/device/log.h"
#include "engine/prefs/memory_prefs.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Folder = test::TempDir;

// Zero here shows that the store did not set a damaged file aside. The search covers the whole
// path, so a temporary folder with "corrupt" in its own name would make each file in it count.
// Subfolders are not entered.
std::size_t moved_aside_count(const Folder& folder) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder.path()))
        n += e.path().string().find("corrupt") != std::string::npos;
    return n;
}

// Keeps warnings so that tests can count them and look at their text; lines of other levels are
// dropped.
class Lines : public eng::Log {
public:
    void write(eng::LogLevel level, std::string_view text) override {
        // Stores a copy, because the view need not stay valid after the call.
        if (level == eng::LogLevel::warn) warnings.emplace_back(text);
    }
    std::vector<std::string> warnings;
};

// SQL run straight on the file, outside the store; returns the first column of every row.
std::vector<std::string> sql(const std::string& path, const std::string& statement) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // EXPECT rather than ASSERT, since an ASSERT can only be used in a function returning void.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Without captures the lambda converts to the plain function pointer that sqlite3_exec takes;
    // rows reaches it through the void pointer instead.
    auto collect = [](void* out, int, char** values, char**) {
        // SQLite passes a NULL column as a null pointer, from which a std::string must not be
        // built.
        static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "NULL");
        // Any other value would make sqlite3_exec stop with SQLITE_ABORT.
        return 0;
    };
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statement.c_str(), collect, &rows, &err), SQLITE_OK) << (err ? err : "");
    // The message is allocated by SQLite and has to go back through its own free function, which
    // accepts null when there was no error.
    sqlite3_free(err);
    sqlite3_close(db);
    return rows;
}

// A file as the store wrote it before documents existed.
void write_earlier_format(const std::string& path) {
    sql(path,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL CHECK (typeof(key) = 'text'), kind TEXT NOT NULL, text TEXT,"
        "  number INTEGER, CHECK ((kind = 'text' AND typeof(text) = 'text' AND number IS NULL) OR"
        "  (kind = 'int' AND typeof(number) = 'integer' AND number BETWEEN -2147483648 AND 2147483647"
        "  AND text IS NULL))) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('name', 'text', 'Mittens', NULL), ('best', 'int', NULL, 1234);"
        "PRAGMA application_id = 1347306309; PRAGMA user_version = 1;");
}

void expect_entries(const eng::Prefs& p) {
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_EQ(p.entries().size(), 2u);
    EXPECT_EQ(p.get_text("name"), "Mittens");
    EXPECT_EQ(p.get_int("best"), 1234);
}

}  // namespace

TEST(PrefsDocuments, AreKeptApartFromTheEntriesInEitherStore) {
    Folder folder;
    const std::string path = folder.file("settings.db");
    const std::string big(300000, 'x');
    Lines log;
    // Factories rather than instances, so the loop can open each kind twice. The SQLite one uses
    // the same path both times.
    const std::vector<std::function<std::unique_ptr<eng::Prefs>()>> stores = {
        [] { return std::make_unique<eng::MemoryPrefs>(); },
        [&] { return std::make_unique<eng::SqlitePrefs>(path, log); },
    };
    for (const auto& open : stores) {
        {
            auto p = open();
            p->set_text("name", "Mittens");
            p->set_int("best", 1234);
            EXPECT_EQ(p->load_document("log"), std::nullopt);
            EXPECT_TRUE(p->save_document("log", "first"));
            EXPECT_TRUE(p->save_document("log", "second\nline, 'quoted' \"twice\" ねこ"));
            EXPECT_TRUE(p->save_document("big", big));
            EXPECT_TRUE(p->save_document("empty", ""));
            EXPECT_TRUE(p->save_document("name", "a document may share a key's name"));
            // Five saves under four names have gone before, yet there are still two entries:
            // documents stay out of entries(), and the one called "name" has not replaced the
            // entry with that key.
            expect_entries(*p);
            EXPECT_EQ(p->load_document("log"), "second\nline, 'quoted' \"twice\" ねこ");
        }
        // The first store was closed at the end of the scope above, so the SQLite one must read
        // what follows from the file.
        auto again = open();
        if (dynamic_cast<eng::MemoryPrefs*>(again.get())) continue;  // nothing outlives a memory store
        expect_entries(*again);
        EXPECT_EQ(again->load_document("log"), "second\nline, 'quoted' \"twice\" ねこ");
        EXPECT_EQ(again->load_document("big"), big);
        // An empty document comes back as an empty string, distinct from the nullopt of a name
        // that was not saved.
        EXPECT_EQ(again->load_document("empty"), "");
        EXPECT_EQ(again->load_document("name"), "a document may share a key's name");
    }
    EXPECT_TRUE(log.warnings.empty());
    // The user version and the columns of prefs are as in the earlier format: documents add a
    // table without changing what was there.
    EXPECT_EQ(sql(path, "PRAGMA user_version"), std::vector<std::string>{"1"});
    EXPECT_EQ(sql(path, "SELECT name FROM pragma_table_info('prefs')"),
              (std::vector<std::string>{"key", "kind", "text", "number"}));
    // Saving "log" twice left one row, so a second save replaces the first.
    EXPECT_EQ(sql(path, "SELECT name FROM documents ORDER BY name"),
              (std::vector<std::string>{"big", "empty", "log", "name"}));
}

TEST(PrefsDocuments, FileOfTheEarlierFormatLoadsAndGainsTheTable) {
    Folder folder;
    const std::string path = folder.file("settings.db");
    write_earlier_format(path);
    Lines log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        expect_entries(p);
        EXPECT_TRUE(p.save_document("log", "kept"));
    }
    // A second opening, after the first store has closed, shows that both the old entries and the
    // new document were written to the file.
    eng::SqlitePrefs p(path, log);
    expect_entries(p);
    EXPECT_EQ(p.load_document("log"), "kept");
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_EQ(moved_aside_count(folder), 0u);
}

TEST(PrefsDocuments, EachSaveIsCommittedBeforeItReturns) {
    Folder folder;
    const std::string path = folder.file("settings.db");
    // The fork comes before either process opens the database, since an SQLite connection must not
    // be carried across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child answers through its exit status alone. A failed expectation would be recorded
        // in its own copy of the test state and not reach the parent.
        Lines log;
        auto* p = new eng::SqlitePrefs(path, log);  // never closed: the process dies with it open
        p->set_int("best", 1234);
        const bool saved = p->save_document("log", "before the crash");
        // The query uses a second connection, which sees only committed data. _Exit then skips
        // destructors and exit handlers, so the store gets no chance to write anything on the way
        // out.
        std::_Exit(
            saved && sql(path, "SELECT body FROM documents") == std::vector<std::string>{"before the crash"} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only after a normal exit, so a child killed by a signal must
    // fail here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another connection saw the document while the store was open";
    Lines log;
    eng::SqlitePrefs p(path, log);
    EXPECT_EQ(p.get_int("best"), 1234);
    EXPECT_EQ(p.load_document("log"), "before the crash");
}

TEST(PrefsDocuments, UnusableDocumentsTableLeavesTheSettingsWorking) {
    // Both tables have the right name and the wrong make: the first lacks the name and body
    // columns, the second has them without types or a key and holds a blob under "log".
    const char* foreign_tables[] = {
        "CREATE TABLE documents(x); INSERT INTO documents VALUES (1);",
        "CREATE TABLE documents(name, body); INSERT INTO documents VALUES ('log', x'00ff');",
    };
    for (const char* foreign : foreign_tables) {
        SCOPED_TRACE(foreign);
        Folder folder;
        const std::string path = folder.file("settings.db");
        write_earlier_format(path);
        sql(path, foreign);
        const std::vector<std::string> before = sql(path, "SELECT count(*) FROM documents");
        Lines log;
        {
            eng::SqlitePrefs p(path, log);
            EXPECT_TRUE(p.persistent());
            expect_entries(p);
            // False says that the document did not reach the file, yet this store still hands it
            // back until it closes. Entries are unaffected, as the write of 99 shows after
            // reopening.
            EXPECT_FALSE(p.save_document("log", "session only"));
            EXPECT_EQ(p.load_document("log"), "session only");
            p.set_int("best", 99);
        }
        // Asserted before the next line indexes the list, and before the second store below can
        // add warnings of its own.
        ASSERT_EQ(log.warnings.size(), 1u);
        EXPECT_NE(log.warnings[0].find("documents"), std::string::npos) << log.warnings[0];
        eng::SqlitePrefs p(path, log);
        EXPECT_EQ(p.get_int("best"), 99);
        // The session's text is gone with its store, and the blob that the second table holds
        // under "log" is not handed out as a document.
        EXPECT_EQ(p.load_document("log"), std::nullopt);
        EXPECT_EQ(sql(path, "SELECT count(*) FROM documents"), before);
        EXPECT_EQ(moved_aside_count(folder), 0u);
    }
}

TEST(PrefsDocuments, StoreWithoutAFileKeepsThemForTheSession) {
    Lines log;
    eng::SqlitePrefs p("", log);
    EXPECT_FALSE(p.save_document("log", "session only"));
    // Although it returns false, this save replaces the text held for the session.
    EXPECT_FALSE(p.save_document("log", "still"));
    EXPECT_EQ(p.load_document("log"), "still");
    EXPECT_EQ(log.warnings.size(), 2u) << "one at open, one at the first unsaved write";
}
