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

TEST(ReadmePictures, AreWhatTheScreenshotScriptMakesNow) {
    // The script with its pictures written into the build folder instead of docs/.
    std::istringstream script(slurp(kSource / "docs/screenshots.txt"));
    std::string redirected;
    std::set<std::string> made;
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("screenshot docs/", 0) == 0) {
            made.insert(line.substr(std::string("screenshot ").size()));
            line = "screenshot " + (kMade / line.substr(std::string("screenshot docs/").size())).string();
        }
        redirected += line + "\n";
    }
    EXPECT_EQ(made, readme_pictures()) << "docs/screenshots.txt makes exactly the pictures the README shows";

    fs::create_directories(kMade);
    Statics::reset();
    std::ostringstream trace;
    {
        pounce::SimRunner runner({}, trace, pounce::product_game());
        ASSERT_EQ(runner.run(redirected), 0) << trace.str();
    }
    Statics::reset();
    EXPECT_EQ(trace.str().find(" error "), std::string::npos) << trace.str();

    for (const std::string& picture : made) {
        const fs::path now = kMade / fs::path(picture).filename();
        const std::string kept = slurp(kSource / picture);
        EXPECT_TRUE(!kept.empty() && kept == slurp(now))
            << picture << " is not what docs/screenshots.txt makes now (" << now.string()
            << " is the picture it makes). If the new one is right, " << kRemake << ".";
    }
}

}  // namespace
