/*
 * Drives the SQLite settings store against real files in a temporary folder: sound, damaged,
 * foreign, read-only, locked, moved or shared with other processes. A typical test prepares a
 * file, opens a store in an inner block so that it closes there, then reads the file's bytes, its
 * neighbours and the test log, and often opens a second store to see what really reached the disk.
 * Work that would change or hang the test process runs in forked children, which report by exit
 * status, and pipes put the processes in step. Warnings are counted exactly, so a repeated message
 * fails as surely as a missing one.
 */
#include "engine/backend/desktop/sqlite_prefs.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// Collects log lines so that tests can count warnings and search their wording. It has to outlive
// the store it is passed to, which is why tests declare it first.
class TestLog : public eng::Log {
public:
    // The text comes as a view, so it is copied before the caller's buffer can go away.
    void write(eng::LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
    int warnings() const {
        int n = 0;
        for (const auto& l : lines) n += l.first == eng::LogLevel::warn;
        return n;
    }
    // Looks through lines of every level, so a match does not by itself show that the text was a
    // warning.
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

// A file that cannot be opened gives an empty string, the same as an empty file. Tests for which
// the difference matters check that the file exists as well.
std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so a shorter text leaves no tail of the old content behind.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Damage behind SQLite's header: a store of ours gone bad, as opposed to someone else's file.
std::string after_header(const std::string& damage) { return std::string("SQLite format 3\0", 16) + damage; }

// Runs SQL straight on a file, outside the store.
void raw_sql(const std::string& path, const char* sql) {
    // A plain connection with none of the store's own checks, which lets tests write rows and
    // version numbers the store itself would not. When it is the last one on a write-ahead file,
    // closing it folds the log into the main file, so a later read_bytes sees the change.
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
    // The statement has to be finalized first, as sqlite3_close refuses a connection that still
    // has one. Finalizing null does nothing, so the failed prepare needs no branch.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Read-write: a read-only connection's quick_check leaves the CHECK constraints out.
std::string quick_check(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    std::string out = "<error>";
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Order counts as well as content, so this also compares how two stores sort their keys. Only the
// field that belongs to the entry's kind is compared; the other one carries no meaning.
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
    // Text still in the buffer would be copied by fork and printed twice, once by each process.
    std::fflush(stdout);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The setup runs in the child before the body, so a change of user or group given there
        // never touches the test process. Status 3 sets a failed setup apart from a failed check.
        if (setup && !setup()) {
            std::printf("child setup failed\n");
            std::fflush(stdout);
            _exit(3);
        }
        body();
        std::fflush(stdout);
        // _exit ends the child without returning into the copied test and without exit handlers,
        // both of which belong to the parent. The exit status is the only result that crosses
        // over: a failure recorded in the child's memory is lost to the parent. A failure from
        // before the fork is copied in, so it counts too.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child ended by a signal, such as the alarm of the FIFO test, has no exit status and is
    // caught here.
    ASSERT_TRUE(WIFEXITED(status)) << "child died, status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the part run in a child failed (see above)";
}

// As root, permission bits stop nothing: run the body in a child as nobody, who then owns the folder.
void run_unprivileged(const TempDir& dir, const std::function<void()>& body) {
    // An ordinary user is already bound by permission bits, so the body runs in place and keeps
    // its own failure messages.
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    // The new owner must be able to change modes and create files, so the folder and what the test
    // has already put in it are handed over before the fork. lchown changes a link itself and not
    // its target.
    ASSERT_EQ(chown(dir.path().c_str(), nobody, nobody), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        ASSERT_EQ(lchown(e.path().c_str(), nobody, nobody), 0);
    // The order is fixed: once the user id is given up, the process no longer has the right to
    // change its groups.
    run_in_child(body, [] { return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0; });
}

// Five entries that cover both kinds and their edges: the smallest and largest int, and an empty
// text, which must not come back as a missing one.
void fill(eng::Prefs& p) {
    p.set_text("name", "Mittens");
    p.set_int("best", 1234);
    p.set_int("low", INT_MIN);
    p.set_int("high", INT_MAX);
    p.set_text("empty", "");
}

// Compares values key by key, so a store with further entries passes as well.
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
        // The block closes this store before the next one opens, so the values below can only come
        // from the file.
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
    // A missing key gives nullopt, while the stored empty text above gives "": the two stay
    // distinct.
    EXPECT_EQ(p.get_text("missing"), std::nullopt);
    // fill() wrote five keys and the two overwrites added none.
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
    // Writing the other kind under the same key replaces the entry, and that too is visible from
    // outside at once.
    p.set_text("best", "seven");
    EXPECT_EQ(raw_query(path, "SELECT text FROM prefs WHERE key = ?1", "best"), "seven");
    // Write-ahead mode is recorded in the file itself, so a separate connection reports it.
    // Nothing is bound here; the key argument goes unused.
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
        // A read of the wrong kind gives nothing rather than a conversion, even for a text made of
        // digits.
        EXPECT_EQ(p.get_int("digits"), std::nullopt);
        EXPECT_EQ(p.get_text("count"), std::nullopt);
        // The fallback applies to an entry of the wrong kind just as it does to a missing one.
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
    // The in-memory store serves as the model: both get the same writes and have to agree after
    // each of them, at the end, and once more after the file is reopened.
    eng::MemoryPrefs expected;
    {
        eng::SqlitePrefs p(path, log);
        // A fixed seed makes each run the same, and unsigned arithmetic wraps without trouble.
        // With 300 writes over at most 40 keys, most writes hit a key that already exists, often
        // with the other kind.
        unsigned seed = 12345;
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1103515245u + 12345u;
            std::string key = "k" + std::to_string((seed >> 8) % 40);
            // The conversion gives negative numbers too, so both signs are stored.
            int n = static_cast<int>(seed);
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
    // Keys that would break SQL put together from strings, or be cut or changed on the way:
    // quotes, wildcards, parameter marks, an empty key, invalid UTF-8 and a very long one. Those
    // with a NUL inside are built with an explicit length, because a plain literal would end at
    // the NUL.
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
            // Kinds alternate, and the increment comes first in effect: the key at index 0 gets a
            // text, the key at index 1 the number 2. The key made of a single NUL is at index 21,
            // hence the 22 expected below.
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
    // No two keys may fall together, so the count has to match the list.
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
    // An empty file holds nothing that could be lost, so it is filled in place as if it were new,
    // with no warning and no copy set aside.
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
    // `number` is the first suffix not yet taken, which is above 1 when earlier copies are already
    // there.
    std::string aside = path + ".corrupt-" + std::to_string(number);
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(read_bytes(aside), original_bytes);
    // The caller's log must hold the one warning from the opening that moved the file, and it has
    // to name both the old and the new place so that a player can find the copy.
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions(path)) << log.all();
    EXPECT_TRUE(log.mentions(aside)) << log.all();
    // A log of its own for the later openings: they must be silent, which shows that the
    // replacement is a sound store and is not moved aside again.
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

namespace {

// A store of 400 keys, big enough to span pages, closed so that everything is in the main file.
std::string many_keys_store(const std::string& path) {
    {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        // 400 values of 200 characters are 80,000 bytes of text alone, which needs about twenty
        // pages of 4,096 bytes.
        for (int i = 0; i < 400; ++i) p.set_text("key" + std::to_string(i), std::string(200, 'v'));
    }
    EXPECT_FALSE(fs::exists(path + "-wal"));  // checkpointed at close
    return read_bytes(path);
}

// `make` leaves a broken file at the path it is given; the test then takes the bytes it finds
// there as the original to be preserved.
struct BrokenFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    bool read_only = false;  // the file itself may not be written; the folder may
};

void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

const BrokenFile kBrokenFiles[] = {
    {"Garbage",
     [](const std::string& path) {
         std::string garbage;
         unsigned seed = 99;
         for (int i = 0; i < 10000; ++i) {
             // The top byte of each step goes into the file, giving the same 10,000 bytes of noise
             // on each run.
             seed = seed * 1664525u + 1013904223u;
             garbage += static_cast<char>(seed >> 24);
         }
         write_bytes(path, after_header(garbage));
     }},
    {"TruncatedDatabase",
     [](const std::string& path) {
         const std::string whole = many_keys_store(path);
         // Makes sure that the half which is kept still spans several pages, so the cut falls
         // among the data and not in the header.
         ASSERT_GT(whole.size(), 8u * 4096u);
         write_bytes(path, whole.substr(0, whole.size() / 2));
     }},
    {"DatabaseCutInsideItsHeader",
     [](const std::string& path) {
         {
             TestLog log;
             eng::SqlitePrefs p(path, log);
             p.set_int("a", 1);
         }
         // SQLite's header takes 100 bytes. Cut at 60, the file still starts with the magic text
         // but cannot be opened as a database.
         write_bytes(path, read_bytes(path).substr(0, 60));
     }},
    {"CutInsideTheFirstSixteenBytes",
     [](const std::string& path) {
         {
             TestLog log;
             eng::SqlitePrefs p(path, log);
             p.set_int("a", 1);
         }
         // Ten bytes are shorter than the magic text but match its start, so the file counts as a
         // store cut short and goes aside. The three bytes "hi\n" among the foreign files do not
         // match and stay.
         write_bytes(path, read_bytes(path).substr(0, 10));
     }},
    {"DamagedPage",
     [](const std::string& path) {
         std::string bytes = many_keys_store(path);
         // Overwrites 64 bytes from offset 12,288, the start of the fourth page of 4,096 bytes.
         // The header stays whole, so the damage does not show in the first bytes of the file.
         for (size_t i = 3 * 4096; i < 3 * 4096 + 64; ++i) bytes[i] = static_cast<char>(0xA5);
         write_bytes(path, bytes);
     }},
    {"ForeignDatabase",
     [](const std::string& path) {
         // A sound database with someone else's table: it has SQLite's header, so it is moved
         // aside rather than left in place like a document.
         raw_sql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
     }},
    {"WrongSchema",
     [](const std::string& path) {
         // The table has the store's name but one `value` column instead of the separate `text`
         // and `number` the store uses, so its name alone must not be enough.
         raw_sql(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA application_id = 1347306309;"
                       "PRAGMA user_version = 1;");
     }},
    {"ReadOnlyGarbageInAWritableFolder",
     [](const std::string& path) { write_bytes(path, after_header(std::string(4096, 'g'))); }, true},
};

class SqlitePrefsOnBrokenFile : public ::testing::TestWithParam<BrokenFile> {};

// The broken file goes aside untouched, with one warning, and the store starts empty and persists.
TEST_P(SqlitePrefsOnBrokenFile, IsMovedAside) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    GetParam().make(path);
    // Taken before the store sees the file, as the measure of "untouched".
    const std::string bytes = read_bytes(path);
    // Kept as a lambda because the read-only case has to run it as another user, in a child.
    auto check = [&] {
        if (GetParam().read_only) {
            // Moving a file needs write permission on its folder, not on the file, so this one can
            // still be set aside.
            ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        }
        TestLog log;
        {
            eng::SqlitePrefs p(path, log);
            EXPECT_TRUE(p.persistent());
            EXPECT_TRUE(p.entries().empty());
            EXPECT_EQ(p.get_int_or("best", 5), 5);
            // The reason stays available even though the store has recovered and saves again, so a
            // caller can still tell that something was lost.
            EXPECT_EQ(p.read_problem().empty(), false);
        }
        expect_moved_aside_and_working(path, bytes, log);
    };
    // Root could write the file despite its mode, and the case would then test nothing.
    if (GetParam().read_only)
        run_unprivileged(dir, check);
    else
        check();
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsOnBrokenFile, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace

namespace {

// Files that do not begin like a SQLite database. The answer differs from the broken stores:
// nothing is moved, since the path was probably meant for something else.
struct ForeignFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const ForeignFile& c, std::ostream* os) { *os << c.name; }

// The last entry differs from SQLite's magic text in one character, the closing digit, so a check
// of only the first few letters would take it for a store.
const ForeignFile kForeignFiles[] = {
    {"ADocument", "Dear diary,\nthe cat sat on the keyboard again.\n"},
    {"ASystemFile", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"},
    {"BinaryGarbage", std::string(8192, '\xA5')},
    {"AFewBytes", "hi\n"},
    {"AlmostTheHeader", "SQLite format 4" + std::string(4096, '\0')},
};

class SqlitePrefsOnForeignFile : public ::testing::TestWithParam<ForeignFile> {};

// Someone else's file named by --prefs (a typo, a document): left exactly as it is, with one clear
// warning, and the session plays with settings in memory.
TEST_P(SqlitePrefsOnForeignFile, IsLeftUntouched) {
    TempDir dir;
    const std::string path = dir.file("notes.txt");
    write_bytes(path, GetParam().bytes);
    // A neighbour with the name of a write-ahead log must survive as well. SQLite would treat it
    // as its own if it were let loose on this path.
    write_bytes(path + "-wal", "someone's -wal");
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_FALSE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        EXPECT_NE(p.read_problem().find("SQLite's header"), std::string::npos) << p.read_problem();
        EXPECT_EQ(log.warnings(), 1) << log.all();
        p.set_int("best", 7);
        EXPECT_EQ(p.get_int("best"), 7);
    }
    // Read after the store is gone, so that neither the write above nor the closing may have
    // reached the file.
    EXPECT_EQ(read_bytes(path), GetParam().bytes);
    EXPECT_EQ(read_bytes(path + "-wal"), "someone's -wal");
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    // A -shm file would show that SQLite had opened the path after all.
    EXPECT_FALSE(fs::exists(path + "-shm"));
    EXPECT_TRUE(log.mentions("'" + path + "'")) << log.all();
    EXPECT_TRUE(log.mentions("not a settings store")) << log.all();
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsOnForeignFile, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace

TEST(SqlitePrefs, MovedAsideFilesAreNeverOverwritten) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    // With suffix 1 taken, the broken file has to go to suffix 2 and leave the earlier copy as it
    // was.
    write_bytes(path + ".corrupt-1", "first");
    write_bytes(path, after_header("not a database, second time round"));
    TestLog log;
    { eng::SqlitePrefs p(path, log); }
    EXPECT_EQ(read_bytes(path + ".corrupt-1"), "first");
    expect_moved_aside_and_working(path, after_header("not a database, second time round"), log, 2);
}

TEST(SqlitePrefs, StaleLogOfACorruptFileMovesWithIt) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    write_bytes(path, after_header(std::string(8192, 'x')));
    // A log left behind would lie beside the new, empty store under the name SQLite looks for, and
    // it may hold writes that belong to the old file. So it follows the file, with the suffix
    // placed after the new name.
    write_bytes(path + "-wal", "old log");
    TestLog log;
    { eng::SqlitePrefs p(path, log); }
    EXPECT_EQ(read_bytes(path + ".corrupt-1-wal"), "old log");
    expect_moved_aside_and_working(path, after_header(std::string(8192, 'x')), log);
}

namespace {

// Rows the table's own rules forbid, inside a database that is otherwise sound. Here the store
// repairs what it can instead of starting empty.
struct RuleBreak {
    const char* name;
    const char* sql;                   // run with the table's checks off
    std::vector<std::string> dropped;  // named in the warning
};

void PrintTo(const RuleBreak& c, std::ostream* os) { *os << c.name; }

// 99999999999 fits SQLite's 64-bit integers but not an int, whose largest value is 2147483647. The
// other rows have a fraction for an int, an unknown kind, a text entry with no text, and a blob as
// key.
const RuleBreak kRuleBreaks[] = {
    {"HugeAnimSpeed", "UPDATE prefs SET number = 99999999999 WHERE key = 'anim_speed'", {"'anim_speed'"}},
    {"ExtraRowsOfEveryWrongShape",
     "INSERT INTO prefs VALUES ('float', 'int', NULL, 1.5), ('huge', 'int', NULL, 99999999999),"
     "  ('what', 'blob', NULL, NULL), ('textless', 'text', NULL, 3), (x'07', 'int', NULL, 1)",
     {"'float'", "'huge'", "'what'", "'textless'", "a row with a key that is not text"}},
    {"DocumentThatIsNotText", "INSERT INTO documents VALUES ('sketch', x'00ff')", {"document 'sketch'"}},
};

class SqlitePrefsRuleBreak : public ::testing::TestWithParam<RuleBreak> {};

// One bad row costs only itself: the others stay, the bad ones are named once, the original goes aside.
TEST_P(SqlitePrefsRuleBreak, DropsTheBadRowsAndKeepsEveryOther) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        fill(p);
        p.set_int("anim_speed", 4);
        p.save_document("catch_log", "kept");
    }
    raw_sql(path, (std::string("PRAGMA ignore_check_constraints = ON;") + GetParam().sql).c_str());
    // Proves that the bad rows really got in; without this the test could pass on a sound file.
    ASSERT_NE(quick_check(path), "ok");
    const std::string bytes = read_bytes(path);
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        // Dropping rows is not a failure to read the store, so the problem stays empty, unlike for
        // a file that was replaced by an empty store.
        EXPECT_EQ(p.read_problem(), "");
        expect_filled(p);
        // Only the first case spoils 'anim_speed' and so loses it. In the other two it is one of
        // the sound rows and must still be 4.
        EXPECT_EQ(p.get_int("anim_speed"),
                  GetParam().dropped.front() == "'anim_speed'" ? std::nullopt : std::optional<int>(4));
        EXPECT_EQ(p.load_document("catch_log"), "kept");
        p.set_int("after", 1);
    }
    // One warning covers the whole repair, even with five rows dropped, and it names each of them.
    EXPECT_EQ(log.warnings(), 1) << log.all();
    for (const std::string& row : GetParam().dropped) EXPECT_TRUE(log.mentions(row)) << row << "\n" << log.all();
    EXPECT_TRUE(log.mentions(path + ".corrupt-1")) << log.all();
    // The original is kept with its bad rows, so whatever was dropped can still be looked up.
    EXPECT_EQ(read_bytes(path + ".corrupt-1"), bytes);
    // The file now at the path holds to the rules again, which is why the next opening is silent.
    EXPECT_EQ(quick_check(path), "ok");
    TestLog log2;
    eng::SqlitePrefs p(path, log2);
    expect_filled(p);
    EXPECT_EQ(p.get_int("after"), 1);
    EXPECT_EQ(p.load_document("catch_log"), "kept");
    EXPECT_EQ(log2.warnings(), 0) << log2.all();
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsRuleBreak, ::testing::ValuesIn(kRuleBreaks),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace

TEST(SqlitePrefs, NewerFormatIsLeftAlone) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        p.set_int("a", 1);
    }
    // The store writes version 1; raising the number stands for a file from a later release, whose
    // layout cannot be judged.
    raw_sql(path, "PRAGMA user_version = 2;");
    std::string bytes = read_bytes(path);
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_FALSE(p.persistent());
        p.set_int("a", 5);
        EXPECT_EQ(p.get_int("a"), 5);
    }
    // One warning at opening and one at the first write that is not saved.
    EXPECT_EQ(log.warnings(), 2) << log.all();
    EXPECT_TRUE(log.mentions(path)) << log.all();
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    // Not even the changed value may reach the file, although this session sees it.
    EXPECT_EQ(read_bytes(path), bytes);
}

TEST(SqlitePrefs, MissingFolderKeepsWorkingInMemory) {
    TempDir dir;
    // The parent folders do not exist, so no file can be created at this path.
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

namespace {

// A settings file that cannot be written, itself or its folder read-only: what it holds is read,
// writes stay in memory with one warning, nothing is changed or left beside it, and once writable
// again it is used again.
struct ReadOnlyCase {
    const char* name;
    bool folder;  // the folder is read-only, else the file
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class SqlitePrefsReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(SqlitePrefsReadOnly, WarnsAndKeepsWorkingInMemory) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    const bool folder = GetParam().folder;
    // The path whose mode is changed and later restored.
    const std::string locked = folder ? dir.path().string() : path;
    run_unprivileged(dir, [&] {
        {
            TestLog log;
            eng::SqlitePrefs p(path, log);
            fill(p);
        }
        // The store above has closed, so its log is already folded in. A folder at 0555 can be
        // listed and entered but takes no new files; a file at 0444 can be read but not written.
        ASSERT_EQ(chmod(locked.c_str(), folder ? 0555 : 0444), 0);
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
        // Compared after the store has closed, so a late write at closing would show too.
        EXPECT_EQ(read_bytes(path), bytes);
        EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
        // Nothing left behind: a read-only -shm or -wal would fail every write once the file is writable again.
        EXPECT_FALSE(fs::exists(path + "-shm"));
        EXPECT_FALSE(fs::exists(path + "-wal"));
        {
            TestLog log2;
            eng::SqlitePrefs again(path, log2);
            expect_filled(again);
            // The value lived in the memory of the earlier store and ended with it.
            EXPECT_EQ(again.get_text("new"), std::nullopt);
        }
        // Gives the write permission back, to show that the read-only sessions left nothing that
        // hinders a normal one.
        ASSERT_EQ(chmod(locked.c_str(), folder ? 0755 : 0644), 0);
        // Shared by the next two openings, so the final count of zero speaks for both.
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

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsReadOnly,
                         ::testing::Values(ReadOnlyCase{"file", false}, ReadOnlyCase{"folder", true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace

TEST(SqlitePrefs, ReadOnlyFolderWithoutFileGivesAnEmptyWorkingStore) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    run_unprivileged(dir, [&] {
        // Done inside the child, where the folder belongs to the user that is running.
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
        TestLog log;
        eng::SqlitePrefs p(path, log);
        EXPECT_FALSE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        EXPECT_EQ(log.warnings(), 1) << log.all();
        p.set_int("a", 1);
        EXPECT_EQ(p.get_int("a"), 1);
        // The working store is in memory; no file may turn up in the folder.
        EXPECT_FALSE(fs::exists(path));
    });
}

TEST(SqlitePrefs, WriteFailingMidSessionWarnsOnceAndKeepsWhatWasStored) {
    TempDir dir;
    std::string path = dir.file("settings.db");
    // A lowered hard limit cannot be raised again by an ordinary process, and the ignored signal
    // would stay ignored, so both are confined to a child.
    run_in_child([&] {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        p.set_int("kept", 1);
        ASSERT_EQ(log.warnings(), 0) << log.all();
        // The disk "fills up": no file may grow past 256 KiB from now on.
        std::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are 262,144 bytes. With SIGXFSZ ignored, a write beyond
        // that returns an error instead of ending the process, much as a full disk does.
        rlimit limit{256 * 1024, 256 * 1024};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        int written = 0;
        // 1,000 values of 3,000 bytes would come to 3,000,000 bytes, far over the limit, so the
        // loop is expected to end by the failed write; the count only keeps it from running
        // forever.
        while (p.persistent() && written < 1000)
            p.set_text("filler" + std::to_string(written++), std::string(3000, 'f'));
        EXPECT_FALSE(p.persistent());
        EXPECT_EQ(log.warnings(), 1) << log.all();
        EXPECT_TRUE(log.mentions(path)) << log.all();
        // The file still holds 1 for this key, and the change to 2 has to stay in memory.
        p.set_int("kept", 2);
        p.set_text("later", "x");
        EXPECT_EQ(p.get_int("kept"), 2);
        EXPECT_EQ(p.get_text("later"), "x");
        // The warning about the failed write already says that saving has stopped, so later writes
        // add no second one.
        EXPECT_EQ(log.warnings(), 1) << log.all();  // once
    });
    // Back in the parent, which has no size limit, the file is opened afresh to see what the child
    // managed to save.
    TestLog log;
    eng::SqlitePrefs p(path, log);
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(log.warnings(), 0) << log.all();  // the file is intact
    EXPECT_EQ(p.get_int("kept"), 1);
    EXPECT_EQ(p.get_text("later"), std::nullopt);
    // The fillers committed before the limit was reached must still be there.
    EXPECT_GT(p.entries().size(), 10u);
}

TEST(SqlitePrefs, EmptyPathKeepsWorkingInMemory) {
    TestLog log;
    // SQLite would accept an empty name and open a temporary database that vanishes on closing, so
    // this must not pass for a store that saves.
    eng::SqlitePrefs p("", log);
    EXPECT_FALSE(p.persistent());
    EXPECT_EQ(log.warnings(), 1);
    p.set_int("a", 1);
    EXPECT_EQ(p.get_int("a"), 1);
}

// Six instances starting at the same moment on a settings file that does not exist yet, forty times:
// none moves another's live file aside, none falls back to memory, every one's write lands.
TEST(SqlitePrefs, SeveralInstancesStartingAtOnceShareOneFreshFile) {
    constexpr int kRounds = 40, kInstances = 6;
    // Uses a folder in shared memory where the system has one, and otherwise the helper's default
    // place.
    TempDir dir("pounce-instances", fs::exists("/dev/shm") ? "/dev/shm" : "");
    int failed_rounds = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string path = dir.file("settings-" + std::to_string(round) + ".db");
        // The start gate: nothing is ever written to this pipe. Children block reading it and are
        // let go together when the last write end closes.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::fflush(nullptr);
        std::vector<pid_t> children;
        for (int i = 0; i < kInstances; ++i) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // The child must drop its own copy of the write end, or its read would wait for
                // itself and never see the end of the pipe.
                close(start[1]);
                char c;
                while (read(start[0], &c, 1) > 0) {
                }  // all go when the parent closes its end
                TestLog log;
                eng::SqlitePrefs p(path, log);
                p.set_int("instance" + std::to_string(i), i);
                if (!p.persistent() || log.warnings() != 0) {
                    std::printf("round %d instance %d:\n%s", round, i, log.all().c_str());
                    std::fflush(stdout);
                    _exit(1);
                }
                // Leaves without running the store's destructor, so the write counts only if
                // set_int had already committed it.
                _exit(0);
            }
            children.push_back(pid);
        }
        close(start[0]);
        // The last open write end goes here, and the six children begin.
        close(start[1]);
        bool round_ok = true;
        // Waits for the whole group before the file is opened, so the check below sees finished
        // work and no child is left over.
        for (pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            round_ok = round_ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        TestLog log;
        eng::SqlitePrefs p(path, log);
        // Instance i wrote i under its own key, so a lost write shows as a missing value.
        for (int i = 0; i < kInstances; ++i) round_ok = round_ok && p.get_int("instance" + std::to_string(i)) == i;
        round_ok = round_ok && !fs::exists(path + ".corrupt-1") && log.warnings() == 0;
        // Rounds are counted rather than ended at the first failure, which shows how often a race
        // goes wrong.
        failed_rounds += !round_ok;
    }
    EXPECT_EQ(failed_rounds, 0) << "of " << kRounds << " rounds";
}

// Opening a FIFO blocks until someone writes to it, for good: such a path is refused before it is opened.
TEST(SqlitePrefs, ANonRegularFileIsRefusedBeforeItIsOpened) {
    // The two neighbours are tried as well, because SQLite opens the log and the journal by
    // itself, and a FIFO there would block just like one at the main path.
    for (const char* fifo : {"settings.db", "settings.db-wal", "settings.db-journal"}) {
        TempDir dir;
        const std::string path = dir.file("settings.db");
        ASSERT_EQ(mkfifo(dir.file(fifo).c_str(), 0644), 0);
        run_in_child([&] {
            // The signal ends the child without an exit status, which run_in_child reports as a
            // failure.
            alarm(20);  // a hang fails the test rather than the run
            // Both ways of opening must refuse, as a read-only open of a FIFO waits too.
            for (auto access : {eng::SqlitePrefs::Access::read_write, eng::SqlitePrefs::Access::read_only}) {
                TestLog log;
                eng::SqlitePrefs p(path, log, access);
                EXPECT_FALSE(p.persistent());
                EXPECT_NE(p.read_problem().find("is a FIFO, not a regular file"), std::string::npos)
                    << p.read_problem();
                EXPECT_EQ(log.warnings(), 1) << log.all();
                EXPECT_TRUE(log.mentions(path)) << log.all();
                p.set_int("a", 1);
                EXPECT_EQ(p.get_int("a"), 1);
            }
        });
        EXPECT_TRUE(fs::is_fifo(dir.file(fifo))) << fifo;  // left where it was
        EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << fifo;
    }
}

// The tools' way in: whatever the file is, it is read as it stands and never changed.
TEST(SqlitePrefs, ReadOnlyAccessNeverChangesTheFile) {
    TempDir dir;
    // One store without faults, one file that is no database at all, and one store with a single
    // row that breaks the rules.
    const std::string sound = dir.file("sound.db"), broken = dir.file("broken.db"), ruled = dir.file("ruled.db");
    for (const std::string& path : {sound, ruled}) {
        TestLog log;
        eng::SqlitePrefs p(path, log);
        fill(p);
    }
    raw_sql(ruled, "PRAGMA ignore_check_constraints = ON; UPDATE prefs SET number = 99999999999 WHERE key = 'best'");
    write_bytes(broken, std::string(8192, 'x'));
    // Names and contents together, so a changed byte, a renamed file or a new -wal, -shm or copy
    // set aside would alter the result.
    auto listing = [&] {
        std::string out;
        for (const auto& e : fs::directory_iterator(dir.path()))
            out += e.path().filename().string() + " " + read_bytes(e.path().string()) + "\n";
        return out;
    };
    // Taken once the stores above have closed, so no leftover log of theirs is in it.
    const std::string before = listing();
    {
        TestLog log;
        eng::SqlitePrefs p(sound, log, eng::SqlitePrefs::Access::read_only);
        expect_filled(p);
        EXPECT_EQ(p.read_problem(), "");
        // Not persistent, though nothing is wrong: this access does not save, and that is no
        // reason for a warning.
        EXPECT_FALSE(p.persistent());
        EXPECT_EQ(log.warnings(), 0) << log.all();
    }
    {
        TestLog log;
        eng::SqlitePrefs p(ruled, log, eng::SqlitePrefs::Access::read_only);
        EXPECT_EQ(p.get_text("name"), "Mittens");
        // The bad row is left out of what is read and named in the warning, but the file keeps it,
        // since no repair is written here.
        EXPECT_EQ(p.get_int("best"), std::nullopt);
        EXPECT_EQ(p.read_problem(), "");
        EXPECT_EQ(log.warnings(), 1) << log.all();
        EXPECT_TRUE(log.mentions("'best'")) << log.all();
    }
    {
        TestLog log;
        eng::SqlitePrefs p(broken, log, eng::SqlitePrefs::Access::read_only);
        EXPECT_TRUE(p.entries().empty());
        EXPECT_NE(p.read_problem(), "");
        EXPECT_EQ(log.warnings(), 1) << log.all();
        p.set_int("a", 1);  // stays in memory
    }
    {
        TestLog log;
        eng::SqlitePrefs p(dir.file("missing.db"), log, eng::SqlitePrefs::Access::read_only);
        EXPECT_TRUE(p.entries().empty());
        // A file that is not there reads as an empty store and not as a problem, and the listing
        // below shows that none was created.
        EXPECT_EQ(p.read_problem(), "");
    }
    EXPECT_EQ(listing(), before);
}

// Another process holding the file open means it is that process's live file: however it reads, it stays.
TEST(SqlitePrefs, AFileAnotherProcessHoldsOpenIsNeverMovedAside) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    write_bytes(path, after_header(std::string(8192, 'x')));
    // `ready` carries the child's word that the lock is in place; `done` tells the child to end,
    // by being closed and not by a message.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    std::fflush(nullptr);
    // A separate process is needed, because locks of this kind belong to a process and do not
    // conflict with others of the same one.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(ready[0]);
        close(done[1]);
        // A lock where SQLite's readers put theirs, held until the parent is done.
        const int fd = open(path.c_str(), O_RDWR);
        // A shared lock on 510 bytes, the way a process that is merely reading the database would
        // hold it. The range may lie beyond the end of the file.
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000002;
        lock.l_len = 510;
        // 'y' requires both the open and the lock to succeed, so the parent does not go on to test
        // an unlocked file.
        const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        char c;
        while (read(done[0], &c, 1) > 0) {
        }
        _exit(0);
    }
    // With its own copy closed, the parent's read returns at once if the child dies, instead of
    // waiting forever.
    close(ready[1]);
    close(done[0]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    TestLog log;
    {
        // Opened and closed while the child still holds its lock, so neither step may move the
        // file.
        eng::SqlitePrefs p(path, log);
        EXPECT_FALSE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
    }
    // Closing the last write end ends the child's read loop, and with the child its lock goes too.
    close(done[1]);
    close(ready[0]);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_EQ(read_bytes(path), after_header(std::string(8192, 'x')));
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions("another process holds it open")) << log.all();
}

// Left to SQLite's defaults the -wal grew to 4 MiB (about 1,000 writes) before it was folded in.
TEST(SqlitePrefs, TheWriteAheadLogStaysSmall) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    TestLog log;
    eng::SqlitePrefs p(path, log);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 300; ++i) {
        p.set_int("anim_speed", i);
        // Every seventh round also rewrites a 20,000-byte document: 43 times in all, or 860,000
        // bytes, so the log can stay small only if it is folded in again and again.
        if (i % 7 == 0) p.save_document("catch_log", std::string(20000, static_cast<char>('a' + i % 26)));
        // Measured after each round, since the log may grow and shrink between the first and the
        // last.
        largest = std::max(largest, fs::file_size(path + "-wal"));
    }
    EXPECT_LE(largest, 128u * 1024u);
    // The final size has a tighter limit than the peak: 65,536 + 32,768 = 98,304 bytes against
    // 131,072.
    EXPECT_LE(fs::file_size(path + "-wal"), 64u * 1024u + 8u * 4096u);
    EXPECT_EQ(log.warnings(), 0) << log.all();
}

// SQLite opens no path longer than 512 bytes, and said only "unable to open database file".
TEST(SqlitePrefs, APathTooLongToOpenSaysSo) {
    TempDir dir;
    std::string folder = dir.path().string();
    while (folder.size() < 600) folder += "/" + std::string(100, 'd');
    // Folder names of 100 characters are fine for the file system, so the folder itself can be
    // made and the length of the whole path is the one thing left to fail.
    fs::create_directories(folder);
    const std::string path = folder + "/settings.db";
    TestLog log;
    eng::SqlitePrefs p(path, log);
    EXPECT_FALSE(p.persistent());
    EXPECT_NE(p.read_problem().find("path is too long"), std::string::npos) << p.read_problem();
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions("bytes, at most 512")) << log.all();
    p.set_int("a", 1);
    EXPECT_EQ(p.get_int("a"), 1);
}

namespace {

// A closed store that holds one integer entry.
void store_int(const std::string& path, const std::string& key, int value) {
    TestLog log;
    eng::SqlitePrefs p(path, log);
    p.set_int(key, value);
}

// Appends a line to a document, as the catch log adds a play.
eng::Prefs::DocumentChange append(const std::string& line) {
    // The line is captured by value, so the change can outlive the argument. A document that does
    // not exist yet counts as empty, and the first append then gives just the line.
    return [line](const std::optional<std::string>& stored) { return stored.value_or("") + line + "\n"; };
}

}  // namespace

// Two windows on one settings file: each wrote its own memory over the other's options and log.
TEST(SqlitePrefs, TwoInstancesAddToEachOthersChanges) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    TestLog log;
    // Both are open before either writes, so what each holds in memory misses the other's changes
    // from the start.
    eng::SqlitePrefs first(path, log), second(path, log);
    first.set_int("anim_speed", 2);
    second.set_int("max_obj", 5);
    EXPECT_TRUE(first.update_document("catch_log", append("play one")));
    EXPECT_TRUE(second.update_document("catch_log", append("play two")));
    // The change is applied to what the file holds now: `first` has not refreshed, yet its append
    // must keep "play two", written by the other instance.
    EXPECT_TRUE(first.update_document("catch_log", append("play three")));
    EXPECT_EQ(first.load_document("catch_log"), "play one\nplay two\nplay three\n");
    EXPECT_EQ(second.get_int("anim_speed"), std::nullopt);  // until it looks again
    second.refresh();
    EXPECT_EQ(second.get_int("anim_speed"), 2);
    EXPECT_EQ(second.load_document("catch_log"), "play one\nplay two\nplay three\n");
    first.refresh();
    EXPECT_EQ(first.get_int("max_obj"), 5);
    // A newcomer reads the file alone, which shows that the options of both were stored and not
    // just passed around in memory.
    eng::SqlitePrefs third(path, log);
    EXPECT_EQ(third.get_int("anim_speed"), 2);
    EXPECT_EQ(third.get_int("max_obj"), 5);
    EXPECT_EQ(third.load_document("catch_log"), "play one\nplay two\nplay three\n");
    EXPECT_EQ(log.warnings(), 0) << log.all();
}

namespace {

// `change` does something to the settings file while a store has it open; a finished older store
// waits beside it at ".old" for the cases that need one.
struct PathChange {
    const char* name;
    std::function<void(const std::string& path)> change;
};

void PrintTo(const PathChange& c, std::ostream* os) { *os << c.name; }

// The cases that put something at the path use the older store or an empty folder. The link is
// made after the file is removed, as a link cannot be created over an existing name.
const PathChange kPathChanges[] = {
    {"Moved", [](const std::string& path) { fs::rename(path, path + ".moved"); }},
    {"Deleted", [](const std::string& path) { fs::remove(path); }},
    {"ReplacedByAnOlderCopy", [](const std::string& path) { fs::rename(path + ".old", path); }},
    {"AFolderInItsPlace",
     [](const std::string& path) {
         fs::remove(path);
         fs::create_directory(path);
     }},
    {"ALinkInItsPlace",
     [](const std::string& path) {
         fs::remove(path);
         fs::create_symlink(path + ".old", path);
     }},
};

class SqlitePrefsPathChanged : public ::testing::TestWithParam<PathChange> {};

// The game went on confirming changes that reached no file anyone would read, and the next start then
// lost them, or undid an older copy put back in the file's place.
TEST_P(SqlitePrefsPathChanged, WhileRunningWarnsOnceAndKeepsWhatIsThere) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // The older copy holds 1, a value the running store never writes, so later reads can tell
    // which file they come from.
    store_int(path + ".old", "anim_speed", 1);
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        p.set_int("anim_speed", 4);
        // An open file stays usable after its name is moved or removed, so writes alone would go
        // on succeeding; the store has to notice that the path no longer leads to its file.
        GetParam().change(path);
        p.set_int("anim_speed", 5);
        p.set_int("max_obj", 2);
        // False tells the caller that the document was not saved.
        EXPECT_TRUE(p.update_document("catch_log", append("a play")) == false);
        EXPECT_FALSE(p.persistent());
        // The session still sees its own latest value, although the file does not.
        EXPECT_EQ(p.get_int("anim_speed"), 5);
        EXPECT_EQ(log.warnings(), 1) << log.all();
        EXPECT_TRUE(log.mentions("was moved, deleted or replaced while the game ran")) << log.all();
    }
    // A log left at this name would lie beside whatever file is now at the path, to which it does
    // not belong.
    EXPECT_FALSE(fs::exists(path + "-wal"));
    // The test follows links, so it holds for the older copy and for the link to it. For the
    // moved, deleted and folder cases there is no file to open.
    if (fs::is_regular_file(path)) {  // what was put there is what the next start finds
        TestLog next_log;
        eng::SqlitePrefs next(path, next_log);
        EXPECT_EQ(next.get_int("anim_speed"), 1);
        EXPECT_EQ(next.get_int("max_obj"), std::nullopt);
        EXPECT_EQ(next_log.warnings(), 0) << next_log.all();
    }
    if (fs::exists(path + ".moved")) {  // the file moved away keeps what was saved before
        TestLog moved_log;
        eng::SqlitePrefs moved(path + ".moved", moved_log);
        // 4 was written before the move and 5 after it, so the file must have stopped at 4.
        EXPECT_EQ(moved.get_int("anim_speed"), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsPathChanged, ::testing::ValuesIn(kPathChanges),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace

// A -wal left by a game killed after its file was deleted: SQLite deleted it at the next start.
TEST(SqlitePrefs, AWriteAheadLogWithoutItsFileIsMovedAsideNeverDeleted) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    run_in_child([&] {
        TestLog log;
        auto* p = new eng::SqlitePrefs(path, log);  // never closed: the process ends as if killed
        p->set_int("anim_speed", 4);
        std::fflush(stdout);
        // Leaves the log on disk, since closing the store in the usual way would fold it in. The
        // status tells the parent whether there really was a log with content.
        _exit(fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0 ? 0 : 1);
    });
    ASSERT_TRUE(fs::exists(path + "-wal"));
    const std::string wal = read_bytes(path + "-wal");
    // Removes the main file alone, so the log is now without its database.
    fs::remove(path);
    TestLog log;
    {
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        // What the old log holds is not taken over into the new store; it is only kept.
        EXPECT_TRUE(p.entries().empty());
    }
    // The log takes the same name it would have had if its file had been moved with it.
    EXPECT_EQ(read_bytes(path + ".corrupt-1-wal"), wal);
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions("has no settings file beside it")) << log.all();
    EXPECT_TRUE(log.mentions(path + ".corrupt-1-wal")) << log.all();
}

namespace {

// Another process that holds a write transaction open on the file until told to end it.
class LockHolder {
public:
    // Returns once the child has reported, so the lock is either in place or known to have failed.
    // Failures are noted with EXPECT, because the ASSERT macros return from the function and
    // cannot be used in a constructor.
    explicit LockHolder(const std::string& path) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(done_), 0);
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // The child closes the ends it does not use; with its own copy of done_[1] open it
            // would never see the parent close the other.
            close(ready[0]);
            close(done_[1]);
            sqlite3* db = nullptr;
            // On a file in write-ahead mode this keeps other writers out but lets readers in,
            // which is why a store can still load its settings while the lock is held.
            const bool held = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                              sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            const char ok = held ? 'y' : 'n';
            if (write(ready[1], &ok, 1) != 1) _exit(1);
            char c;
            while (read(done_[0], &c, 1) > 0) {
            }
            // Nothing was changed in the transaction, so ending it only gives up the lock.
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(ready[1]);
        close(done_[0]);
        char ok = 0;
        // If the child ended without a word, the read returns 0 and the holder counts as not
        // holding.
        held_ = read(ready[0], &ok, 1) == 1 && ok == 'y';
        close(ready[0]);
    }
    ~LockHolder() { release(); }
    bool held() const { return held_; }
    pid_t pid() const { return pid_; }
    // Waits for the child to end, so the lock is gone by the time this returns. It may be called
    // before the destructor does so again: the cleared pid makes the second call do nothing.
    void release() {
        if (pid_ <= 0) return;
        close(done_[1]);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    // The parent keeps only the write end, and closing it is the signal to let go.
    int done_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool held_ = false;
};

}  // namespace

// Locked by another process: the game said nothing for 44 s at start, then kept its settings in memory;
// one 2 s wait on a lock later in a session turned saving off for the rest of it.
TEST(SqlitePrefs, ALockedFileStartsAtOnceAndIsSavedOnceTheLockIsGone) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    store_int(path, "anim_speed", 4);
    TestLog log;
    // Held by pointer so that the lock can be dropped in the middle of the test while the store
    // stays open.
    auto holder = std::make_unique<LockHolder>(path);
    ASSERT_TRUE(holder->held());
    const auto started = std::chrono::steady_clock::now();
    eng::SqlitePrefs p(path, log);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(p.get_int("anim_speed"), 4);
    // Still persistent: a lock is a delay and not a loss of the file, so changes are queued and
    // not given up.
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(log.warnings(), 1) << log.all();
    EXPECT_TRUE(log.mentions("is locked by")) << log.all();
    EXPECT_TRUE(log.mentions("(pid " + std::to_string(holder->pid()) + ")")) << log.all();

    p.set_int("max_obj", 2);
    // False means not in the file yet; the document as changed is already what this store hands
    // out, as the next checks show.
    EXPECT_FALSE(p.update_document("catch_log", append("a play")));
    EXPECT_EQ(p.get_int("max_obj"), 2);
    EXPECT_EQ(p.load_document("catch_log"), "a play\n");
    EXPECT_EQ(log.warnings(), 1) << log.all();
    holder.reset();

    p.set_int("anim_speed", 5);  // the next write takes the waiting ones along
    // The three are max_obj, the catch_log document and the anim_speed write that has just brought
    // them along.
    EXPECT_TRUE(log.mentions("3 changes waiting for it are saved")) << log.all();
    // Read over a separate connection, so these values come from the file and not from the store's
    // memory.
    EXPECT_EQ(raw_query(path, "SELECT number FROM prefs WHERE key = ?1", "max_obj"), "2");
    EXPECT_EQ(raw_query(path, "SELECT number FROM prefs WHERE key = ?1", "anim_speed"), "5");
    EXPECT_EQ(raw_query(path, "SELECT body FROM documents WHERE name = ?1", "catch_log"), "a play\n");
    EXPECT_EQ(log.warnings(), 1) << log.all();
}

// Still locked at the end of the session: the last save waits for it a little longer.
TEST(SqlitePrefs, ChangesWaitingForALockAreSavedAtClose) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    store_int(path, "anim_speed", 4);
    TestLog log;
    {
        LockHolder holder(path);
        ASSERT_TRUE(holder.held());
        eng::SqlitePrefs p(path, log);
        p.set_int("max_obj", 2);
        // The lock is released before `p` is destroyed, and no further write follows, so the
        // waiting change can reach the file only through the closing of the store.
        holder.release();
    }
    EXPECT_EQ(raw_query(path, "SELECT number FROM prefs WHERE key = ?1", "max_obj"), "2");
    // The one warning is about the lock found at opening; saving at the end adds none.
    EXPECT_EQ(log.warnings(), 1) << log.all();
}

// A lock taken while the game runs: one write waited 2 s, then saving was off for the session.
TEST(SqlitePrefs, ALockTakenMidSessionIsWaitedForAndSavingGoesOn) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    TestLog log;
    eng::SqlitePrefs p(path, log);
    p.set_int("anim_speed", 2);
    {
        // The lock comes after a first successful write, so the store is in normal use when it
        // meets it.
        LockHolder holder(path);
        ASSERT_TRUE(holder.held());
        const auto started = std::chrono::steady_clock::now();
        p.set_int("max_obj", 4);
        // A short wait is allowed, but a write must not hold up the game for a second or more.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 1.0);
        EXPECT_EQ(log.warnings(), 1) << log.all();
    }
    // The holder is gone at the end of the block above, so this write succeeds and takes the
    // waiting max_obj with it.
    p.set_text("is_using_sound", "FALSE");
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(raw_query(path, "SELECT number FROM prefs WHERE key = ?1", "max_obj"), "4");
    EXPECT_EQ(raw_query(path, "SELECT text FROM prefs WHERE key = ?1", "is_using_sound"), "FALSE");
    EXPECT_EQ(log.warnings(), 1) << log.all();
}
