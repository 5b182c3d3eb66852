/*
 * Builds a test world whose mixer and ad service are given one in-memory trace, registers the
 * content in it and offers helpers to drive it. A test may choose an object set, loads a scene,
 * then steps or presses buttons and looks at nodes or audio(). step() and seconds() move the ad
 * service's clock along with the world, while load() and press() step the world alone.
 */
#pragma once
// The shipped scenes on a test platform, with clean global game state.
#include <gtest/gtest.h>

#include <sstream>

#include "content/content.h"
#include "engine/ads/sim_ad_service.h"
#include "engine/backend/sim/trace_mixer.h"
#include "engine/ui/button_message.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace test {

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(std::uint64_t seed = 1) {
        Statics::reset();
        tw.platform.random.seed_with(seed);
        tw.platform.mixer = std::make_unique<eng::TraceMixer>(trace);
        auto service = std::make_unique<eng::SimAdService>(0.5, false,
                                                           [this](const std::string& call) { trace.line("ad", call); });
        // Taken before the move: the platform owns the service and this pointer only borrows it.
        ads = service.get();
        tw.platform.ads = std::move(service);
        content::register_all(*tw.world);
    }
    ~GameFixture() override { Statics::reset(); }

    void choose_set(const std::string& name) {
        eng::Node* set = tw.platform.resources.template_at("ObjectSets/" + name);
        ASSERT_NE(set, nullptr) << name;
        Statics::target_obj_set_info = set->get<Obj_set_manager>();
    }
    void load(const std::string& scene = "GamePlay_ios") {
        tw.world->load_scene(scene);
        tw.step();
    }
    // Frames of 1/60 s; the ad service runs on the same real time.
    void seconds(double s) {
        // Rounds to the nearest step: 0.99 s is 59.4 steps and runs 59.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) step();
    }
    void step() {
        ads->advance(1.0 / 60.0);
        tw.step();
    }
    // Clicks the named button as a tap would, then lets `frames` frames run.
    void press(const std::string& name, int frames = 1) {
        eng::Node* n = tw.world->find(name);
        // A failed ASSERT leaves only this helper; the calling test body goes on.
        ASSERT_NE(n, nullptr) << name;
        n->get<eng::ButtonMessage>()->click();
        tw.steps(frames);
    }
    float y_of(const std::string& name) const { return tw.world->find(name)->local_position().y; }
    std::vector<eng::Node*> creatures() const { return tw.world->find_all_with_tag("object"); }
    std::string audio() const { return audio_out.str(); }

    // audio_out and trace are declared before tw so that they outlive it: the mixer and the ad
    // callback held there refer to trace.
    std::ostringstream audio_out;
    eng::Trace trace{audio_out};
    TestWorld tw;
    eng::SimAdService* ads = nullptr;
};

}  // namespace test
