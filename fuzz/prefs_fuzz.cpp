// The desktop settings store reading what it finds in its file. The input becomes either a store
// file with arbitrary rows (any key, kind, text and number, of any SQLite type, with or without
// its constraints, under any format marks) or the file's raw bytes, most behind SQLite's header.
// The store then opens it, every key is read back, and the game's typed readers read and write
// through it.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/core/SceneObj_manager.h"

namespace {

namespace fs = std::filesystem;

// Aborts on a broken expectation so that the fuzzer records the input; unlike assert, it also
// works in builds with NDEBUG.
void check(bool ok) {
    if (!ok) std::abort();
}

class NullLog : public eng::Log {
public:
    void write(eng::LogLevel, std::string_view) override {}
};

// A folder of its own, on a memory file system where there is one: the store syncs every write.
const fs::path& work_dir() {
    // Made once per process; the process id in the name keeps parallel fuzzing jobs out of each
    // other's files.
    static const fs::path dir = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("pounce-prefs-fuzz-" + std::to_string(getpid()));
        fs::create_directories(d);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(work_dir(), ec);
        });
        return d;
    }();
    return dir;
}

// A file that cannot be opened reads as an empty string.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of an empty store as the store itself makes it, made once.
const std::string& empty_store() {
    static const std::string bytes = [] {
        const fs::path p = work_dir() / "template.db";
        NullLog log;
        { eng::SqlitePrefs make(p.string(), log); }
        // The block above has already destroyed the store, so the file is read after its owner is
        // done with it.
        std::string b = read_bytes(p);
        fs::remove(p);
        return b;
    }();
    return bytes;
}

// Picks one of SQLite's five storage classes for the column, whatever type the column declares.
void bind_any(sqlite3_stmt* st, int col, FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
        case 0: sqlite3_bind_null(st, col); break;
        case 1: sqlite3_bind_int64(st, col, in.ConsumeIntegral<std::int64_t>()); break;
        case 2: sqlite3_bind_double(st, col, in.ConsumeFloatingPoint<double>()); break;
        case 3: {
            const std::string b = in.ConsumeRandomLengthString(64);
            // The string dies at the end of this case, before the statement runs, so SQLite must
            // take its own copy.
            sqlite3_bind_blob(st, col, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const std::string t = in.ConsumeRandomLengthString(64);
            sqlite3_bind_text(st, col, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
    }
}

// Half of the choices give a kind spelled "text" or "int", so that many rows get past a check of
// the kind; the rest are arbitrary values.
void bind_kind(sqlite3_stmt* st, FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: sqlite3_bind_text(st, 2, "text", -1, SQLITE_STATIC); break;
        case 1: sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC); break;
        default: bind_any(st, 2, in);
    }
}

// Rows straight into the file, past the store.
void write_rows(const fs::path& path, FuzzedDataProvider& in) {
    {
        // The stream's block ends before SQLite opens the file, so the template bytes are flushed
        // by then.
        std::ofstream out(path, std::ios::binary);
        out << empty_store();
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return;
    }
    // These rows need not survive a power loss, so waiting for the disk would only slow the run.
    sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    if (in.ConsumeBool()) sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    // One choice in eight changes the format marks; the others keep those of the template, so most
    // inputs get as far as their rows.
    if (in.ConsumeIntegralInRange<int>(0, 7) == 0) {
        const std::string marks = "PRAGMA application_id = " + std::to_string(in.ConsumeIntegral<std::int32_t>()) +
                                  "; PRAGMA user_version = " + std::to_string(in.ConsumeIntegralInRange<int>(-2, 3));
        sqlite3_exec(db, marks.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, text, number) VALUES (?1, ?2, ?3, ?4)", -1, &st,
                       nullptr);
    // A failed prepare leaves the statement null and skips the loop. Stopping when the input is
    // used up avoids rows made only of the provider's default values.
    for (int rows = in.ConsumeIntegralInRange<int>(0, 24); st && rows > 0 && in.remaining_bytes() > 0; --rows) {
        if (in.ConsumeIntegralInRange<int>(0, 9) == 0) {
            bind_any(st, 1, in);
        } else {
            const std::string key = in.ConsumeRandomLengthString(32);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        }
        bind_kind(st, in);
        bind_any(st, 3, in);
        bind_any(st, 4, in);
        // The result is ignored on purpose: a row that a constraint refuses is simply absent. The
        // reset and the cleared bindings prepare the statement for the next row.
        sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void read_everything(const fs::path& path) {
    eng::Platform platform;
    // The log must exist before the store, which is constructed with a reference to it.
    platform.log = std::make_unique<NullLog>();
    platform.prefs = std::make_unique<eng::SqlitePrefs>(path.string(), *platform.log);
    const eng::Prefs& prefs = *platform.prefs;
    for (const eng::PrefEntry& e : prefs.entries()) {
        if (e.is_int) {
            // A key has exactly one type: the getter of the other type must find nothing.
            check(prefs.get_int(e.key) == e.number && !prefs.get_text(e.key));
        } else {
            check(prefs.get_text(e.key) == e.text && !prefs.get_int(e.key));
        }
    }
    eng::World world(platform);
    SceneObj_manager ugm(world);
    for (const char* key : {"is_using_sound", "is_using_vib"}) {
        const bool stored_true = prefs.get_text(key) == std::optional<std::string>("TRUE");
        // With a default of true, the text "TRUE" or no text at all reads as true, and other text
        // such as "yes" reads as false.
        check(ugm.get_playerprefs_bool(key, true) == (stored_true || !prefs.get_text(key)));
        ugm.save_playerprefs_bool(key, ugm.get_playerprefs_bool(key, true));
    }
    for (const char* key : {"anim_speed", "max_obj"}) {
        const int before = prefs.get_int_or(key, 3);
        ugm.plus_playerPrefs_int(key, 3, 1);
        // The sum is expected to wrap: 2147483647 plus 1 gives -2147483648. Adding as unsigned
        // keeps the check itself free of signed overflow. A missing key counts as 3 and must
        // become 4.
        check(prefs.get_int(key) == static_cast<int>(static_cast<std::uint32_t>(before) + 1u));
    }
    // The marker for no scene must never come back as a scene name.
    if (const auto previous = ugm.get_previous_sceneName()) check(*previous != SceneObj_manager::kNothing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = work_dir();
    empty_store();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    const fs::path path = dir / "settings.db";
    FuzzedDataProvider in(data, size);
    if (in.ConsumeIntegralInRange<int>(0, 4) == 0) {
        // Bytes without SQLite's header are refused before SQLite reads them, so most raw inputs
        // wear the header to reach its parser.
        const bool with_header = in.ConsumeIntegralInRange<int>(0, 3) != 0;
        std::string bytes = in.ConsumeRemainingBytesAsString();
        if (with_header) bytes.insert(0, std::string("SQLite format 3\0", 16));
        std::ofstream(path, std::ios::binary) << bytes;
    } else {
        write_rows(path, in);
    }
    read_everything(path);
    return 0;
}
