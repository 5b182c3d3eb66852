#include "engine/backend/desktop/sqlite_prefs.h"

#include <sqlite3.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/device/log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr int application_id = 0x504E4345;  // "PNCE": marks the file as ours
constexpr int format_version = 1;           // PRAGMA user_version
constexpr int busy_timeout_ms = 2000;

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
constexpr const char* create_documents_sql =
    "CREATE TABLE IF NOT EXISTS documents("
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

std::string query_text(sqlite3* db, const char* sql, Status& status) {
    Statement st(db, sql);
    if (st.prepare_rc() != SQLITE_OK) {
        status = {st.prepare_rc(), describe(db, st.prepare_rc())};
        return {};
    }
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st.get(), 0))) : std::string{};
    }
    if (rc != SQLITE_DONE) status = {rc, describe(db, rc)};
    return {};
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

std::string column_string(sqlite3_stmt* st, int col) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string{};
}

// A key as it appears in a log line: outside input, so kept short.
std::string shown(const std::string& key) { return key.size() <= 64 ? key : key.substr(0, 64) + "..."; }

}  // namespace

enum class SqlitePrefs::Mode { read_write, read_only, immutable };

SqlitePrefs::SqlitePrefs(std::string path, Log& log) : path_(std::move(path)), log_(log) {
    if (path_.empty()) {
        memory_only_reason_ = "no settings file path";
        log_.warn("settings: no settings file path; settings are kept in memory for this session and will not be saved");
        return;
    }

    // A file we may not write is only read, and read without leaving a -shm/-wal behind: SQLite would make them
    // read-only like the file, and they would keep failing every write once the file is writable again.
    bool file_read_only = exists_no_follow(path_) && !writable(path_);
    Attempt attempt = !file_read_only                      ? open_file(Mode::read_write)
                      : exists_no_follow(path_ + "-wal") ? open_file(Mode::read_only)
                                                         : open_file(Mode::immutable);
    if (file_read_only && attempt.status != Opened::corrupt) {
        attempt.status = Opened::unavailable;
        attempt.reason = "file is read-only";
    }
    if (attempt.status == Opened::corrupt) {
        close();
        cache_ = MemoryPrefs{};
        std::string moved_to, why;
        if (move_aside(moved_to, why)) {
            log_.warn("settings: settings file '" + path_ + "' is unusable (" + attempt.reason + "); moved aside to '" +
                      moved_to + "', starting with default settings");
            attempt = open_file(Mode::read_write);
            if (attempt.status == Opened::corrupt) attempt.status = Opened::unavailable;  // fresh file: not ours to move
        } else {
            memory_only_reason_ = "settings file is unusable (" + attempt.reason + ")";
            log_.warn("settings: settings file '" + path_ + "' is unusable (" + attempt.reason +
                      ") and could not be moved aside (" + why +
                      "); starting with default settings, kept in memory for this session and not saved");
            return;
        }
    }
    if (attempt.status == Opened::unavailable) {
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
}

SqlitePrefs::~SqlitePrefs() { close(); }

void SqlitePrefs::close() {
    sqlite3_finalize(put_text_);
    sqlite3_finalize(put_int_);
    sqlite3_finalize(put_document_);
    put_text_ = put_int_ = put_document_ = nullptr;
    if (db_) sqlite3_close(db_);  // every statement is finalized: this always closes
    db_ = nullptr;
}

SqlitePrefs::Attempt SqlitePrefs::open_file(Mode mode) {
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
    Attempt out;
    int rc = sqlite3_open_v2(to_uri(path_, query).c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        out.reason = describe(db_, rc);
        out.status = is_corruption(rc) ? Opened::corrupt : Opened::unavailable;
        return out;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busy_timeout_ms);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Until the file is known to be ours and sound, closing must not checkpoint a -wal into it or delete the -wal:
    // a file that goes aside goes as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Status st;
    auto fail = [&](Opened status, std::string reason) {
        out.status = status;
        out.reason = std::move(reason);
        return out;
    };
    auto failed = [&] { return fail(is_corruption(st.rc) ? Opened::corrupt : Opened::unavailable, st.reason); };

    // Whole-file check: catches truncation, damaged pages and (SQLite 3.18 on) rows breaking the CHECK constraints,
    // before anything is read or written.
    std::string check = query_text(db_, "PRAGMA quick_check", st);
    if (st.rc != SQLITE_OK) return failed();
    if (check != "ok") return fail(Opened::corrupt, "integrity check failed: " + check);

    int app_id = query_int(db_, "PRAGMA application_id", st);
    int version = query_int(db_, "PRAGMA user_version", st);
    int objects = query_int(db_, "SELECT count(*) FROM sqlite_schema", st);
    if (st.rc != SQLITE_OK) return failed();
    bool read_only = sqlite3_db_readonly(db_, "main") == 1;

    // Durability: every commit is synced before it returns (F_FULLFSYNC where fsync alone is not enough).
    run(db_, "PRAGMA synchronous = FULL; PRAGMA fullfsync = ON; PRAGMA checkpoint_fullfsync = ON", st);
    if (st.rc != SQLITE_OK) return failed();

    bool fresh = app_id == 0 && version == 0 && objects == 0;
    std::string documents_problem;
    if (fresh) {
        cache_ = MemoryPrefs{};  // nothing to read: an empty store
        out.loaded = true;
        if (read_only) return fail(Opened::unavailable, "file is read-only");
    } else {
        if (app_id != application_id)
            return fail(Opened::corrupt, "not a Pounce settings file (application_id " + std::to_string(app_id) + ")");
        if (version > format_version)
            return fail(Opened::unavailable, "written by a newer version (format " + std::to_string(version) + ")");
        if (version != format_version)
            return fail(Opened::corrupt, "unknown settings format " + std::to_string(version));
        std::vector<std::string> columns;
        {
            Statement info(db_, "PRAGMA table_info(prefs)");
            if (info.prepare_rc() != SQLITE_OK) return fail(Opened::corrupt, describe(db_, info.prepare_rc()));
            while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) columns.push_back(column_string(info.get(), 1));
            if (rc != SQLITE_DONE) {
                st = {rc, describe(db_, rc)};
                return failed();
            }
        }
        if (columns != std::vector<std::string>{"key", "kind", "text", "number"})
            return fail(Opened::corrupt, "wrong schema: no prefs(key, kind, text, number) table");

        MemoryPrefs loaded;
        int skipped = 0;
        {
            Statement load(db_, load_sql);
            if (load.prepare_rc() != SQLITE_OK) return fail(Opened::corrupt, describe(db_, load.prepare_rc()));
            sqlite3_stmt* s = load.get();
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                // Rows quick_check lets through only where it does not check constraints: skipped, not trusted.
                if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
                    ++skipped;
                    continue;
                }
                std::string key = column_string(s, 0);
                std::string kind = column_string(s, 1);
                if (kind == kind_text && sqlite3_column_type(s, 2) == SQLITE_TEXT) {
                    loaded.set_text(key, column_string(s, 2));
                } else if (kind == kind_int && sqlite3_column_type(s, 3) == SQLITE_INTEGER) {
                    sqlite3_int64 n = sqlite3_column_int64(s, 3);
                    if (n < INT_MIN || n > INT_MAX) {
                        ++skipped;
                        continue;
                    }
                    loaded.set_int(key, static_cast<int>(n));
                } else {
                    ++skipped;
                }
            }
            if (rc != SQLITE_DONE) {
                st = {rc, describe(db_, rc)};
                return failed();
            }
        }
        if (skipped > 0)
            log_.warn("settings: ignored " + std::to_string(skipped) + " malformed entries in '" + path_ + "'");
        documents_problem = load_documents(loaded);
        cache_ = std::move(loaded);
        out.loaded = true;
        if (read_only) return fail(Opened::unavailable, "file is read-only");
    }
    if (mode != Mode::read_write) return fail(Opened::unavailable, "file opened read-only");

    std::string journal = query_text(db_, "PRAGMA journal_mode = WAL", st);
    if (st.rc != SQLITE_OK) return failed();
    if (journal != "wal") return fail(Opened::unavailable, "cannot use a write-ahead log (journal mode " + journal + ")");
    if (fresh && !run(db_, create_schema_sql, st)) return failed();
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);  // ours: fold the -wal in at close
    // Say now, not at the first write, when writes cannot work (say a read-only folder, or a read-only -shm).
    if (!run(db_, "BEGIN IMMEDIATE; ROLLBACK;", st)) {
        for (const char* suffix : {"-wal", "-shm"})
            if (exists_no_follow(path_ + suffix) && !writable(path_ + suffix))
                st.reason += "; '" + path_ + suffix + "' is read-only";
        return failed();
    }

    rc = sqlite3_prepare_v3(db_, put_text_sql, -1, SQLITE_PREPARE_PERSISTENT, &put_text_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, put_int_sql, -1, SQLITE_PREPARE_PERSISTENT, &put_int_, nullptr);
    if (rc != SQLITE_OK) {
        st = {rc, describe(db_, rc)};
        return failed();
    }
    // What could not be read is never overwritten: such documents stay in memory.
    if (documents_problem.empty()) documents_problem = open_documents();
    if (!documents_problem.empty())
        log_.warn("settings: documents in '" + path_ + "' cannot be used (" + documents_problem +
                  "); the settings are unaffected, documents are kept in memory for this session and not saved");
    out.status = Opened::ok;
    return out;
}

std::string SqlitePrefs::load_documents(MemoryPrefs& into) {
    Status st;
    if (query_int(db_, has_documents_sql, st) == 0) return st.reason;
    Statement load(db_, load_documents_sql);
    if (load.prepare_rc() != SQLITE_OK) return describe(db_, load.prepare_rc());
    std::vector<std::pair<std::string, std::string>> read;  // all or none
    int rc;
    while ((rc = sqlite3_step(load.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(load.get(), 0) != SQLITE_TEXT || sqlite3_column_type(load.get(), 1) != SQLITE_TEXT)
            return "a document row is not text";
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

bool SqlitePrefs::move_aside(std::string& moved_to, std::string& reason) {
    std::string target;
    for (int n = 1; n <= 1000 && target.empty(); ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        bool taken = false;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) taken = taken || exists_no_follow(candidate + suffix);
        if (!taken) target = candidate;
    }
    if (target.empty()) {
        reason = "too many " + path_ + ".corrupt-N files";
        return false;
    }
    // The companions first: a stale -wal left next to a fresh file must never be replayed into it.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::string from = path_ + suffix;
        if (!exists_no_follow(from)) continue;
        std::error_code ec;
        fs::rename(to_fs_path(from), to_fs_path(target + suffix), ec);
        if (ec) {
            reason = "rename '" + from + "': " + ec.message();
            return false;
        }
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

bool SqlitePrefs::save_document(const std::string& name, const std::string& text) {
    const bool saved = write_document(name, text);
    cache_.save_document(name, text);
    return saved;
}

void SqlitePrefs::set_text(const std::string& key, const std::string& value) {
    write(key, &value, 0);
    cache_.set_text(key, value);
}

void SqlitePrefs::set_int(const std::string& key, int value) {
    write(key, nullptr, value);
    cache_.set_int(key, value);
}

void SqlitePrefs::write(const std::string& key, const std::string* text, int number) {
    if (!db_) {
        warn_unsaved("setting '" + shown(key) + "'");
        return;
    }
    sqlite3_stmt* st = text ? put_text_ : put_int_;
    int rc = SQLITE_OK;
    if (key.size() > INT_MAX || (text && text->size() > INT_MAX)) rc = SQLITE_TOOBIG;
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) {
        rc = text ? sqlite3_bind_text(st, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC)
                  : sqlite3_bind_int(st, 2, number);
    }
    // One statement in autocommit mode: its own transaction, committed and synced when step returns.
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    std::string error = rc == SQLITE_DONE ? std::string{} : describe(db_, rc);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc == SQLITE_DONE) return;

    if ((rc & 0xff) == SQLITE_TOOBIG) {  // this value only: the file is fine
        log_.warn("settings: setting '" + shown(key) + "' not saved to '" + path_ + "' (" + error +
                  "); kept in memory for this session");
        return;
    }
    memory_only_reason_ = "write failed: " + error;
    warned_unsaved_ = true;
    close();
    log_.warn("settings: could not save setting '" + shown(key) + "' to '" + path_ + "' (" + error +
              "); settings changed this session are kept in memory only and will not be saved");
}

void SqlitePrefs::warn_unsaved(const std::string& what) {
    if (warned_unsaved_) return;
    warned_unsaved_ = true;
    log_.warn("settings: " + what + " not saved to '" + path_ + "' (" + memory_only_reason_ +
              "); settings changed this session are kept in memory only");
}

bool SqlitePrefs::write_document(const std::string& name, const std::string& text) {
    if (!db_) {
        warn_unsaved("document '" + shown(name) + "'");
        return false;
    }
    if (!put_document_) return false;  // said at open
    int rc = SQLITE_OK;
    if (name.size() > INT_MAX || text.size() > INT_MAX) rc = SQLITE_TOOBIG;
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(put_document_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(put_document_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    // One statement in autocommit mode: its own transaction, committed and synced when step returns.
    if (rc == SQLITE_OK) rc = sqlite3_step(put_document_);
    std::string error = rc == SQLITE_DONE ? std::string{} : describe(db_, rc);
    sqlite3_reset(put_document_);
    sqlite3_clear_bindings(put_document_);
    if (rc == SQLITE_DONE) return true;
    if ((rc & 0xff) == SQLITE_TOOBIG) {  // this document only: the file is fine
        log_.warn("settings: document '" + shown(name) + "' not saved to '" + path_ + "' (" + error +
                  "); kept in memory for this session");
        return false;
    }
    // The entries keep their own path to the file; only documents fall back to memory.
    sqlite3_finalize(put_document_);
    put_document_ = nullptr;
    log_.warn("settings: could not save document '" + shown(name) + "' to '" + path_ + "' (" + error +
              "); documents changed this session are kept in memory only");
    return false;
}

}  // namespace eng
