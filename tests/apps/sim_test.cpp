/*
 * Runs short scripts through the simulator in memory and compares the exit status and the trace
 * text with what they should be. simulate() builds a stream, a game holding the test scene and a
 * runner for each call, and hands back both results as a SimRun. The tests go from good runs,
 * through lines refused while the script is read and errors met while it runs, to the command-line
 * options and the device language. Status 0 stands for a finished run and 2 for a script error.
 * Expected trace lines begin with the frame number they were written at, so a change in timing
 * fails them too.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/pounce/sim/sim_runner.h"
#include "engine/core/platform.h"
#include "tests/scenes/test_scene.h"

namespace {

struct SimRun {
    int status;
    std::string trace;
};

// The stream and the game are declared before the runner, so they are destroyed after it. The
// trace is copied out once run() has returned, and the caller's SimRun depends on none of them.
SimRun simulate(const std::string& script, pounce::SimOptions options = {}) {
    std::ostringstream out;
    pounce::SimGame game;
    game.setup = [](eng::World& w) { test::register_test_scene(w); };
    pounce::SimRunner runner(options, out, game);
    const int status = runner.run(script);
    return {status, out.str()};
}

// The frame numbers expected below come from this script: 1.5 seconds end at frame 90, which makes
// 60 frames a second, and the press lands there. One more frame puts the answers of count, labels,
// buttons and dump at 91. Changing a wait here moves them all.
const char* kScript = "scene TestScene\n"
                      "seconds 1.5   # three ticks\n"
                      "press btn_vibrate\n"
                      "frames 1\n"
                      "count object\n"
                      "labels\n"
                      "buttons\n"
                      "dump ticker\n";

TEST(Sim, SameScriptGivesTheSameTraceAndDifferentSeedsDiffer) {
    const SimRun a = simulate(kScript);
    const SimRun b = simulate(kScript);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.trace, b.trace);
    pounce::SimOptions other;
    other.seed = 7;
    // The test scene logs a draw with each tick, which is how the seed shows in the trace. The
    // check needs a default seed other than 7.
    EXPECT_NE(simulate(kScript, other).trace, a.trace);
    // A seed line starts the stream again: the run goes on as if the simulator had been given it.
    EXPECT_EQ(simulate(std::string("seed 7\n") + kScript).trace, simulate(kScript, other).trace);

    EXPECT_NE(a.trace.find("0 scene TestScene\n"), std::string::npos);
    EXPECT_NE(a.trace.find("0 orientation portrait\n"), std::string::npos);
    // The search stops before the drawn value, since that depends on the seed. The first tick
    // comes at frame 30, half a second in.
    EXPECT_NE(a.trace.find("30 log tick 1 draw "), std::string::npos);
    EXPECT_NE(a.trace.find("90 vibrate\n"), std::string::npos);
    EXPECT_NE(a.trace.find("91 out count object 1\n"), std::string::npos);
    EXPECT_NE(a.trace.find("91 out label ticker ticks 3\n"), std::string::npos);
    EXPECT_NE(a.trace.find("91 out button btn_vibrate Ticker.onClick_vibrate\n"), std::string::npos);
    EXPECT_NE(a.trace.find("91 out node ticker active=1 tag=object pos=(0,0,0)"), std::string::npos);
}

// Each script has a good first line and a bad second one. The single error line at frame 0 shows
// that the whole script is read before the first line runs; otherwise the error would come after
// frame 1.
TEST(Sim, MalformedLineStopsBeforeAnythingRuns) {
    // Several cases sit just past a limit: 18446744073709551616 is 2 to the 64th, one more than 64
    // unsigned bits hold, and 1e39 is beyond the largest float. 3e38 still fits a float but is
    // over the time scale's bound of 100, and the long touch line has eleven points.
    const char* bad[] = {"frames 1\nframes x\n",
                         "frames 1\nbogus\n",
                         "frames 1\ntouch 1\n",
                         "frames 1\nkey space\n",
                         "frames 1\nframes -3\n",
                         "frames 1\nframes 1.5\n",
                         "frames 1\nscene\n",
                         "frames 1\ntouch 1e300 5\n",
                         "frames 1\nclick 4 -1e39\n",
                         "frames 1\ntimescale 1e39\n",
                         "frames 1\ntimescale 3e38\n",
                         "frames 1\ntimescale 100.5\n",
                         "frames 1\ntimescale -1\n",
                         "frames 1\ntouch 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11\n",
                         "frames 1\nseed\n",
                         "frames 1\nseed -1\n",
                         "frames 1\nseed 2.5\n",
                         "frames 1\nseed 1 2\n",
                         "frames 1\nseed 18446744073709551616\n",
                         "frames 1\ntexts now\n",
                         "frames 1\nhide now\n"};
    for (const char* script : bad) {
        const SimRun r = simulate(script);
        EXPECT_EQ(r.status, 2) << script;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(r.trace.rfind("0 error script line 2: ", 0), 0u) << r.trace;
        // The first newline must also be the last character. An empty trace would pass here, as
        // npos equals 0 - 1, so the prefix check above is needed as well.
        EXPECT_EQ(r.trace.find('\n'), r.trace.size() - 1) << "only the error line: " << r.trace;
    }
}

// The last case takes both ends of the time scale, 0 and 100, and exactly ten touch points, so the
// bounds themselves are allowed.
TEST(Sim, TheTimeScaleAndTheTouchesOfALineHaveBounds) {
    const std::pair<const char*, const char*> cases[] = {
        {"timescale 3e38\n", "0 error script line 1: timescale takes a number from 0 to 100\n"},
        {"timescale -0.5\n", "0 error script line 1: timescale takes a number from 0 to 100\n"},
        {"touch 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11\n",
         "0 error script line 1: touch takes at most 10 points\n"},
        {"timescale 0\ntimescale 100\ntouch 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10\nframes 1\n", ""},
    };
    for (const auto& [script, trace] : cases) {
        const SimRun r = simulate(script);
        // An empty expected trace marks a script that must pass: its first character is then the
        // terminator, which gives status 0.
        EXPECT_EQ(r.status, trace[0] ? 2 : 0) << script;
        EXPECT_EQ(r.trace, trace) << script;
    }
}

// The explicit length 10 keeps the zero byte inside the first script, and the split literal stops
// \x01 from taking the following e as a hex digit. The long word is cut after 40 characters, nix
// and 37 x, before the dots.
TEST(Sim, BytesFromTheScriptAreQuotedEscaped) {
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {std::string("sc\x01" "ene\0 x\n", 10), "0 error script line 1: unknown command 'sc\\x01ene\\x00'\n"},
        {"frames \xff\xfe\n", "0 error script line 1: '\\xff\\xfe' is not a number\n"},
        {"scene A\x1b[31m\n", "0 error script line 1: no scene named A\\x1b[31m\n"},
        {"nix" + std::string(60, 'x') + "\n", "0 error script line 1: unknown command 'nix" + std::string(37, 'x') + "...'\n"},
    };
    // clang-format on
    for (const auto& [script, trace] : cases) {
        const SimRun r = simulate(script);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.trace, trace);
    }
}

// Unlike a malformed line, a missing scene is found only when its line is reached: both frames run
// first, so the error carries frame 2.
TEST(Sim, UnknownSceneIsAnErrorWithItsLine) {
    const SimRun r = simulate("frames 2\nscene Nowhere\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.trace.find("2 error script line 2: no scene named Nowhere"), std::string::npos);
}

TEST(Sim, OptionsAreCheckedWithAClearMessage) {
    std::string err;
    EXPECT_TRUE(pounce::parse_sim_options({"--seed", "5", "--screen", "720x1280", "--platform", "ios", "x.txt"}, err));
    // clang-format off
    const std::vector<std::vector<std::string>> bad = {
        {}, {"--seed"}, {"--seed", "x", "s"}, {"--screen", "12", "s"}, {"--screen", "0x5", "s"},
        {"--platform", "dos", "s"}, {"--fps", "0", "s"}, {"--ads-latency", "-1", "s"}, {"--wat", "s"}, {"a", "b"},
        {"--screen", "0x0", "s"}, {"--screen", "x", "s"}, {"--screen", "1080x99999", "s"}, {"--seed", "-1", "s"},
        {"--fps", "1001", "s"}, {"--ads-latency", "nan", "s"}, {"--ads-latency", "inf", "s"}};
    // clang-format on
    for (const auto& args : bad) {
        // Cleared for each case, so that a message left by the one before can't hide a refusal
        // that says nothing.
        err.clear();
        EXPECT_FALSE(pounce::parse_sim_options(args, err));
        EXPECT_FALSE(err.empty());
    }
}

// A bad language is no error: the run still ends with status 0. Names must match in case too, as
// english is refused.
TEST(Sim, UnknownLanguageWarnsAndTheDeviceSpeaksEnglish) {
    // Each name as the warning shows it: on one trace line.
    const std::pair<std::string, std::string> names[] = {
        {"Klingon", "Klingon"}, {"english", "english"}, {"", ""}, {"Eng\nlish", "Eng\\x0alish"}};
    for (const auto& [language, shown] : names) {
        pounce::SimOptions options;
        options.language = language;
        std::ostringstream out;
        pounce::SimGame game;
        game.setup = [](eng::World& w) { test::register_test_scene(w); };
        pounce::SimRunner runner(options, out, game);
        EXPECT_EQ(runner.run("scene TestScene\nframes 2\n"), 0);
        EXPECT_EQ(runner.platform().device->system_language(), "English");
        // Another prefix test: the warning has to be the first trace line, ahead of what the
        // script writes.
        EXPECT_EQ(
            out.str().rfind("0 warn --language: no language named '" + shown + "'; the device reports English\n", 0),
            0u)
            << out.str();
    }
    pounce::SimOptions japanese;
    japanese.language = "Japanese";
    std::ostringstream out;
    // No script is run here, so the device language must be settled by the time the runner is
    // constructed.
    pounce::SimRunner runner(japanese, out, pounce::SimGame{});
    EXPECT_EQ(runner.platform().device->system_language(), "Japanese");
    EXPECT_EQ(out.str().find("warn"), std::string::npos);
}

}  // namespace
