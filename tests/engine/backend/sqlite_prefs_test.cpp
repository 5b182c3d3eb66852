#include "engine/backend/desktop/sqlite_prefs.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/log.h"
#include "engine/prefs/memory_prefs.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using test::TempDir;

class TestLog : public eng::Log {
public:
    void write(eng::LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
    int warnings() const {
        int n = 0;
        for (const auto& l : lines) n += l.first == eng::LogLevel::warn;
        return n;
    }
    bool mentions(const std::string& text) const {
        for (const auto& l : lines)
            if (l.second.find(text) != std::string::npos) return true;
        return false;
    }
    std::string all() const {
        std::string out;
        for (const auto& l : lines) out += l.second + "\n";
        return out;
    }
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
};

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL straight on a file, outside the store.
void raw_sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::string raw_query(const std::string& path, const std::string& sql, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string out = "<error>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
        else if (rc == SQLITE_DONE)
            out = "<none>";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

bool same_entries(const std::vector<eng::PrefEntry>& a, const std::vector<eng::PrefEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].is_int != b[i].is_int) return false;
        if (a[i].is_int ? a[i].number != b[i].number : a[i].text != b[i].text) return false;
    }
    return true;
}

// Runs the body in a child process (its failures are reported there and fail the test here).
void run_in_child(const std::function<void()>& body, const std::function<bool()>& setup = {}) {
    std::fflush(stdout);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (setup && !setup()) {
            std::printf("child setup failed\n");
            std::fflush(stdout);
            _exit(3);
        }
        body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child died, status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the part run in a child failed (see above)";
}

// As root, permission bits stop nothing: run the body in a child as nobody, who then owns the folder.
void run_unprivileged(const TempDir& dir, const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(chown(dir.path().c_str(), nobody, nobody), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        ASSERT_EQ(lchown(e.path().c_str(), nobody, nobody), 0);
    run_in_child(body, [] { return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0; });
}

void fill(eng::Prefs& p) {
    p.set_text("name", "Mittens");
    p.set_int("best", 1234);
    p.set_int("low", INT_MIN);
    p.set_int("high", INT_MAX);
    p.set_text("empty", "");
}

void expect_filled(const eng::Prefs& p) {
    EXPECT_EQ(p.get_text("name"), "Mittens");
    EXPECT_EQ(p.get_int("best"), 1234);
    EXPECT_EQ(p.get_int("low"), INT_MIN);
    EXPECT_EQ(p.get_int("high"), INT_MAX);
    EXPECT_EQ(p.get_text("empty"), "");
}

}  // namespace

TEST(SqlitePrefs, ValuesSurviveClosingAndReopening) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        fill(p);
        p.set_int("best", 2000);  // overwrite
        p.set_text("name", "Tom");
    }
    eng::SqlitePrefs p(path, log);
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(p.get_int("best"), 2000);
    EXPECT_EQ(p.get_text("name"), "Tom");
    EXPECT_EQ(p.get_int("low"), INT_MIN);
    EXPECT_EQ(p.get_int("high"), INT_MAX);
    EXPECT_EQ(p.get_text("empty"), "");
    EXPECT_EQ(p.get_text("missing"), std::nullopt);
    EXPECT_EQ(p.entries().size(), 5u);
    EXPECT_EQ(log.warnings(), 0) << log.all();
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST(SqlitePrefs, EachWriteIsCommittedBeforeSetReturns) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    eng::SqlitePrefs p(path, log);
    p.set_int("best", 7);
    // Another connection sees it while the store is still open: nothing waits for close.
    EXPECT_EQ(raw_query(path, "SELECT number FROM prefs WHERE key = ?1", "best"), "7");
    p.set_text("best", "seven");
    EXPECT_EQ(raw_query(path, "SELECT text FROM prefs WHERE key = ?1", "best"), "seven");
    EXPECT_EQ(raw_query(path, "PRAGMA journal_mode", ""), "wal");
}

TEST(SqlitePrefs, TextAndIntKindsAreKept) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        p.set_text("digits", "42");
        p.set_int("count", 42);
        EXPECT_EQ(p.get_int("digits"), std::nullopt);
        EXPECT_EQ(p.get_text("count"), std::nullopt);
        EXPECT_EQ(p.get_int_or("digits", -1), -1);
        p.set_text("flip", "x");
        p.set_int("flip", 3);  // a key changes kind with the last write
    }
    eng::SqlitePrefs p(path, log);
    EXPECT_EQ(p.get_text("digits"), "42");
    EXPECT_EQ(p.get_int("digits"), std::nullopt);
    EXPECT_EQ(p.get_int("count"), 42);
    EXPECT_EQ(p.get_text("count"), std::nullopt);
    EXPECT_EQ(p.get_int("flip"), 3);
    EXPECT_EQ(p.get_text("flip"), std::nullopt);
    // Stored as SQLite integers and texts, not as texts of numbers.
    EXPECT_EQ(raw_query(path, "SELECT typeof(number) FROM prefs WHERE key = ?1", "count"), "integer");
    EXPECT_EQ(raw_query(path, "SELECT typeof(text) FROM prefs WHERE key = ?1", "digits"), "text");
    EXPECT_EQ(log.warnings(), 0) << log.all();
}

TEST(SqlitePrefs, BehavesLikeMemoryPrefs) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    eng::MemoryPrefs expected;
    {
        eng::SqlitePrefs p(path, log);
        unsigned seed = 12345;
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1103515245u + 12345u;
            std::string key = "k" + std::to_string((seed >> 8) % 40);
            int n = static_cast<int>(seed) ;
            if ((seed >> 20) & 1) {
                p.set_int(key, n);
                expected.set_int(key, n);
            } else {
                p.set_text(key, std::to_string(n));
                expected.set_text(key, std::to_string(n));
            }
            ASSERT_EQ(p.get_int(key), expected.get_int(key));
            ASSERT_EQ(p.get_text(key), expected.get_text(key));
        }
        EXPECT_TRUE(same_entries(p.entries(), expected.entries()));
    }
    eng::SqlitePrefs p(path, log);
    EXPECT_TRUE(same_entries(p.entries(), expected.entries()));
}

TEST(SqlitePrefs, KeysAndValuesWithSqlMetacharactersRoundTrip) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    const std::vector<std::string> keys = {
        "'",
        "\"",
        "''",
        "a'b\"c",
        "'; DROP TABLE prefs; --",
        "Robert'); DROP TABLE prefs;--",
        "x' OR '1'='1",
        "%",
        "_",
        "\\",
        "?1",
        ":key @key $key",
        "[key]",
        "`key`",
        ";",
        "--",
        "/* comment */",
        "",
        " ",
        "line\nbreak\ttab\r",
        std::string("nul\0inside", 10),
        std::string("\0", 1),
        "\xe3\x81\xad\xe3\x81\x93",  // ねこ
        "\xff\xfe not utf-8",
        std::string(5000, 'k'),
    };
    eng::MemoryPrefs expected;
    {
        eng::SqlitePrefs p(path, log);
        int i = 0;
        for (const auto& key : keys) {
            if (i++ % 2) {
                p.set_int(key, i);
                expected.set_int(key, i);
            } else {
                p.set_text(key, key + "'); DELETE FROM prefs; --");
                expected.set_text(key, key + "'); DELETE FROM prefs; --");
            }
        }
        EXPECT_TRUE(same_entries(p.entries(), expected.entries()));
    }
    eng::SqlitePrefs p(path, log);
    EXPECT_EQ(p.entries().size(), keys.size());
    EXPECT_TRUE(same_entries(p.entries(), expected.entries()));  // same values, same key order
    EXPECT_EQ(p.get_text(std::string("nul\0inside", 10)), std::string("nul\0inside", 10) + "'); DELETE FROM prefs; --");
    EXPECT_EQ(p.get_int(std::string("\0", 1)), 22);
    EXPECT_EQ(p.get_text("nul"), std::nullopt);  // not cut at the NUL
    EXPECT_EQ(log.warnings(), 0) << log.all();
}

TEST(SqlitePrefs, ZeroLengthFileIsAnEmptyStore) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    write_bytes(path, "");
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        p.set_int("a", 1);
    }
    eng::SqlitePrefs p(path, log);
    EXPECT_EQ(p.get_int("a"), 1);
    EXPECT_EQ(log.warnings(), 0) << log.all();
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

namespace {

// Checks that a broken file was moved aside, untouched, and that the store works empty and persists again.
void expect_moved_aside_and_working(const std::string& path, const std::string& original_bytes, const TestLog& log,
                                    int number = 1) {
    std::string aside = path + ".corrupt-" + std::to_string(number);
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(read_bytes(aside), original_bytes);
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions(path)) << log.all();
    EXPECT_TRUE(log.mentions(aside)) << log.all();
    TestLog log2;
    {
        eng::SqlitePrefs p(path, log2);
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        p.set_text("after", "yes");
    }
    eng::SqlitePrefs p(path, log2);
    EXPECT_EQ(p.get_text("after"), "yes");
    EXPECT_EQ(log2.warnings(), 0) << log2.all();
}

}  // namespace

TEST(SqlitePrefs, GarbageFileIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    std::string garbage;
    unsigned seed = 99;
    for (int i = 0; i < 10000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        garbage += static_cast<char>(seed >> 24);
    }
    write_bytes(path, garbage);
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        EXPECT_EQ(p.get_int_or("best", 5), 5);
        p.set_int("best", 6);
        EXPECT_EQ(p.get_int("best"), 6);
    }
    std::string aside = path + ".corrupt-1";
    EXPECT_EQ(read_bytes(aside), garbage);
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions(path)) << log.all();
    TestLog log2;
    eng::SqlitePrefs p(path, log2);
    EXPECT_EQ(p.get_int("best"), 6);
    EXPECT_EQ(log2.warnings(), 0) << log2.all();
}

TEST(SqlitePrefs, TruncatedDatabaseIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        for (int i = 0; i < 400; ++i) p.set_text("key" + std::to_string(i), std::string(200, 'v'));
    }
    ASSERT_FALSE(fs::exists(path + "-wal"));  // checkpointed at close: everything is in the main file
    std::string whole = read_bytes(path);
    ASSERT_GT(whole.size(), 8u * 4096u);
    std::string truncated = whole.substr(0, whole.size() / 2);
    write_bytes(path, truncated);
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.entries().empty());
    }
    expect_moved_aside_and_working(path, truncated, log);
}

TEST(SqlitePrefs, DatabaseCutInsideItsHeaderIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        p.set_int("a", 1);
    }
    std::string cut = read_bytes(path).substr(0, 60);
    write_bytes(path, cut);
    { eng::SqlitePrefs p(path, log); }
    expect_moved_aside_and_working(path, cut, log);
}

TEST(SqlitePrefs, DamagedPageIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        for (int i = 0; i < 400; ++i) p.set_text("key" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = read_bytes(path);
    for (size_t i = 3 * 4096; i < 3 * 4096 + 64; ++i) bytes[i] = static_cast<char>(0xA5);
    write_bytes(path, bytes);
    { eng::SqlitePrefs p(path, log); }
    expect_moved_aside_and_working(path, bytes, log);
}

TEST(SqlitePrefs, ForeignDatabaseIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    raw_sql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
    std::string bytes = read_bytes(path);
    TestLog log;
    { eng::SqlitePrefs p(path, log); }
    expect_moved_aside_and_working(path, bytes, log);
}

TEST(SqlitePrefs, WrongSchemaIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    raw_sql(path,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA application_id = 1347306309;"
            "PRAGMA user_version = 1;");
    std::string bytes = read_bytes(path);
    TestLog log;
    { eng::SqlitePrefs p(path, log); }
    expect_moved_aside_and_working(path, bytes, log);
}

TEST(SqlitePrefs, MovedAsideFilesAreNeverOverwritten) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    write_bytes(path + ".corrupt-1", "first");
    write_bytes(path, "not a database, second time round");
    TestLog log;
    { eng::SqlitePrefs p(path, log); }
    EXPECT_EQ(read_bytes(path + ".corrupt-1"), "first");
    expect_moved_aside_and_working(path, "not a database, second time round", log, 2);
}

TEST(SqlitePrefs, StaleLogOfACorruptFileMovesWithIt) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    write_bytes(path, std::string(8192, 'x'));
    write_bytes(path + "-wal", "old log");
    TestLog log;
    { eng::SqlitePrefs p(path, log); }
    EXPECT_EQ(read_bytes(path + ".corrupt-1-wal"), "old log");
    expect_moved_aside_and_working(path, std::string(8192, 'x'), log);
}

TEST(SqlitePrefs, EntriesBreakingTheSchemaCountAsCorrupt) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        p.set_int("good", 1);
    }
    raw_sql(path,
            "PRAGMA ignore_check_constraints = ON;"
            "INSERT INTO prefs VALUES ('float', 'int', NULL, 1.5), ('huge', 'int', NULL, 99999999999),"
            "  ('what', 'blob', NULL, NULL), ('textless', 'text', NULL, 3);");
    std::string bytes = read_bytes(path);
    TestLog log;
    { eng::SqlitePrefs p(path, log); }
    EXPECT_TRUE(log.mentions("CHECK constraint")) << log.all();
    expect_moved_aside_and_working(path, bytes, log);
}

TEST(SqlitePrefs, NewerFormatIsLeftAlone) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        p.set_int("a", 1);
    }
    raw_sql(path, "PRAGMA user_version = 2;");
    std::string bytes = read_bytes(path);
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_FALSE(p.persistent());
        p.set_int("a", 5);
        EXPECT_EQ(p.get_int("a"), 5);
    }
    EXPECT_EQ(log.warnings(), 2) << log.all();
    EXPECT_TRUE(log.mentions(path)) << log.all();
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(read_bytes(path), bytes);
}

TEST(SqlitePrefs, MissingFolderKeepsWorkingInMemory) {
    TempDir dir;
    std::string path = dir.file("no/such/folder/settings.db");
    TestLog log;
    eng::SqlitePrefs p(path, log);
    EXPECT_FALSE(p.persistent());
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions(path)) << log.all();
    p.set_int("a", 1);
    p.set_text("b", "x");
    EXPECT_EQ(p.get_int("a"), 1);
    EXPECT_EQ(p.get_text("b"), "x");
    EXPECT_EQ(log.warnings(), 2) << log.all();  // one more for the first unsaved write, no more after
}

TEST(SqlitePrefs, ReadOnlyFileWarnsAndKeepsWorkingInMemory) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    run_unprivileged(dir, [&] {
        {
            TestLog log;
            eng::SqlitePrefs p(path, log);
            fill(p);
        }
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        std::string bytes = read_bytes(path);
        TestLog log;
        {
            eng::SqlitePrefs p(path, log);
            EXPECT_FALSE(p.persistent());
            EXPECT_EQ(log.warnings(), 1) << log.all();
            EXPECT_TRUE(log.mentions(path)) << log.all();
            expect_filled(p);  // what was stored is still read
            p.set_int("best", 99);
            p.set_text("new", "n");
            p.set_int("best", 100);
            EXPECT_EQ(p.get_int("best"), 100);
            EXPECT_EQ(p.get_text("new"), "n");
            EXPECT_EQ(log.warnings(), 2) << log.all();  // the first unsaved write says so, once
        }
        EXPECT_EQ(read_bytes(path), bytes);
        EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
        // Nothing left behind: a read-only -shm or -wal would fail every write once the file is writable again.
        EXPECT_FALSE(fs::exists(path + "-shm"));
        EXPECT_FALSE(fs::exists(path + "-wal"));
        {
            TestLog log2;
            eng::SqlitePrefs again(path, log2);
            expect_filled(again);
            EXPECT_EQ(again.get_text("new"), std::nullopt);
        }
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        TestLog log3;
        {
            eng::SqlitePrefs writable(path, log3);
            EXPECT_TRUE(writable.persistent());
            writable.set_text("new", "saved");
        }
        eng::SqlitePrefs again(path, log3);
        EXPECT_EQ(again.get_text("new"), "saved");
        EXPECT_EQ(log3.warnings(), 0) << log3.all();
    });
}

TEST(SqlitePrefs, ReadOnlyGarbageFileInAWritableFolderIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    write_bytes(path, std::string(4096, 'g'));
    run_unprivileged(dir, [&] {
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        TestLog log;
        { eng::SqlitePrefs p(path, log); }
        expect_moved_aside_and_working(path, std::string(4096, 'g'), log);
    });
}

TEST(SqlitePrefs, ReadOnlyFolderWarnsAndKeepsWorkingInMemory) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    run_unprivileged(dir, [&] {
        {
            TestLog log;
            eng::SqlitePrefs p(path, log);
            fill(p);
        }
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
        TestLog log;
        {
            eng::SqlitePrefs p(path, log);
            EXPECT_FALSE(p.persistent());
            EXPECT_EQ(log.warnings(), 1) << log.all();
            EXPECT_TRUE(log.mentions(path)) << log.all();
            expect_filled(p);
            p.set_int("best", 99);
            EXPECT_EQ(p.get_int("best"), 99);
            EXPECT_EQ(log.warnings(), 2) << log.all();
        }
        EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    });
}

TEST(SqlitePrefs, ReadOnlyFolderWithoutFileGivesAnEmptyWorkingStore) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    run_unprivileged(dir, [&] {
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
        TestLog log;
        eng::SqlitePrefs p(path, log);
        EXPECT_FALSE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        EXPECT_EQ(log.warnings(), 1) << log.all();
        p.set_int("a", 1);
        EXPECT_EQ(p.get_int("a"), 1);
        EXPECT_FALSE(fs::exists(path));
    });
}

TEST(SqlitePrefs, WriteFailingMidSessionWarnsOnceAndKeepsWhatWasStored) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    run_in_child([&] {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        p.set_int("kept", 1);
        ASSERT_EQ(log.warnings(), 0) << log.all();
        // The disk "fills up": no file may grow past 256 KiB from now on.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{256 * 1024, 256 * 1024};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        int written = 0;
        while (p.persistent() && written < 1000) p.set_text("filler" + std::to_string(written++), std::string(3000, 'f'));
        EXPECT_FALSE(p.persistent());
        EXPECT_EQ(log.warnings(), 1) << log.all();
        EXPECT_TRUE(log.mentions(path)) << log.all();
        p.set_int("kept", 2);
        p.set_text("later", "x");
        EXPECT_EQ(p.get_int("kept"), 2);
        EXPECT_EQ(p.get_text("later"), "x");
        EXPECT_EQ(log.warnings(), 1) << log.all();  // once
    });
    TestLog log;
    eng::SqlitePrefs p(path, log);
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(log.warnings(), 0) << log.all();  // the file is intact
    EXPECT_EQ(p.get_int("kept"), 1);
    EXPECT_EQ(p.get_text("later"), std::nullopt);
    EXPECT_GT(p.entries().size(), 10u);
}

TEST(SqlitePrefs, EmptyPathKeepsWorkingInMemory) {
    TestLog log;
    eng::SqlitePrefs p("", log);
    EXPECT_FALSE(p.persistent());
    EXPECT_EQ(log.warnings(), 1);
    p.set_int("a", 1);
    EXPECT_EQ(p.get_int("a"), 1);
}
