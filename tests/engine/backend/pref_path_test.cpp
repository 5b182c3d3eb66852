#include "engine/backend/desktop/pref_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/device/log.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class NullLog : public eng::Log {
public:
    void write(eng::LogLevel, std::string_view) override { ++lines; }
    int lines = 0;
};

}  // namespace

TEST(PrefPath, LivesUnderXdgDataHome) {
    const test::TempDir tmp("pounce-path");
    const std::string folder = tmp.path().string();
    const char* old = getenv("XDG_DATA_HOME");
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);

    std::string path = eng::default_prefs_path();
    // SDL 2 on Linux: $XDG_DATA_HOME/<org>/<app>/
    EXPECT_EQ(fs::path(path), fs::path(folder) / "Pounce" / "Pounce" / "settings.db");
    EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));  // SDL makes the folder
    {
        NullLog log;
        eng::SqlitePrefs p(path, log);
        EXPECT_TRUE(p.persistent());
        p.set_int("volume", 7);
        EXPECT_EQ(log.lines, 0);
    }
    EXPECT_TRUE(fs::exists(path));

    if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}
