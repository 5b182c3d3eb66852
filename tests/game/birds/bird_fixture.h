#pragma once
// The real bird scene on a test platform, with clean global game state and a count of loads.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/anim/animator.h"
#include "game/birds/SceneManager_birds.h"
#include "game/birds/one_bird_manager.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace test {

struct BirdWorld {
    explicit BirdWorld(std::uint64_t seed = 1) {
        Statics::reset();
        tw.platform.random.seed_with(seed);
        content::register_all(*tw.world);
        tw.world->set_scene_hook([this](const std::string& name) { loads.push_back(name); });
    }
    ~BirdWorld() { Statics::reset(); }
    BirdWorld(const BirdWorld&) = delete;

    // Loads the scene; its first frame (frame 0) runs.
    void load() {
        tw.world->load_scene("BirdPlay");
        tw.step();
    }
    eng::Node& bird() const { return *tw.world->find("bird"); }
    eng::Node& center() const { return *tw.world->find("center_obj"); }
    eng::Animator& anim() const { return *bird().get<eng::Animator>(); }
    SceneManager_birds& manager() const { return *tw.world->find("SceneManager")->get<SceneManager_birds>(); }
    bool any_idle_on() const {
        for (const std::string& name : manager().aniamtion_strs)
            if (anim().get_bool(name)) return true;
        return false;
    }

    TestWorld tw;
    std::vector<std::string> loads;
};

class BirdFixture : public ::testing::Test, public BirdWorld {};

}  // namespace test
