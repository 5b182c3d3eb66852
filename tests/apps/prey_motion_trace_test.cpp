// Prey-like motion measured in the simulator: with it on, a creature's speed on the screen (read
// from the trace) has its median well below its 90th percentile, it stops every few seconds and
// darts at up to twice its pace, and a paw landing about a centimetre from a creature sends every
// creature within 3 cm of it away within a fifth of a second. With it off, the pace is even.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "game/chase/One_obj_manager.h"
#include "game/chase/Paw_alarm.h"
#include "game/core/Cat_options.h"
#include "tests/apps/shipped_sim.h"
#include "tests/support/set_names.h"

namespace {

constexpr int kFps = 60;

class PreyPlay {
public:
    PreyPlay(pounce::SimRunner& runner, const std::string& set, bool prey) : runner_(runner) {
        if (prey) runner.platform().prefs->set_text(Cat_options::kPreyMotionKey, "TRUE");
        run("set target_obj_set_info " + set + "\nset max_obj 5\nscene GamePlay_ios\nseconds 8\n");
    }
    void run(const std::string& script) { ASSERT_EQ(runner_.run(script), 0) << script; }
    eng::World& world() { return runner_.world(); }

private:
    pounce::SimRunner& runner_;
};

// Each frame's `dump created_obj` screen positions, in the dump's order (the creatures' order).
std::map<long, std::vector<eng::Vec2>> dumped_positions(const std::string& trace) {
    static const std::regex line(R"((\d+) out node created_obj .* screen=\(([-0-9.e]+),([-0-9.e]+)\))");
    std::map<long, std::vector<eng::Vec2>> out;
    std::istringstream in(trace);
    std::string l;
    std::smatch m;
    while (std::getline(in, l))
        if (std::regex_match(l, m, line)) out[std::stol(m[1])].push_back({std::stof(m[2]), std::stof(m[3])});
    return out;
}

struct Pace {
    float median, p90, fastest;
    double seconds_per_stop;
};

// One creature's screen speeds, a frame apart; a stop is a run of frames standing still of at
// least the shortest pause.
Pace pace_of(const std::map<long, std::vector<eng::Vec2>>& frames, std::size_t creature) {
    std::vector<float> speeds;
    int stops = 0, still = 0;
    for (auto it = frames.begin(); std::next(it) != frames.end(); ++it) {
        const auto& a = it->second;
        const auto& b = std::next(it)->second;
        const float v = glm::distance(a.at(creature), b.at(creature)) * kFps;
        speeds.push_back(v);
        if (v < 1.0f) {
            if (++still == static_cast<int>(0.3f * kFps)) ++stops;
        } else {
            still = 0;
        }
    }
    std::vector<float> sorted = speeds;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double share) { return sorted[static_cast<std::size_t>(share * (sorted.size() - 1))]; };
    return {at(0.5), at(0.9), sorted.back(), static_cast<double>(speeds.size()) / kFps / std::max(stops, 1)};
}

struct PaceCase {
    const char* set;
    bool prey;
};

class PreyPace : public test::ShippedSim<PaceCase> {};

TEST_P(PreyPace, AMinuteOfPlayReadFromTheTrace) {
    const PaceCase c = GetParam();
    PreyPlay play(start(), c.set, c.prey);
    std::string frames;
    for (int i = 0; i < 60 * kFps; ++i) frames += "frames 1\ndump created_obj\n";
    play.run(frames);
    const auto positions = dumped_positions(out.str());
    ASSERT_GT(positions.size(), 3000u);
    const std::size_t creatures = positions.begin()->second.size();
    ASSERT_EQ(creatures, 5u);
    for (const auto& [frame, at] : positions) ASSERT_EQ(at.size(), creatures) << "frame " << frame;
    for (std::size_t i = 0; i < creatures; ++i) {
        const Pace p = pace_of(positions, i);
        SCOPED_TRACE(std::string(c.set) + " creature " + std::to_string(i));
        ASSERT_GT(p.median, 0.0f);
        if (!c.prey) {
            EXPECT_NEAR(p.median, p.p90, 0.02f * p.p90) << "one even pace";
            continue;
        }
        EXPECT_LT(p.median, 0.75f * p.p90);
        EXPECT_LE(p.seconds_per_stop, 5.0) << "a stop every few seconds";
        // The median is its walk: darts reach beyond one and a half times it, never twice.
        EXPECT_GT(p.fastest, 1.5f * p.median);
        EXPECT_LE(p.fastest, 2.0f * p.median * 1.01f);
    }
    EXPECT_EQ(out.str().find("log prey ") != std::string::npos, c.prey);
}

INSTANTIATE_TEST_SUITE_P(Sets, PreyPace,
                         ::testing::Values(PaceCase{"Ladybugs", false}, PaceCase{"Ladybugs", true},
                                           PaceCase{"Mice", true}, PaceCase{"Fish", true},
                                           PaceCase{"Butterflies", true}, PaceCase{"Flies", false}),
                         [](const auto& p) { return std::string(p.param.set) + (p.param.prey ? "_on" : "_off"); });

struct FrightCase {
    std::string set;
    double seconds;
    int width = 1080, height = 1920;
    // A desktop's mouse click instead of a phone's touch.
    bool mouse = false;
};

void PrintTo(const FrightCase& c, std::ostream* os) {
    *os << c.set << " after " << c.seconds << " s at " << c.width << "x" << c.height << (c.mouse ? " by mouse" : "");
}

class PreyFlee : public test::ShippedSim<FrightCase> {};

// Where a creature is seen: a flyer's body flies above its place on the ground.
eng::Vec2 seen(eng::World& w, eng::Node& n) {
    const eng::Node* body = n.child("root") ? n.child("root") : &n;
    const eng::Screen& s = w.platform().screen;
    const eng::Vec3 p = eng::Camera::main(w)->world_to_screen(body->position(), s.width, s.height);
    return {p.x, p.y};
}

TEST_P(PreyFlee, CreaturesNearAPawRunFromItWithinAFifthOfASecond) {
    const FrightCase c = GetParam();
    pounce::SimOptions options;
    options.width = c.width;
    options.height = c.height;
    if (c.mouse) options.platform = eng::PlatformKind::linux_desktop;
    PreyPlay play(start(options), c.set, true);
    play.run("seconds " + std::to_string(c.seconds) + "\n");
    eng::World& w = play.world();
    const float width = static_cast<float>(w.platform().screen.width);
    const float cm = width / kAssumedGameWidthCm;
    const std::vector<eng::Node*> creatures = w.find_all_with_tag("object");
    // The creature nearest the middle, and a spot a centimetre from it that touches no creature.
    const eng::Vec2 middle{width / 2, w.platform().screen.height / 2.0f};
    eng::Node* target = *std::min_element(creatures.begin(), creatures.end(), [&](eng::Node* a, eng::Node* b) {
        return glm::distance(seen(w, *a), middle) < glm::distance(seen(w, *b), middle);
    });
    std::optional<eng::Vec2> paw;
    for (int k = 0; k < 16 && !paw; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 16.0f;
        const eng::Vec2 p = seen(w, *target) + cm * eng::Vec2(std::cos(a), std::sin(a));
        const auto hit = eng::raycast_from_main_camera(w, p);
        if (!hit || hit->node->tag() != "object") paw = p;
    }
    ASSERT_TRUE(paw) << "every spot round the creature lands on one";
    const std::string at = std::to_string(paw->x) + " " + std::to_string(paw->y);
    play.run((c.mouse ? "click " : "touch ") + at + "\nframes 1\n");
    std::map<eng::Node*, float> near;
    std::map<eng::Node*, float> heights;
    for (eng::Node* n : creatures)
        if (const float d = glm::distance(seen(w, *n), *paw); d < 2.9f * cm) {
            near[n] = d;
            if (eng::Node* root = n->child("root")) heights[n] = root->local_position().y;
        }
    ASSERT_TRUE(near.count(target));
    play.run("frames 11\n");
    for (auto [n, d] : near) {
        EXPECT_FALSE(n->get<One_obj_manager>()->is_pausing) << "the paw missed";
        EXPECT_GT(glm::distance(seen(w, *n), *paw), d + 0.1f * cm)
            << c.set << ": a creature " << d / cm << " cm from the paw did not move away";
        if (heights.count(n)) {
            EXPECT_GT(n->child("root")->local_position().y, heights[n] + 1.0f) << "a flyer climbs";
        }
    }
    if (!c.mouse) play.run("release\nframes 1\n");
}

std::vector<FrightCase> fright_cases() {
    std::vector<FrightCase> out;
    for (const char* set : test::creature_set_names())
        for (double s : {2.0, 9.0, 23.0}) out.push_back({set, s});
    // Centimetres follow the game's width on a smaller phone and a tablet; a desktop clicks.
    for (const char* set : {"Ladybugs", "Butterflies"}) {
        out.push_back({set, 9.0, 750, 1334});
        out.push_back({set, 9.0, 768, 1024});
        out.push_back({set, 9.0, 1080, 1920, true});
    }
    return out;
}

std::string fright_name(const ::testing::TestParamInfo<FrightCase>& p) {
    const FrightCase& c = p.param;
    return c.set + "_" + std::to_string(static_cast<int>(c.seconds)) + "s_" + std::to_string(c.width) + "x" +
           std::to_string(c.height) + (c.mouse ? "_mouse" : "");
}

INSTANTIATE_TEST_SUITE_P(Sets, PreyFlee, ::testing::ValuesIn(fright_cases()), fright_name);

}  // namespace
