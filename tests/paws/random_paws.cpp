/*
 * Turns a trial into a script of random taps and plays it in the simulator until the chase scene
 * is left or the script ends. The taps come from a generator seeded by the trial, so the same
 * trial gives the same script. The script is fed in small pieces, and the scene is checked after
 * each one to find when the play was left.
 */
#include "tests/paws/random_paws.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string_view>

#include "apps/pounce/product_game.h"
#include "apps/pounce/sim/sim_runner.h"
#include "engine/prefs/prefs.h"
#include "game/core/Cat_options.h"
#include "game/core/Statics.h"

namespace paws {

namespace {

constexpr int kFps = 60;

// The trace is not read: a trial asks the world which scene is in play.
class NullBuffer : public std::streambuf {
protected:
    // Returning the character reports success; an end-of-file value would put the stream into a
    // failed state.
    int overflow(int c) override { return c; }
};

// Portable across standard libraries, unlike std::uniform_real_distribution.
double unit(std::mt19937_64& r) { return static_cast<double>(r() >> 11) * 0x1.0p-53; }

}  // namespace

std::string taps_script(const Trial& t) {
    std::mt19937_64 r(t.seed);
    std::ostringstream s;
    const double period = kFps / t.taps_per_second;  // frames from one tap to the next
    const int total = static_cast<int>(t.seconds * kFps);
    for (int frame = 0; frame < total;) {
        // The gap varies from half to one and a half periods: 10 to 30 frames at 3 taps a second.
        // At least 2 frames are kept, so the touch and the pause after it get one each.
        const int every = std::max(2, static_cast<int>(std::lround(period * (0.5 + unit(r)))));
        // A paw rests 1 to 8 frames (under 0.15 s), never longer than a tap's share of the time.
        const int held = std::min(every - 1, 1 + static_cast<int>(unit(r) * 8));
        // unit stays below 1, so the largest x is width - 1 and the point is on the screen.
        const int x = static_cast<int>(unit(r) * t.width), y = static_cast<int>(unit(r) * t.height);
        s << "touch " << x << ' ' << y << "\nframes " << held << "\nrelease\nframes " << every - held << '\n';
        frame += every;
    }
    return s.str();
}

Outcome run(const Trial& t) {
    Statics::reset();
    NullBuffer sink;
    std::ostream trace(&sink);
    pounce::SimOptions options;
    options.seed = t.seed;
    options.width = t.width;
    options.height = t.height;
    options.fps = kFps;
    pounce::SimRunner runner(options, trace, pounce::product_game());
    // Stored before the scene starts, so the play begins with the lock setting of this trial.
    runner.platform().prefs->set_text(Cat_options::kLockHoldKey, t.lock_hold ? "TRUE" : "FALSE");
    runner.run("scene GamePlay_ios\nframes 1\n");
    const std::string taps = taps_script(t);
    Outcome o;
    std::uint64_t frames = 0;
    std::string piece;
    std::size_t begin = 0;
    for (std::size_t end; (end = taps.find('\n', begin)) != std::string::npos; begin = end + 1) {
        const std::string_view line(taps.data() + begin, end - begin);
        piece.append(line).push_back('\n');
        // Lines are gathered until one that lets time pass, so a tap runs as two pieces: the touch
        // with its hold, then the release with its gap.
        if (!line.starts_with("frames ")) continue;
        runner.run(piece);
        piece.clear();
        // The count follows the seven characters of "frames ". The sum leaves out the opening
        // frame, and 90 frames make 1.5 s.
        frames += std::stoull(std::string(line.substr(7)));
        if (runner.world().scene_name() != "GamePlay_ios") {
            o.left = true;
            o.after_seconds = static_cast<double>(frames) / kFps;
            break;
        }
    }
    Statics::reset();
    return o;
}

}  // namespace paws
