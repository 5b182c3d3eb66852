#pragma once
// The desktop settings store: one SQLite file, every write committed and synced before set_* returns.
//
// Reads come from an in-memory copy loaded at open; writes go to the file, then to the copy.
// Whatever happens to the file, the store never throws and never crashes, and it says so in the log:
// - not starting with SQLite's header (someone else's file), or a path too long for SQLite: never opened
//   nor touched; the session goes on in memory;
// - truncated, corrupt or a foreign schema: the file is renamed to PATH.corrupt-N
//   (its -wal/-shm/-journal companions alongside), and the store starts empty on a fresh file;
// - sound, but with rows that break the table's rules (a CHECK): the valid rows are kept in a fresh file,
//   the bad ones are named in the log, and the original goes to PATH.corrupt-N all the same;
// - read-only file or folder, missing folder, I/O error: the file is left alone, whatever could be read
//   is kept, and the session goes on in memory (one warning at open, one at the first unsaved write);
// - not a regular file (a FIFO, a folder, a device): never opened; the session goes on in memory;
// - a write that fails later (disk full, file gone read-only): one warning, then memory only for the session;
// - locked by another process (a write transaction held open): the session starts at once with one warning
//   that names the process, and changes wait in memory; each later write (and refresh) tries them again,
//   and they are saved, with a line in the log, once the lock is gone;
// - moved, deleted or replaced while the game runs (the path no longer names the file that was opened):
//   one warning, then memory only; a -wal left without its file is moved aside, never deleted.
// A zero-length file counts as an empty store.
//
// Several instances may open one file at once: the file is read in one transaction, a locked file is
// waited for briefly, and a file that another process holds open is never moved aside. Each write changes
// only what this instance changed, and a document update reads the document inside the transaction that
// writes it, so that instances add to each other's changes instead of undoing them.
//
// Documents live in a table of their own beside the entries, each save one transaction. A documents table
// this store cannot use (a foreign shape) never costs the entries: documents then stay in memory, with a warning.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/memory_prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Log;

class SqlitePrefs : public Prefs {
public:
    // read_only, for tools that only look: the file is never created, written, moved aside or mended.
    enum class Access { read_write, read_only };

    SqlitePrefs(std::string path, Log& log, Access access = Access::read_write);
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
    bool update_document(const std::string& name, const DocumentChange& change) override;
    void refresh() override;

    // True while writes reach the file, or wait for its lock; false once the store has fallen back to memory
    // for the session.
    bool persistent() const { return writing(); }
    const std::string& path() const { return path_; }
    // Why the settings in the file could not be read; empty when they were, or when there is no file yet.
    const std::string& read_problem() const { return read_problem_; }

private:
    enum class Opened { ok, corrupt, rule_breaking, busy, unavailable };
    enum class Mode;
    struct Attempt {
        Opened status = Opened::unavailable;
        std::string reason;
        bool loaded = false;               // cache_ holds what the file holds (its valid rows)
        std::vector<std::string> dropped;  // rows left out for breaking the table's rules, as log text
        std::string documents_problem;     // why the documents table cannot be used
        bool locked = false;               // readable, but another process holds the write lock
    };
    struct FileId {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        friend bool operator==(const FileId&, const FileId&) = default;
    };
    struct FileIds {
        std::optional<FileId> file;
        std::optional<FileId> wal;
    };
    struct UnsavedDocument {
        std::string name;
        DocumentChange change;
    };
    struct Header;
    static Opened failure_kind(int rc);
    static Attempt unavailable(std::string reason);
    static std::optional<FileId> file_id(const std::string& path);

    void open_for_writing();
    void set_orphaned_log_aside();
    FileIds identify_files() const;
    void wait_for_lock();
    bool writing() const;
    void keep(PrefEntry entry);
    bool save_unsaved(int wait_ms);
    bool reopen();
    bool still_the_open_file();
    bool read_current(MemoryPrefs& into);
    void take_in(MemoryPrefs now);
    int read_document(const std::string& name, std::optional<std::string>& stored, std::string& error);
    void give_up_writing(const std::string& what, const std::string& error);
    std::string aside_name() const;
    void open_for_reading();
    Attempt open_in_best_mode();
    Attempt open_file(Mode mode);
    bool connect(Mode mode, Attempt& out);
    bool check_file(Header& header, Attempt& out);
    bool read_entries(const Header& header, Attempt& out);
    bool enable_writes(bool fresh, Attempt& out);
    bool set_broken_file_aside(const Attempt& attempt);
    void fall_back_to_memory(const Attempt& attempt);
    bool copy_salvaged_rows(std::string& reason);
    bool move_aside(std::string& moved_to, std::string& reason, bool& vanished);
    int put(const std::string& key, const std::string* text, int number, std::string& error);
    int put_document(const std::string& name, const std::string& text, std::string& error);
    void warn_unsaved(const std::string& what);
    std::string load_documents(MemoryPrefs& into, std::vector<std::string>* dropped);
    std::string open_documents();
    void close();

    std::string path_;
    Log& log_;
    MemoryPrefs cache_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_text_ = nullptr;
    sqlite3_stmt* put_int_ = nullptr;
    sqlite3_stmt* put_document_ = nullptr;  // null while documents stay in memory
    std::string memory_only_reason_;        // why writes stay in memory; empty while the file is in use
    std::string read_problem_;
    bool warned_unsaved_ = false;
    FileIds opened_as_;  // the file and -wal the connection has open
    // This instance's changes not in the file yet, while it is locked.
    std::map<std::string, PrefEntry> unsaved_entries_;
    std::vector<UnsavedDocument> unsaved_documents_;
    bool locked_ = false;  // said so, and not yet saved since
    bool reopen_ = false;  // could not even be read for a lock: opened at a later write
};

}  // namespace eng
