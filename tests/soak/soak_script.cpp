#include "tests/soak/soak_script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/random.h"

namespace soak {

namespace {

const std::vector<std::string> kChaseSets = {"Ladybugs", "Mice", "Beetles", "Fish", "Butterflies", "Flies"};
const std::vector<std::string> kScareButtons = {"btn_scare_zombie", "btn_scare_wolf", "btn_scare_vacuum",
                                                "btn_scare_cat"};
const std::vector<std::string> kOptionButtons = {
    "btn_sound_on", "btn_sound_off", "btn_vib_on", "btn_vib_off", "btn_spd1", "btn_spd2", "btn_spd3",
    "btn_spd4",     "btn_spd5",      "btn_max1",   "btn_max2",    "btn_max3", "btn_max4", "btn_max5"};

// Where the cat's paws land, in screen pixels: the whole screen but its top band, where the
// play-screen controls and the bird scene's close button sit (an owner's business).
constexpr int kPawMinX = 40, kPawMaxX = 1040, kPawMinY = 40, kPawMaxY = 1520;
// The lock button's centre: a cat may unlock the controls, never reach close or options in time.
constexpr const char* kLockPaw = "touch 1004 1608";
// The lock closes itself 5 s after it was opened; a quiet spell this long leaves it locked.
constexpr double kLockQuietSeconds = 6.5;
// Mixed mode loads the play scene again every 61 s (a 60..0 countdown of real seconds). Owner
// presses keep off the few seconds around each load, so that none lands in a fresh scene.
constexpr double kMixedCycleSeconds = 61.0;
constexpr double kMixedSafeFrom = 3.0, kMixedSafeTo = 55.0;
// Panel slides take 0.58 s; the back key is ignored while one runs.
constexpr double kPanelSettle = 1.5;

enum class Panel { main, like, hate };

class Writer {
public:
    explicit Writer(const Plan& plan) : plan_(plan), rnd_(plan.seed) {}

    std::string run() {
        line("# Soak: seed " + std::to_string(plan_.seed) + ", " + std::to_string(plan_.seconds) + " s of play");
        line("scene main_ios");
        wait(3.0);
        const std::uint64_t end = frames_for(plan_.seconds);
        while (frame_ < end) round(end);
        to_panel(Panel::main);
        wait(5.0);
        return std::move(out_);
    }

private:
    void round(std::uint64_t end) {
        std::vector<std::string> sets = kChaseSets;
        for (std::size_t i = sets.size(); i > 1; --i) std::swap(sets[i - 1], sets[rnd_.range(0, static_cast<int>(i))]);
        for (const std::string& set : sets) {
            if (frame_ >= end) return;
            chase_visit("btn_like_" + set, false, end);
        }
        if (frame_ >= end) return;
        chase_visit("btn_like_mixed", true, end);
        for (const std::string& button : kScareButtons) {
            if (frame_ >= end) return;
            scare_visit(button, end);
        }
        if (frame_ >= end) return;
        bird_visit(end);
    }

    // --- One visit of each play scene.

    void chase_visit(const std::string& button, bool mixed, std::uint64_t end) {
        to_panel(Panel::like);
        if (rnd_.range(0, 5) == 0) menu_options();
        enter(button);
        mixed_ = mixed;
        const double play = play_seconds(end) + (mixed ? kMixedCycleSeconds : 0.0);
        paw(play * 0.6, true);
        options_from_play();
        paw(play * 0.4, true);
        leave_play(3.0);
        panel_ = Panel::like;
        mixed_ = false;
    }

    void scare_visit(const std::string& button, std::uint64_t end) {
        to_panel(Panel::hate);
        enter(button);
        const double play = play_seconds(end);
        paw(play * 0.6, true);
        options_from_play();
        paw(play * 0.4, true);
        leave_play(4.0);  // the scare play turns the screen upright and waits 1 s before it goes
        panel_ = Panel::hate;
    }

    void bird_visit(std::uint64_t end) {
        to_panel(Panel::main);
        enter("btn_bird");
        paw(play_seconds(end), false);
        if (rnd_.range(0, 2) == 0) {
            line("key back");
            wait(3.0);
        } else {
            leave_play(3.0);
        }
        panel_ = Panel::main;
    }

    double play_seconds(std::uint64_t end) {
        const double drawn = plan_.min_play + (plan_.max_play - plan_.min_play) * rnd_.value();
        const double left = static_cast<double>(end > frame_ ? end - frame_ : 0) / plan_.fps;
        return std::max(10.0, std::min(drawn, left));
    }

    // --- The owner.

    void enter(const std::string& button) {
        press(button);
        scene_loaded_ = frame_ + 1;  // a press acts in the next frame, the load in the one after
        wait(2.0);
    }

    // Through the play-screen controls to the options and back into the play.
    void options_from_play() {
        quiet_before_owner();
        press("btn_play_lock");
        frames(2);
        press("btn_play_option");
        wait(2.0);
        for (int i = rnd_.range(0, 3); i > 0; --i) {
            press(kOptionButtons[static_cast<std::size_t>(rnd_.range(0, static_cast<int>(kOptionButtons.size())))]);
            frames(20);
        }
        press("btn_option_close");
        scene_loaded_ = frame_ + 1;
        wait(2.0);
    }

    void leave_play(double settle) {
        quiet_before_owner();
        press("btn_play_lock");
        frames(2);
        press("btn_play_close");
        wait(settle);
    }

    void quiet_before_owner() {
        line("release");
        wait(kLockQuietSeconds);
        if (!mixed_) return;
        const std::uint64_t cycle = frames_for(kMixedCycleSeconds);
        const std::uint64_t into = (frame_ - scene_loaded_) % cycle;
        if (into < frames_for(kMixedSafeFrom))
            frames(frames_for(kMixedSafeFrom) - into);
        else if (into > frames_for(kMixedSafeTo))
            frames(cycle - into + frames_for(kMixedSafeFrom));
    }

    // The options panel of the menu, reached from the like panel.
    void menu_options() {
        press("btn_like_options");
        wait(kPanelSettle);
        for (int i = rnd_.range(1, 4); i > 0; --i) {
            press(kOptionButtons[static_cast<std::size_t>(rnd_.range(0, static_cast<int>(kOptionButtons.size())))]);
            frames(15);
        }
        press("btn_option_close");
        wait(kPanelSettle);
    }

    void to_panel(Panel want) {
        if (panel_ == want) return;
        if (panel_ != Panel::main) {
            // Back to the main panel: the panel's back button, or the device's back key.
            if (rnd_.range(0, 2) == 0)
                line("key back");
            else
                press(panel_ == Panel::like ? "btn_like_back" : "btn_hate_back");
            wait(kPanelSettle);
            panel_ = Panel::main;
        }
        if (want == Panel::main) return;
        press(want == Panel::like ? "btn_like" : "btn_scare");
        wait(kPanelSettle);
        panel_ = want;
    }

    // --- The cat: bursts of one to four touches, several a second, now and then a mouse click.

    void paw(double seconds, bool lock_in_reach) {
        const std::uint64_t stop = frame_ + frames_for(seconds);
        while (frame_ < stop) {
            for (int taps = rnd_.range(1, 5); taps > 0; --taps) {
                const int kind = rnd_.range(0, 100);
                if (kind < 10) {
                    line("click " + spot());
                    frames(static_cast<std::uint64_t>(rnd_.range(1, 4)));
                    continue;
                }
                if (lock_in_reach && kind == 10) {
                    line(kLockPaw);
                } else {
                    const int fingers = kind < 80 ? 1 : kind < 95 ? 2 : 3;
                    std::string touch = "touch";
                    for (int f = 0; f < fingers; ++f) touch += " " + spot();
                    line(touch);
                }
                frames(static_cast<std::uint64_t>(rnd_.range(2, 7)));
                line("release");
                frames(static_cast<std::uint64_t>(rnd_.range(2, 9)));
            }
            frames(static_cast<std::uint64_t>(rnd_.range(6, 40)));
        }
    }

    std::string spot() {
        return std::to_string(rnd_.range(kPawMinX, kPawMaxX)) + " " + std::to_string(rnd_.range(kPawMinY, kPawMaxY));
    }

    // --- Script lines, with the frame count kept as the simulator will count it.

    std::uint64_t frames_for(double seconds) const {
        return static_cast<std::uint64_t>(std::ceil(seconds * plan_.fps - 1e-9));
    }
    void wait(double seconds) { frames(frames_for(seconds)); }
    void frames(std::uint64_t n) {
        line("frames " + std::to_string(n));
        frame_ += n;
    }
    void press(const std::string& node) { line("press " + node); }
    void line(const std::string& text) {
        out_ += text;
        out_ += '\n';
    }

    const Plan plan_;
    eng::Random rnd_;
    std::string out_;
    std::uint64_t frame_ = 0;
    std::uint64_t scene_loaded_ = 0;
    bool mixed_ = false;
    Panel panel_ = Panel::main;
};

}  // namespace

Plan plan_for(double seconds, std::uint64_t seed) {
    Plan p;
    p.seed = seed;
    p.seconds = seconds;
    p.min_play = std::clamp(seconds / 60.0, 10.0, 60.0);
    p.max_play = std::clamp(seconds / 20.0, 15.0, 240.0);
    return p;
}

std::string make_script(const Plan& plan) { return Writer(plan).run(); }

}  // namespace soak
