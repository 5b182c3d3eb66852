// The README's pictures are what docs/screenshots.txt makes today. A change to how the game looks
// fails here until the pictures are made again, so the README never shows an older game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "game/core/Statics.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = POUNCE_SOURCE_DIR;
const fs::path kMade = POUNCE_PICTURES_OUT;
constexpr const char* kRemake =
    "remake them from the repository root with `build/apps/pounce sim docs/screenshots.txt`";

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pictures the README shows, as paths from the repository root.
std::set<std::string> readme_pictures() {
    const std::string readme = slurp(kSource / "README.md");
    const std::regex picture(R"re(src="(docs/[^"]+\.png)")re");
    std::set<std::string> out;
    for (std::sregex_iterator m(readme.begin(), readme.end(), picture), end; m != end; ++m) out.insert((*m)[1]);
    return out;
}

// The pictures a page shows, as paths from the repository root: `src="..."` taken from `folder`.
std::set<std::string> shown_pictures(const std::string& page, const std::string& folder) {
    const std::string text = slurp(kSource / page);
    const std::regex picture(R"re(src="([^"]+\.png)")re");
    std::set<std::string> out;
    for (std::sregex_iterator m(text.begin(), text.end(), picture), end; m != end; ++m)
        out.insert(folder + (*m)[1].str());
    return out;
}

// Runs `script` with its pictures written into the build folder instead of docs/, and expects
// exactly the `shown` pictures, each the same bytes as the one kept in docs/.
void expect_made_now(const std::string& script_path, const pounce::SimOptions& options,
                     const std::set<std::string>& shown, const std::string& remake) {
    std::istringstream script(slurp(kSource / script_path));
    std::string redirected;
    std::set<std::string> made;
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("screenshot docs/", 0) == 0) {
            const std::string picture = line.substr(std::string("screenshot ").size());
            made.insert(picture);
            const fs::path out = kMade / picture.substr(std::string("docs/").size());
            fs::create_directories(out.parent_path());
            line = "screenshot " + out.string();
        }
        redirected += line + "\n";
    }
    EXPECT_EQ(made, shown) << script_path << " makes exactly the pictures shown";

    Statics::reset();
    std::ostringstream trace;
    {
        pounce::SimRunner runner(options, trace, pounce::product_game());
        ASSERT_EQ(runner.run(redirected), 0) << trace.str();
    }
    Statics::reset();
    EXPECT_EQ(trace.str().find(" error "), std::string::npos) << trace.str();

    for (const std::string& picture : made) {
        const fs::path now = kMade / picture.substr(std::string("docs/").size());
        const std::string kept = slurp(kSource / picture);
        EXPECT_TRUE(!kept.empty() && kept == slurp(now))
            << picture << " is not what " << script_path << " makes now (" << now.string()
            << " is the picture it makes). If the new one is right, " << remake << ".";
    }
}

TEST(ReadmePictures, AreWhatTheScreenshotScriptMakesNow) {
    expect_made_now("docs/screenshots.txt", {}, readme_pictures(), kRemake);
}

TEST(GalleryPictures, AreWhatTheGalleryScriptMakesNow) {
#ifndef NDEBUG
    GTEST_SKIP() << "a debug build shows the frame-rate label in the bird scene; the gallery shows the game as shipped";
#endif
    pounce::SimOptions options;
    options.width = 540;
    options.height = 960;
    expect_made_now("docs/gallery.txt", options, shown_pictures("docs/gallery.md", "docs/"),
                    "remake them from the repository root with "
                    "`build/apps/pounce sim --screen 540x960 docs/gallery.txt`");
}

// Each gallery picture is drawn from a seed of its own, given before its block: a block added or
// moved redraws no other picture.
TEST(GalleryPictures, EachIsDrawnFromASeedOfItsOwn) {
    std::istringstream script(slurp(kSource / "docs/gallery.txt"));
    std::set<std::string> seeds;
    int seeds_since_picture = 0;
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("seed ", 0) == 0) {
            ++seeds_since_picture;
            EXPECT_TRUE(seeds.insert(line).second) << "two pictures share " << line;
        } else if (line.rfind("#", 0) != 0 && !line.empty()) {
            EXPECT_EQ(seeds_since_picture, 1) << line << ": its block starts with one seed line of its own";
            if (line.rfind("screenshot ", 0) == 0) seeds_since_picture = 0;
        }
    }
    EXPECT_FALSE(seeds.empty());
}

}  // namespace
