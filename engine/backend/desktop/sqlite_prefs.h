#pragma once
// The desktop settings store: one SQLite file, every write committed and synced before set_* returns.
//
// Reads come from an in-memory copy loaded at open; writes go to the file, then to the copy.
// Whatever happens to the file, the store never throws and never crashes, and it says so in the log:
// - not a database, truncated, corrupt or a foreign schema: the file is renamed to PATH.corrupt-N
//   (its -wal/-shm/-journal companions alongside), and the store starts empty on a fresh file;
// - read-only file or folder, missing folder, I/O error: the file is left alone, whatever could be read
//   is kept, and the session goes on in memory (one warning at open, one at the first unsaved write);
// - a write that fails later (disk full, file gone read-only): one warning, then memory only for the session.
// A zero-length file counts as an empty store.
//
// Documents live in a table of their own beside the entries, each save one transaction. A documents table
// this store cannot use (a foreign shape) never costs the entries: documents then stay in memory, with a warning.
#include <string>

#include "engine/prefs/memory_prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Log;

class SqlitePrefs : public Prefs {
public:
    SqlitePrefs(std::string path, Log& log);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<std::string> get_text(const std::string& key) const override;
    std::optional<int> get_int(const std::string& key) const override;
    void set_text(const std::string& key, const std::string& value) override;
    void set_int(const std::string& key, int value) override;
    std::vector<PrefEntry> entries() const override;
    std::optional<std::string> load_document(const std::string& name) const override;
    bool save_document(const std::string& name, const std::string& text) override;

    // True while writes reach the file; false once the store has fallen back to memory for the session.
    bool persistent() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    enum class Opened { ok, corrupt, unavailable };
    enum class Mode;
    struct Attempt {
        Opened status = Opened::unavailable;
        std::string reason;
        bool loaded = false;  // cache_ holds what the file holds
    };
    Attempt open_file(Mode mode);
    bool move_aside(std::string& moved_to, std::string& reason);
    void write(const std::string& key, const std::string* text, int number);
    bool write_document(const std::string& name, const std::string& text);
    void warn_unsaved(const std::string& what);
    std::string load_documents(MemoryPrefs& into);
    std::string open_documents();
    void close();

    std::string path_;
    Log& log_;
    MemoryPrefs cache_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_text_ = nullptr;
    sqlite3_stmt* put_int_ = nullptr;
    sqlite3_stmt* put_document_ = nullptr;  // null while documents stay in memory
    std::string memory_only_reason_;  // why writes stay in memory; empty while the file is in use
    bool warned_unsaved_ = false;
};

}  // namespace eng
