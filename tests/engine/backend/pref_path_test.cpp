/*
 * Checks where default_prefs_path places the settings file for different values of XDG_DATA_HOME
 * and HOME, and what it reports when no folder can be used. Each test points the variables at
 * temporary folders through ScopedEnv, which puts the old values back at the end of its scope. The
 * environment belongs to the whole process, so these tests must not run side by side in threads.
 */
#include "engine/backend/desktop/pref_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/device/log.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Drops the text and counts the writes, which is enough to tell whether anything was logged.
class NullLog : public eng::Log {
public:
    void write(eng::LogLevel, std::string_view) override { ++lines; }
    int lines = 0;
};

// Sets (or, given nothing, unsets) an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer from getenv. An empty `saved_` means the variable was not set, so the
        // destructor removes it instead of leaving it empty.
        if (const char* old = getenv(name)) saved_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly in the middle of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace

TEST(PrefPath, LivesUnderXdgDataHome) {
    const test::TempDir tmp("pounce-path");
    const std::string folder = tmp.path().string();
    ScopedEnv xdg("XDG_DATA_HOME", folder);

    const eng::PrefsPath found = eng::default_prefs_path();
    const std::string& path = found.path;
    EXPECT_EQ(found.problem, "");
    EXPECT_EQ(fs::path(path), fs::path(folder) / "Pounce" / "Pounce" / "settings.db");
    EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));  // the folder is made
    // An exact comparison: the owner has full access, and group and others have none.
    EXPECT_EQ(fs::status(fs::path(path).parent_path()).permissions(), fs::perms::owner_all);
    {
        // The block ends the life of the store before the file is looked for.
        NullLog log;
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        p.set_int("volume", 7);
        EXPECT_EQ(log.lines, 0);
    }
    EXPECT_TRUE(fs::exists(path));
}

// The XDG rule: an empty or relative XDG_DATA_HOME counts as unset, never as the file system's root.
TEST(PrefPath, EmptyOrRelativeXdgDataHomeMeansTheHomeFolder) {
    // The three values are empty, relative and, for `{}`, no value at all, which makes ScopedEnv
    // unset the variable.
    for (const std::optional<std::string>& value : {std::optional<std::string>(""), {"relative/data"}, {}}) {
        const test::TempDir home("pounce-home");
        ScopedEnv home_env("HOME", home.path().string());
        ScopedEnv xdg("XDG_DATA_HOME", value);
        const eng::PrefsPath found = eng::default_prefs_path();
        EXPECT_EQ(found.problem, "") << value.value_or("unset");
        EXPECT_EQ(fs::path(found.path), home.path() / ".local" / "share" / "Pounce" / "Pounce" / "settings.db")
            << value.value_or("unset");
        EXPECT_TRUE(fs::is_directory(home.path() / ".local" / "share" / "Pounce" / "Pounce"));
    }
}

TEST(PrefPath, AFolderThatCannotBeUsedSaysWhy) {
    const test::TempDir tmp("pounce-path");
    {
        // With HOME empty as well there is nothing to fall back on, so the path stays empty and
        // the problem says why.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", "");
        const eng::PrefsPath found = eng::default_prefs_path();
        EXPECT_EQ(found.path, "");
        EXPECT_EQ(found.problem, "neither XDG_DATA_HOME nor HOME names a folder");
    }
    {
        // A regular file stands where the data folder should be, so creating `Pounce` below it
        // fails. The temporary stream closes at the end of this statement, so the file is there
        // before the lookup.
        std::ofstream(tmp.file("a-file")) << "not a folder";
        ScopedEnv xdg("XDG_DATA_HOME", tmp.file("a-file"));
        const eng::PrefsPath found = eng::default_prefs_path();
        EXPECT_EQ(found.path, "");
        EXPECT_NE(found.problem.find("cannot create the folder '" + tmp.file("a-file") + "/Pounce'"), std::string::npos)
            << found.problem;
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", tmp.file("untouched"));
        // With `leave` the path is worked out in the same way but no folder is made.
        const eng::PrefsPath found = eng::default_prefs_path(eng::PrefsFolder::leave);
        EXPECT_EQ(fs::path(found.path), tmp.path() / "untouched" / "Pounce" / "Pounce" / "settings.db");
        EXPECT_FALSE(fs::exists(tmp.file("untouched")));  // only named
    }
}
