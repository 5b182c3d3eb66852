#include "engine/backend/desktop/sqlite_prefs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/backend/desktop/file_in_use.h"
#include "engine/device/log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr int application_id = 0x504E4345;  // "PNCE": marks the file as ours
constexpr int format_version = 1;           // PRAGMA user_version
// How long one statement waits for another process's lock: briefly while the game runs (a frame
// must not stall), longer for the last save at close.
constexpr int open_wait_ms = 100;
constexpr int write_wait_ms = 200;
constexpr int closing_wait_ms = 2000;
// Another instance initialising or replacing the file: look again this many times, this far apart.
constexpr int open_retries = 20;
constexpr int retry_pause_ms = 100;
// A file that can be read but not written (another process in a write transaction): looked at this
// many times before the session starts with its changes waiting for the lock to go.
constexpr int locked_retries = 2;
constexpr std::size_t named_rows_at_most = 10;
// SQLite's Unix file layer opens paths of at most this many bytes, once made absolute.
constexpr std::size_t longest_path = 512;
// Every SQLite database starts with these 16 bytes.
constexpr std::string_view sqlite_header{"SQLite format 3\0", 16};
// The -wal is folded into the file once it holds this many pages, and cut back to this size after:
// left to SQLite's defaults it grows to 4 MiB, enough to fill a small disk by itself.
constexpr int autocheckpoint_pages = 16;
constexpr int wal_size_limit_bytes = 64 * 1024;

// The kinds, as stored in the kind column.
constexpr const char* kind_text = "text";
constexpr const char* kind_int = "int";

constexpr const char* create_schema_sql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL CHECK (typeof(key) = 'text'),"
    "  kind TEXT NOT NULL,"
    "  text TEXT,"
    "  number INTEGER,"
    "  CHECK ((kind = 'text' AND typeof(text) = 'text' AND number IS NULL) OR"
    "         (kind = 'int' AND typeof(number) = 'integer' AND number BETWEEN -2147483648 AND 2147483647"
    "          AND text IS NULL))"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1347306309;"  // application_id above, in decimal
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(application_id == 1347306309);
static_assert(format_version == 1);

constexpr const char* put_text_sql = "REPLACE INTO prefs(key, kind, text, number) VALUES (?1, 'text', ?2, NULL)";
constexpr const char* put_int_sql = "REPLACE INTO prefs(key, kind, text, number) VALUES (?1, 'int', NULL, ?2)";
constexpr const char* load_sql = "SELECT key, kind, text, number FROM prefs";

// Added beside the prefs table of format 1, which stays as it is: files without it still open, and gain it.
constexpr const char* create_documents_sql = "CREATE TABLE IF NOT EXISTS documents("
                                             "  name TEXT PRIMARY KEY NOT NULL CHECK (typeof(name) = 'text'),"
                                             "  body TEXT NOT NULL CHECK (typeof(body) = 'text')"
                                             ") WITHOUT ROWID";
constexpr const char* has_documents_sql =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'documents'";
constexpr const char* load_documents_sql = "SELECT name, body FROM documents";
constexpr const char* put_document_sql = "REPLACE INTO documents(name, body) VALUES (?1, ?2)";

fs::path to_fs_path(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

bool exists_no_follow(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(to_fs_path(path), ec).type() != fs::file_type::not_found;
}

// False only when the file is there and we may not write it.
bool writable(const std::string& path) {
#ifdef _WIN32
    return _access(path.c_str(), 2) == 0 || errno != EACCES;
#else
    return access(path.c_str(), W_OK) == 0 || (errno != EACCES && errno != EROFS && errno != EPERM);
#endif
}

// The file name as a SQLite URI, so that nothing in the path is read as URI syntax
// (Debian builds SQLite with URI file names on).
std::string to_uri(const std::string& path, const char* query) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    if (query) uri += query;
    return uri;
}

// What a path is when it is not a regular file, or empty; a path that does not exist yet is fine.
std::string not_regular(const std::string& path) {
    std::error_code ec;
    const fs::file_type type = fs::status(to_fs_path(path), ec).type();
    // Not there yet, or cannot even look: SQLite will create it or say why it cannot open it.
    if (type == fs::file_type::not_found || ec) return {};
    switch (type) {
        case fs::file_type::regular: return {};
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "an unknown kind of file";
    }
}

// Opening a FIFO or a device would block or read endlessly: say so before SQLite opens anything.
std::string not_regular_file_reason(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string what = not_regular(path + suffix);
        if (!what.empty())
            return (*suffix ? "'" + path + suffix + "'" : std::string("it")) + " is " + what + ", not a regular file";
    }
    return {};
}

bool is_busy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool is_corruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string describe(sqlite3* db, int rc) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (rc == SQLITE_READONLY_DIRECTORY) msg += ": the folder is read-only";
    return msg + " (code " + std::to_string(rc) + ")";
}

// A statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepare_rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

struct Status {
    int rc = SQLITE_OK;
    std::string reason;
};

// Runs a one-row pragma or query and returns its first column as an integer.
int query_int(sqlite3* db, const char* sql, Status& status) {
    Statement st(db, sql);
    if (st.prepare_rc() != SQLITE_OK) {
        status = {st.prepare_rc(), describe(db, st.prepare_rc())};
        return 0;
    }
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int(st.get(), 0);
    if (rc != SQLITE_DONE) status = {rc, describe(db, rc)};
    return 0;
}

std::string column_string(sqlite3_stmt* st, int col) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string{};
}

// The first column of every row.
std::vector<std::string> query_lines(sqlite3* db, const char* sql, Status& status) {
    std::vector<std::string> lines;
    Statement st(db, sql);
    if (st.prepare_rc() != SQLITE_OK) {
        status = {st.prepare_rc(), describe(db, st.prepare_rc())};
        return lines;
    }
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) lines.push_back(column_string(st.get(), 0));
    if (rc != SQLITE_DONE) status = {rc, describe(db, rc)};
    return lines;
}

std::string query_text(sqlite3* db, const char* sql, Status& status) {
    std::vector<std::string> lines = query_lines(db, sql, status);
    return lines.empty() ? std::string{} : lines.front();
}

bool run(sqlite3* db, const char* sql, Status& status) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        status = {rc, std::string(err ? err : sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")"};
        sqlite3_free(err);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// Why SQLite could not open the path because of its length, or empty.
std::string too_long_reason(const std::string& path) {
    std::error_code ec;
    const std::size_t length = fs::absolute(to_fs_path(path), ec).u8string().size();
    if (ec || length <= longest_path) return {};
    return "its path is too long: " + std::to_string(length) + " bytes, at most " + std::to_string(longest_path) +
           " can be opened";
}

// A file that is there and does not start as every SQLite file does is someone else's, never ours to
// move aside or replace. A shorter file that starts like one is a store cut short: ours, damaged.
std::string foreign_file_reason(const std::string& path) {
    std::ifstream in(to_fs_path(path), std::ios::binary);
    if (!in) return {};  // not there, or not readable: opening it says why
    char start[sqlite_header.size()];
    in.read(start, static_cast<std::streamsize>(sizeof start));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0 || sqlite_header.starts_with(std::string_view(start, got))) return {};
    return "it is not a settings store: it does not start with SQLite's header";
}

// A key as it appears in a log line: outside input, so kept short.
std::string shown(const std::string& key) { return key.size() <= 64 ? key : key.substr(0, 64) + "..."; }

// quick_check's complaint about a row that breaks a CHECK or NOT NULL of its table, as opposed to damage.
bool is_rule_break(const std::string& line) {
    return line.starts_with("CHECK constraint failed in ") || line.starts_with("NULL value in ");
}

// Why a row of prefs breaks the table's rules (exactly its CHECKs), or empty for a valid row.
std::string row_fault(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return "a key that is not text";
    const bool kind_is_text = sqlite3_column_type(s, 1) == SQLITE_TEXT;
    const std::string kind = column_string(s, 1);
    const int text_type = sqlite3_column_type(s, 2), number_type = sqlite3_column_type(s, 3);
    if (kind_is_text && kind == kind_text) {
        if (text_type != SQLITE_TEXT) return "a text entry without text";
        return number_type == SQLITE_NULL ? "" : "a text entry that also holds a number";
    }
    if (kind_is_text && kind == kind_int) {
        if (number_type != SQLITE_INTEGER) return "an integer entry without a whole number";
        if (text_type != SQLITE_NULL) return "an integer entry that also holds a text";
        sqlite3_int64 n = sqlite3_column_int64(s, 3);
        return n < INT_MIN || n > INT_MAX ? "the integer " + std::to_string(n) + " is out of range" : "";
    }
    return "an unknown kind";
}

std::string named_rows(const std::vector<std::string>& rows) {
    std::string out;
    for (std::size_t i = 0; i < rows.size() && i < named_rows_at_most; ++i) out += (i ? ", " : "") + rows[i];
    if (rows.size() > named_rows_at_most) out += " and " + std::to_string(rows.size() - named_rows_at_most) + " more";
    return out;
}

}  // namespace

enum class SqlitePrefs::Mode { read_write, read_only, immutable };

// What the file says of itself, read in one transaction with its entries: another instance initialising
// the file is seen either before or after, never halfway.
struct SqlitePrefs::Header {
    std::vector<std::string> check;  // quick_check's lines: "ok" alone for a sound file
    int app_id = 0;
    int version = 0;
    int objects = 0;
    std::vector<std::string> columns;  // of the prefs table
    bool read_only = false;

    bool fresh() const { return app_id == 0 && version == 0 && objects == 0; }
    bool sound() const { return check == std::vector<std::string>{"ok"}; }
    bool only_rule_breaks() const { return !check.empty() && std::all_of(check.begin(), check.end(), is_rule_break); }
};

// A locked file is waited for, a damaged one set aside, anything else left alone.
SqlitePrefs::Opened SqlitePrefs::failure_kind(int rc) {
    return is_busy(rc) ? Opened::busy : is_corruption(rc) ? Opened::corrupt : Opened::unavailable;
}

SqlitePrefs::Attempt SqlitePrefs::unavailable(std::string reason) {
    Attempt out;
    out.reason = std::move(reason);
    return out;
}

SqlitePrefs::SqlitePrefs(std::string path, Log& log, Access access) : path_(std::move(path)), log_(log) {
    if (path_.empty()) {
        memory_only_reason_ = read_problem_ = "no settings file path";
        log_.warn(
            "settings: no settings file path; settings are kept in memory for this session and will not be saved");
        return;
    }
    if (std::string odd = not_regular_file_reason(path_); !odd.empty()) {
        memory_only_reason_ = read_problem_ = odd;
        log_.warn(access == Access::read_only
                      ? "settings: cannot read settings file '" + path_ + "' (" + odd + "); the file is left as it is"
                      : "settings: cannot write settings file '" + path_ + "' (" + odd +
                            "); starting with default settings, changes are kept in memory for this session and "
                            "will not be saved");
        return;
    }
    std::string refused = too_long_reason(path_);
    if (refused.empty()) refused = foreign_file_reason(path_);
    if (!refused.empty()) {
        memory_only_reason_ = read_problem_ = refused;
        log_.warn("settings: cannot use settings file '" + path_ + "' (" + refused +
                  "); nothing is written there, settings are kept in memory for this session and will not be saved");
        return;
    }
    if (access == Access::read_only)
        open_for_reading();
    else
        open_for_writing();
}

SqlitePrefs::~SqlitePrefs() {
    const std::size_t waiting = unsaved_entries_.size() + unsaved_documents_.size();
    if (waiting > 0 && !save_unsaved(closing_wait_ms) && locked_)
        log_.warn("settings: settings file '" + path_ + "' is still locked; " + std::to_string(waiting) +
                  " changes made this session are lost");
    close();
}

void SqlitePrefs::close() {
    // A -wal that is no longer ours (moved aside by another instance, or a new file's) is neither folded
    // into our file nor deleted when the connection closes. Ours, beside a path that names another file
    // now, is folded into the file we have open, wherever it went, and removed: SQLite would leave it
    // there, to be replayed into whatever file is put in the place of ours.
    bool remove_wal = false;
    if (db_ && opened_as_.file) {
        if (file_id(path_ + "-wal") != opened_as_.wal) {
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        } else if (file_id(path_) != opened_as_.file) {
            sqlite3_busy_timeout(db_, write_wait_ms);
            remove_wal =
                sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
        }
    }
    opened_as_ = {};
    sqlite3_finalize(put_text_);
    sqlite3_finalize(put_int_);
    sqlite3_finalize(put_document_);
    put_text_ = put_int_ = put_document_ = nullptr;
    if (db_) sqlite3_close(db_);  // every statement is finalized: this always closes
    db_ = nullptr;
    std::error_code ec;
    if (remove_wal && fs::file_size(to_fs_path(path_ + "-wal"), ec) == 0 && !ec)
        fs::remove(to_fs_path(path_ + "-wal"), ec);
}

void SqlitePrefs::open_for_writing() {
    set_orphaned_log_aside();
    Attempt attempt;
    for (int round = 0;; ++round) {
        const bool last = round == open_retries;
        attempt = open_in_best_mode();
        const bool locked = attempt.status == Opened::ok && attempt.locked && round < locked_retries;
        if ((attempt.status == Opened::busy && !last) || locked) {
            close();
            sqlite3_sleep(retry_pause_ms);
            continue;
        }
        if (attempt.status != Opened::corrupt && attempt.status != Opened::rule_breaking) break;
        close();
        // A file another process holds open is its live file: if it reads as broken, it changed under us.
        if (locked_by_another_process(path_)) {
            if (!last) {
                sqlite3_sleep(retry_pause_ms);
                continue;
            }
            attempt = unavailable("another process holds it open, and it reads as unusable (" + attempt.reason + ")");
            break;
        }
        if (set_broken_file_aside(attempt)) return;
        // Gone while we looked: another instance moved it aside first. Open what is there now.
        if (last) {
            attempt = unavailable("the file was moved away while it was being opened");
            break;
        }
    }
    if (attempt.status == Opened::ok) {
        if (attempt.locked) wait_for_lock();
        return;
    }
    if (attempt.status == Opened::busy) {  // still locked after every retry: opened again at a later write
        close();
        if (!open_file(Mode::immutable).loaded) cache_ = MemoryPrefs{};
        close();
        reopen_ = true;
        wait_for_lock();
        return;
    }
    if (attempt.status == Opened::unavailable) fall_back_to_memory(attempt);
}

SqlitePrefs::FileIds SqlitePrefs::identify_files() const { return {file_id(path_), file_id(path_ + "-wal")}; }

void SqlitePrefs::wait_for_lock() {
    if (locked_) return;
    locked_ = true;
    const std::string holder = lock_holder(path_);
    log_.warn("settings: settings file '" + path_ + "' is locked by " +
              (holder.empty() ? std::string("another process") : holder) + "; " +
              (reopen_ ? "starting with the settings that could be read" : "starting with its settings") +
              ", changes wait in memory and are saved once the lock is gone");
}

// A -wal without its settings file holds the last changes of a file moved or deleted while a game ran:
// SQLite would delete it as it opened a fresh file there. It goes aside instead. The -wal is looked
// for first: SQLite makes the file before its -wal, so another instance starting a fresh file at this
// moment cannot show a -wal here and then a file that seemed missing.
void SqlitePrefs::set_orphaned_log_aside() {
    if (!exists_no_follow(path_ + "-wal") || exists_no_follow(path_)) return;
    const std::string target = aside_name();
    std::string problem = target.empty() ? "too many " + path_ + ".corrupt-N files" : std::string{};
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!problem.empty() || !exists_no_follow(path_ + suffix)) continue;
        std::error_code ec;
        fs::rename(to_fs_path(path_ + suffix), to_fs_path(target + suffix), ec);
        if (ec) problem = "rename '" + path_ + suffix + "': " + ec.message();
    }
    if (!problem.empty()) {
        log_.warn("settings: '" + path_ + "-wal' has no settings file beside it and could not be moved aside (" +
                  problem + ")");
        return;
    }
    log_.warn("settings: '" + path_ + "-wal' has no settings file beside it (moved or deleted while the game ran?); " +
              "kept as '" + target + "-wal', starting with default settings");
}

SqlitePrefs::Attempt SqlitePrefs::open_in_best_mode() {
    // A file we may not write is only read, and read without leaving a -shm/-wal behind: SQLite would make them
    // read-only like the file, and they would keep failing every write once the file is writable again.
    bool file_read_only = exists_no_follow(path_) && !writable(path_);
    Attempt attempt = !file_read_only                    ? open_file(Mode::read_write)
                      : exists_no_follow(path_ + "-wal") ? open_file(Mode::read_only)
                                                         : open_file(Mode::immutable);
    bool broken = attempt.status == Opened::corrupt || attempt.status == Opened::rule_breaking;
    if (file_read_only && !broken && attempt.status != Opened::busy) {
        attempt.status = Opened::unavailable;
        attempt.reason = "file is read-only";
    }
    return attempt;
}

// Moves a broken file aside and starts a fresh one, with the valid rows of a rule-breaking file.
// False only when the file had gone before it could be moved.
bool SqlitePrefs::set_broken_file_aside(const Attempt& attempt) {
    const bool salvaged = attempt.status == Opened::rule_breaking;
    if (!salvaged) cache_ = MemoryPrefs{};
    std::string moved_to, why;
    bool vanished = false;
    if (!move_aside(moved_to, why, vanished)) {
        if (vanished) return false;
        memory_only_reason_ = "settings file is unusable (" + attempt.reason + ")";
        read_problem_ = salvaged ? std::string{} : attempt.reason;
        log_.warn("settings: settings file '" + path_ + "' is unusable (" + attempt.reason +
                  ") and could not be moved aside (" + why + "); " +
                  (salvaged ? "using its valid settings" : "starting with default settings") +
                  ", kept in memory for this session and not saved");
        return true;
    }
    MemoryPrefs kept = cache_;
    Attempt fresh = open_file(Mode::read_write);
    if (fresh.status != Opened::ok) {
        if (fresh.status != Opened::unavailable) fresh.reason = "a fresh file: " + fresh.reason;  // not ours to move
        fresh.status = Opened::unavailable;
    }
    cache_ = std::move(kept);
    std::string copy_problem;
    if (fresh.status == Opened::ok && salvaged && !copy_salvaged_rows(copy_problem)) {
        close();
        fresh = unavailable("copying the valid settings failed: " + copy_problem);
    }
    if (salvaged) {
        log_.warn("settings: settings file '" + path_ + "' has " + std::to_string(attempt.dropped.size()) +
                  " rows that break its rules, dropped: " + named_rows(attempt.dropped) +
                  "; every other setting is kept, the original file is kept as '" + moved_to + "'");
    } else {
        read_problem_ = attempt.reason;
        log_.warn("settings: settings file '" + path_ + "' is unusable (" + attempt.reason + "); moved aside to '" +
                  moved_to + "', starting with default settings");
    }
    if (fresh.status != Opened::ok) {
        fresh.loaded = true;  // keep what the broken file gave
        fall_back_to_memory(fresh);
    }
    return true;
}

void SqlitePrefs::fall_back_to_memory(const Attempt& attempt) {
    bool loaded = attempt.loaded;
    close();
    // Keep what can be read, even when the file cannot be written (read-only folder, WAL without its -shm).
    for (Mode mode : {Mode::read_only, Mode::immutable}) {
        if (loaded) break;
        loaded = open_file(mode).loaded;
        close();
    }
    if (!loaded) cache_ = MemoryPrefs{};
    memory_only_reason_ = attempt.reason;
    log_.warn("settings: cannot write settings file '" + path_ + "' (" + attempt.reason + "); " +
              (loaded ? "using the settings read from it" : "starting with default settings") +
              ", changes are kept in memory for this session and will not be saved");
}

void SqlitePrefs::open_for_reading() {
    memory_only_reason_ = "opened read-only";
    if (!exists_no_follow(path_)) return;  // nothing stored yet
    // Without a -wal there is nothing but the file to read: read it without leaving anything behind.
    const Mode mode = exists_no_follow(path_ + "-wal") ? Mode::read_only : Mode::immutable;
    Attempt attempt;
    for (int round = 0;; ++round) {
        attempt = open_file(mode);
        close();
        if (attempt.status != Opened::busy || round == open_retries) break;
        sqlite3_sleep(retry_pause_ms);
    }
    if (attempt.loaded && attempt.status == Opened::rule_breaking)
        log_.warn("settings: settings file '" + path_ + "' has " + std::to_string(attempt.dropped.size()) +
                  " rows that break its rules, left out: " + named_rows(attempt.dropped) +
                  "; the file is left as it is");
    if (attempt.loaded) return;
    cache_ = MemoryPrefs{};
    read_problem_ = attempt.reason;
    log_.warn("settings: cannot read settings file '" + path_ + "' (" + attempt.reason +
              "); the file is left as it is");
}

SqlitePrefs::Attempt SqlitePrefs::open_file(Mode mode) {
    Attempt out;
    Header header;
    if (!connect(mode, out) || !check_file(header, out) || !read_entries(header, out)) return out;
    if (!out.dropped.empty()) {  // to be set aside, its valid rows copied to a fresh file
        out.status = Opened::rule_breaking;
        return out;
    }
    if (header.read_only) {
        out.status = Opened::unavailable;
        out.reason = "file is read-only";
        return out;
    }
    if (mode != Mode::read_write) {
        out.status = Opened::unavailable;
        out.reason = "file opened read-only";
        return out;
    }
    if (!enable_writes(header.fresh(), out)) return out;
    out.status = Opened::ok;
    opened_as_ = identify_files();
    if (!out.documents_problem.empty())
        log_.warn("settings: documents in '" + path_ + "' cannot be used (" + out.documents_problem +
                  "); the settings are unaffected, documents are kept in memory for this session and not saved");
    return out;
}

// Step 1: a connection that waits for other instances and keeps the file as it was found until it is known.
bool SqlitePrefs::connect(Mode mode, Attempt& out) {
    int flags = SQLITE_OPEN_URI;
    const char* query = nullptr;
    switch (mode) {
        case Mode::read_write: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
        case Mode::read_only: flags |= SQLITE_OPEN_READONLY; break;
        case Mode::immutable:
            flags |= SQLITE_OPEN_READONLY;
            query = "?immutable=1";
            break;
    }
    int rc = sqlite3_open_v2(to_uri(path_, query).c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        out.reason = describe(db_, rc);
        out.status = failure_kind(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, open_wait_ms);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Until the file is known to be ours and sound, closing must not checkpoint a -wal into it or delete the -wal:
    // a file that goes aside goes as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Durability: every commit is synced before it returns (F_FULLFSYNC where fsync alone is not enough).
    Status st;
    if (!run(db_, "PRAGMA synchronous = FULL; PRAGMA fullfsync = ON; PRAGMA checkpoint_fullfsync = ON", st)) {
        out.reason = st.reason;
        out.status = failure_kind(st.rc);
        return false;
    }
    return true;
}

// Step 2: the whole-file check and the header, in the read transaction that read_entries ends.
bool SqlitePrefs::check_file(Header& header, Attempt& out) {
    Status st;
    auto failed = [&] {
        out.reason = st.reason;
        out.status = failure_kind(st.rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (!run(db_, "BEGIN", st)) return failed();
    // Catches truncation, damaged pages and (SQLite 3.18 on) rows breaking the CHECK constraints,
    // before anything is read or written.
    header.check = query_lines(db_, "PRAGMA quick_check", st);
    if (st.rc != SQLITE_OK) return failed();
    header.app_id = query_int(db_, "PRAGMA application_id", st);
    header.version = query_int(db_, "PRAGMA user_version", st);
    header.objects = query_int(db_, "SELECT count(*) FROM sqlite_schema", st);
    if (st.rc != SQLITE_OK) return failed();
    Statement info(db_, "PRAGMA table_info(prefs)");
    if (info.prepare_rc() != SQLITE_OK) {
        st = {info.prepare_rc(), describe(db_, info.prepare_rc())};
        return failed();
    }
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) header.columns.push_back(column_string(info.get(), 1));
    if (rc != SQLITE_DONE) {
        st = {rc, describe(db_, rc)};
        return failed();
    }
    header.read_only = sqlite3_db_readonly(db_, "main") == 1;
    return true;
}

// Step 3: the entries and documents of a sound file of ours, or the valid rows of one that breaks only rules.
bool SqlitePrefs::read_entries(const Header& header, Attempt& out) {
    auto fail = [&](Opened status, std::string reason) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        out.status = status;
        out.reason = std::move(reason);
        return false;
    };
    const bool rules_only = !header.sound() && header.only_rule_breaks();
    if (!header.sound() && !rules_only) return fail(Opened::corrupt, "integrity check failed: " + header.check.front());
    if (header.fresh() && header.sound()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        cache_ = MemoryPrefs{};  // nothing to read: an empty store
        out.loaded = true;
        return true;
    }
    if (header.app_id != application_id)
        return fail(Opened::corrupt,
                    "not a Pounce settings file (application_id " + std::to_string(header.app_id) + ")");
    if (header.version > format_version)
        return fail(Opened::unavailable, "written by a newer version (format " + std::to_string(header.version) + ")");
    if (header.version != format_version)
        return fail(Opened::corrupt, "unknown settings format " + std::to_string(header.version));
    if (header.columns != std::vector<std::string>{"key", "kind", "text", "number"})
        return fail(Opened::corrupt, "wrong schema: no prefs(key, kind, text, number) table");

    MemoryPrefs loaded;
    std::vector<std::string> dropped;
    Statement load(db_, load_sql);
    if (load.prepare_rc() != SQLITE_OK) return fail(Opened::corrupt, describe(db_, load.prepare_rc()));
    sqlite3_stmt* s = load.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const std::string fault = row_fault(s);
        if (!fault.empty()) {
            dropped.push_back(sqlite3_column_type(s, 0) == SQLITE_TEXT
                                  ? "'" + shown(column_string(s, 0)) + "' (" + fault + ")"
                                  : "a row with " + fault);
        } else if (column_string(s, 1) == kind_text) {
            loaded.set_text(column_string(s, 0), column_string(s, 2));
        } else {
            loaded.set_int(column_string(s, 0), static_cast<int>(sqlite3_column_int64(s, 3)));
        }
    }
    if (rc != SQLITE_DONE) {
        const std::string reason = describe(db_, rc);
        return fail(failure_kind(rc), reason);
    }
    // A table without its CHECKs lets bad rows through the check: left out, and the file kept as it is.
    if (!rules_only && !dropped.empty())
        log_.warn("settings: ignored " + std::to_string(dropped.size()) + " malformed entries in '" + path_ +
                  "': " + named_rows(dropped));
    out.documents_problem = load_documents(loaded, rules_only ? &dropped : nullptr);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    cache_ = std::move(loaded);
    out.loaded = true;
    if (rules_only) {
        out.dropped = std::move(dropped);
        if (out.dropped.empty()) out.dropped.push_back("rows that quick_check names: " + header.check.front());
        out.reason = header.check.front();
    }
    return true;
}

// Step 4: write-ahead log, the schema of a fresh file, the statements that write.
bool SqlitePrefs::enable_writes(bool fresh, Attempt& out) {
    Status st;
    auto failed = [&] {
        out.reason = st.reason;
        out.status = failure_kind(st.rc);
        return false;
    };
    std::string journal = query_text(db_, "PRAGMA journal_mode = WAL", st);
    if (st.rc != SQLITE_OK) return failed();
    if (journal != "wal") {
        out.status = Opened::unavailable;
        out.reason = "cannot use a write-ahead log (journal mode " + journal + ")";
        return false;
    }
    if (fresh && !run(db_, create_schema_sql, st)) return failed();
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);  // ours: fold the -wal in at close
    sqlite3_wal_autocheckpoint(db_, autocheckpoint_pages);
    const std::string limit = "PRAGMA journal_size_limit = " + std::to_string(wal_size_limit_bytes);
    if (!run(db_, limit.c_str(), st)) return failed();
    // Say now, not at the first write, when writes cannot work (say a read-only folder, or a read-only -shm).
    // Another process's write lock is no such reason: the writes wait for it to go.
    if (!run(db_, "BEGIN IMMEDIATE; ROLLBACK;", st)) {
        if (is_busy(st.rc)) {
            out.locked = true;
        } else {
            for (const char* suffix : {"-wal", "-shm"})
                if (exists_no_follow(path_ + suffix) && !writable(path_ + suffix))
                    st.reason += "; '" + path_ + suffix + "' is read-only";
            return failed();
        }
    }
    int rc = sqlite3_prepare_v3(db_, put_text_sql, -1, SQLITE_PREPARE_PERSISTENT, &put_text_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, put_int_sql, -1, SQLITE_PREPARE_PERSISTENT, &put_int_, nullptr);
    if (rc != SQLITE_OK) {
        st = {rc, describe(db_, rc)};
        return failed();
    }
    // What could not be read is never overwritten: such documents stay in memory.
    if (out.documents_problem.empty()) out.documents_problem = open_documents();
    return true;
}

// Writes the valid rows of a broken file into the fresh one, all in one transaction.
bool SqlitePrefs::copy_salvaged_rows(std::string& reason) {
    Status st;
    if (!run(db_, "BEGIN IMMEDIATE", st)) {
        reason = st.reason;
        return false;
    }
    int rc = SQLITE_DONE;
    for (const PrefEntry& e : cache_.entries()) {
        rc = put(e.key, e.is_int ? nullptr : &e.text, e.number, reason);
        if (rc != SQLITE_DONE) break;
    }
    if (put_document_)
        for (const auto& [name, text] : cache_.documents()) {
            if (rc != SQLITE_DONE) break;
            rc = put_document(name, text, reason);
        }
    if (rc != SQLITE_DONE) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (!run(db_, "COMMIT", st)) {
        reason = st.reason;
        return false;
    }
    return true;
}

std::string SqlitePrefs::load_documents(MemoryPrefs& into, std::vector<std::string>* dropped) {
    Status st;
    if (query_int(db_, has_documents_sql, st) == 0) return st.reason;
    Statement load(db_, load_documents_sql);
    if (load.prepare_rc() != SQLITE_OK) return describe(db_, load.prepare_rc());
    std::vector<std::pair<std::string, std::string>> read;  // all or none, unless the bad ones are dropped
    int rc;
    while ((rc = sqlite3_step(load.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(load.get(), 0) != SQLITE_TEXT || sqlite3_column_type(load.get(), 1) != SQLITE_TEXT) {
            if (!dropped) return "a document row is not text";
            dropped->push_back(sqlite3_column_type(load.get(), 0) == SQLITE_TEXT
                                   ? "document '" + shown(column_string(load.get(), 0)) + "' (not text)"
                                   : "a document row with a name that is not text");
            continue;
        }
        read.emplace_back(column_string(load.get(), 0), column_string(load.get(), 1));
    }
    if (rc != SQLITE_DONE) return describe(db_, rc);
    for (const auto& [name, text] : read) into.save_document(name, text);
    return {};
}

std::string SqlitePrefs::open_documents() {
    Status st;
    if (!run(db_, create_documents_sql, st)) return st.reason;
    int rc = sqlite3_prepare_v3(db_, put_document_sql, -1, SQLITE_PREPARE_PERSISTENT, &put_document_, nullptr);
    return rc == SQLITE_OK ? std::string{} : describe(db_, rc);
}

std::string SqlitePrefs::aside_name() const {
    for (int n = 1; n <= 1000; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        bool taken = false;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            taken = taken || exists_no_follow(candidate + suffix);
        if (!taken) return candidate;
    }
    return {};
}

bool SqlitePrefs::move_aside(std::string& moved_to, std::string& reason, bool& vanished) {
    vanished = false;
    const std::string target = aside_name();
    if (target.empty()) {
        reason = "too many " + path_ + ".corrupt-N files";
        return false;
    }
    // The companions first: a stale -wal left next to a fresh file must never be replayed into it.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::string from = path_ + suffix;
        if (!exists_no_follow(from)) {
            vanished = vanished || *suffix == '\0';
            continue;
        }
        std::error_code ec;
        fs::rename(to_fs_path(from), to_fs_path(target + suffix), ec);
        if (ec) {
            vanished = ec == std::errc::no_such_file_or_directory && *suffix == '\0';
            reason = "rename '" + from + "': " + ec.message();
            return false;
        }
    }
    if (vanished) {
        reason = "the file is gone";
        return false;
    }
    moved_to = target;
    return true;
}

std::optional<std::string> SqlitePrefs::get_text(const std::string& key) const { return cache_.get_text(key); }

std::optional<int> SqlitePrefs::get_int(const std::string& key) const { return cache_.get_int(key); }

std::vector<PrefEntry> SqlitePrefs::entries() const { return cache_.entries(); }

std::optional<std::string> SqlitePrefs::load_document(const std::string& name) const {
    return cache_.load_document(name);
}

void SqlitePrefs::set_text(const std::string& key, const std::string& value) {
    cache_.set_text(key, value);
    keep({key, false, value, 0});
}

void SqlitePrefs::set_int(const std::string& key, int value) {
    cache_.set_int(key, value);
    keep({key, true, {}, value});
}

bool SqlitePrefs::save_document(const std::string& name, const std::string& text) {
    return update_document(name, [text](const std::optional<std::string>&) { return text; });
}

bool SqlitePrefs::update_document(const std::string& name, const DocumentChange& change) {
    cache_.save_document(name, change(cache_.load_document(name)));
    if (!writing()) {
        warn_unsaved("document '" + shown(name) + "'");
        return false;
    }
    if (!put_document_ && db_) return false;  // documents stay in memory: said at open
    unsaved_documents_.push_back({name, change});
    return save_unsaved(write_wait_ms) && db_ && put_document_;
}

void SqlitePrefs::keep(PrefEntry entry) {
    if (!writing()) {
        warn_unsaved("setting '" + shown(entry.key) + "'");
        return;
    }
    unsaved_entries_[entry.key] = std::move(entry);
    save_unsaved(write_wait_ms);
}

void SqlitePrefs::refresh() {
    if (!writing()) return;
    save_unsaved(write_wait_ms);
    if (!db_ || !still_the_open_file()) return;
    MemoryPrefs now;
    if (!read_current(now)) return;
    take_in(std::move(now));
}

// Everything the file holds now, in one read transaction; false when it cannot be read at this moment.
bool SqlitePrefs::read_current(MemoryPrefs& into) {
    Status st;
    if (!run(db_, "BEGIN", st)) return false;
    Statement load(db_, load_sql);
    int rc = load.prepare_rc();
    while (rc == SQLITE_OK && (rc = sqlite3_step(load.get())) == SQLITE_ROW) {
        rc = SQLITE_OK;
        sqlite3_stmt* row = load.get();
        if (!row_fault(row).empty()) continue;  // named at open
        if (column_string(row, 1) == kind_text)
            into.set_text(column_string(row, 0), column_string(row, 2));
        else
            into.set_int(column_string(row, 0), static_cast<int>(sqlite3_column_int64(row, 3)));
    }
    const bool read = rc == SQLITE_DONE && (!put_document_ || load_documents(into, nullptr).empty());
    sqlite3_exec(db_, read ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return read;
}

// What the file holds, with this instance's unsaved changes over it.
void SqlitePrefs::take_in(MemoryPrefs now) {
    if (!put_document_)
        for (const auto& [name, text] : cache_.documents()) now.save_document(name, text);
    for (const auto& [key, e] : unsaved_entries_) e.is_int ? now.set_int(key, e.number) : now.set_text(key, e.text);
    for (const UnsavedDocument& d : unsaved_documents_) now.save_document(d.name, d.change(now.load_document(d.name)));
    cache_ = std::move(now);
}

bool SqlitePrefs::writing() const { return db_ != nullptr || reopen_; }

std::optional<SqlitePrefs::FileId> SqlitePrefs::file_id(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// The path may now name another file (moved, deleted, replaced by a copy, a folder or a link): writes
// would go to a file nobody will read again. One warning, and memory only for the rest of the session.
bool SqlitePrefs::still_the_open_file() {
    const std::optional<FileId> now = file_id(path_);
    if (now && now == opened_as_.file) return true;
    close();
    memory_only_reason_ = "the settings file was moved, deleted or replaced while the game ran";
    warned_unsaved_ = true;
    unsaved_entries_.clear();
    unsaved_documents_.clear();
    log_.warn("settings: settings file '" + path_ + "' was moved, deleted or replaced while the game ran; " +
              "nothing more is written there, settings changed from now on are kept in memory for this session");
    return false;
}

bool SqlitePrefs::reopen() {
    MemoryPrefs before = cache_;
    Attempt attempt = open_in_best_mode();
    if (attempt.status == Opened::busy || (attempt.status == Opened::ok && attempt.locked)) {
        close();
        cache_ = std::move(before);
        return false;
    }
    reopen_ = false;
    if (attempt.status != Opened::ok) {
        close();
        cache_ = std::move(before);
        memory_only_reason_ = attempt.reason.empty() ? "cannot open it" : attempt.reason;
        warned_unsaved_ = true;
        log_.warn("settings: the lock on settings file '" + path_ + "' is gone, but it cannot be written (" +
                  memory_only_reason_ + "); settings changed this session are kept in memory only");
        return false;
    }
    MemoryPrefs file = std::move(cache_);
    cache_ = std::move(before);
    take_in(std::move(file));
    return true;
}

// Writes this instance's changes that are not in the file yet, in one transaction: the entries as they are
// now, each document change on the document as the file holds it at that moment. False while they wait.
bool SqlitePrefs::save_unsaved(int wait_ms) {
    if (!db_ && (!reopen_ || !reopen())) return false;
    if (!put_document_) unsaved_documents_.clear();  // documents stay in memory: said at open
    if (unsaved_entries_.empty() && unsaved_documents_.empty()) return true;
    if (!still_the_open_file()) return false;
    sqlite3_busy_timeout(db_, wait_ms);
    Status st;
    std::string failed_on, error;
    int rc = run(db_, "BEGIN IMMEDIATE", st) ? SQLITE_DONE : st.rc;
    error = st.reason;
    for (auto it = unsaved_entries_.begin(); rc == SQLITE_DONE && it != unsaved_entries_.end();) {
        const PrefEntry& e = it->second;
        rc = put(e.key, e.is_int ? nullptr : &e.text, e.number, error);
        if ((rc & 0xff) == SQLITE_TOOBIG) {  // this value only: the file is fine
            log_.warn("settings: setting '" + shown(e.key) + "' not saved to '" + path_ + "' (" + error +
                      "); kept in memory for this session");
            it = unsaved_entries_.erase(it);
            rc = SQLITE_DONE;
            continue;
        }
        if (rc != SQLITE_DONE) failed_on = "setting '" + shown(e.key) + "'";
        ++it;
    }
    for (auto it = unsaved_documents_.begin(); rc == SQLITE_DONE && it != unsaved_documents_.end();) {
        std::optional<std::string> stored;
        rc = read_document(it->name, stored, error);
        const std::string text = rc == SQLITE_DONE ? it->change(stored) : std::string{};
        if (rc == SQLITE_DONE) rc = put_document(it->name, text, error);
        if (rc == SQLITE_DONE) cache_.save_document(it->name, text);
        if ((rc & 0xff) == SQLITE_TOOBIG) {
            log_.warn("settings: document '" + shown(it->name) + "' not saved to '" + path_ + "' (" + error +
                      "); kept in memory for this session");
            it = unsaved_documents_.erase(it);
            rc = SQLITE_DONE;
            continue;
        }
        if (rc != SQLITE_DONE) failed_on = "document '" + shown(it->name) + "'";
        ++it;
    }
    if (rc == SQLITE_DONE && !run(db_, "COMMIT", st)) {
        rc = st.rc;
        error = st.reason;
    }
    if (rc != SQLITE_DONE && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_DONE) {
        const std::size_t saved = unsaved_entries_.size() + unsaved_documents_.size();
        unsaved_entries_.clear();
        unsaved_documents_.clear();
        if (!opened_as_.wal) opened_as_.wal = file_id(path_ + "-wal");  // made by this first write
        if (locked_) {
            locked_ = false;
            log_.log("settings: the lock on settings file '" + path_ + "' is gone; " + std::to_string(saved) +
                     " changes waiting for it are saved");
        }
        return true;
    }
    if (is_busy(rc)) {
        wait_for_lock();
        return false;
    }
    if (failed_on.starts_with("document")) {  // the entries keep their own way to the file
        sqlite3_finalize(put_document_);
        put_document_ = nullptr;
        unsaved_documents_.clear();
        log_.warn("settings: could not save " + failed_on + " to '" + path_ + "' (" + error +
                  "); documents changed this session are kept in memory only");
        save_unsaved(wait_ms);
        return false;
    }
    give_up_writing(failed_on.empty() ? "settings" : failed_on, error);
    return false;
}

int SqlitePrefs::read_document(const std::string& name, std::optional<std::string>& stored, std::string& error) {
    Statement st(db_, "SELECT body FROM documents WHERE name = ?1");
    int rc = st.prepare_rc();
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW && sqlite3_column_type(st.get(), 0) == SQLITE_TEXT) stored = column_string(st.get(), 0);
    if (rc == SQLITE_ROW) rc = SQLITE_DONE;
    error = rc == SQLITE_DONE ? std::string{} : describe(db_, rc);
    return rc;
}

// A write failed for good (disk full, file gone read-only): one warning, then memory only for the session.
void SqlitePrefs::give_up_writing(const std::string& what, const std::string& error) {
    memory_only_reason_ = "write failed: " + error;
    warned_unsaved_ = true;
    unsaved_entries_.clear();
    unsaved_documents_.clear();
    close();
    log_.warn("settings: could not save " + what + " to '" + path_ + "' (" + error +
              "); settings changed this session are kept in memory only and will not be saved");
}

// One statement, inside the caller's transaction.
int SqlitePrefs::put(const std::string& key, const std::string* text, int number, std::string& error) {
    sqlite3_stmt* st = text ? put_text_ : put_int_;
    int rc = SQLITE_OK;
    if (key.size() > INT_MAX || (text && text->size() > INT_MAX)) rc = SQLITE_TOOBIG;
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) {
        rc = text ? sqlite3_bind_text(st, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC)
                  : sqlite3_bind_int(st, 2, number);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    error = rc == SQLITE_DONE ? std::string{} : describe(db_, rc);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc;
}

int SqlitePrefs::put_document(const std::string& name, const std::string& text, std::string& error) {
    int rc = SQLITE_OK;
    if (name.size() > INT_MAX || text.size() > INT_MAX) rc = SQLITE_TOOBIG;
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(put_document_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(put_document_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(put_document_);
    error = rc == SQLITE_DONE ? std::string{} : describe(db_, rc);
    sqlite3_reset(put_document_);
    sqlite3_clear_bindings(put_document_);
    return rc;
}

void SqlitePrefs::warn_unsaved(const std::string& what) {
    if (warned_unsaved_) return;
    warned_unsaved_ = true;
    log_.warn("settings: " + what + " not saved to '" + path_ + "' (" + memory_only_reason_ +
              "); settings changed this session are kept in memory only");
}

}  // namespace eng
