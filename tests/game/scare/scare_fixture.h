#pragma once
// A small scare scene on a test platform: the controller with a wolf set of plain templates,
// each waiting at kReady, starting at kStart and turning at kTurn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "game/core/Statics.h"
#include "game/scare/One_hateObj_manager.h"
#include "game/scare/SceneManager_HATE.h"
#include "tests/support/test_world.h"

namespace test {

inline constexpr eng::Vec3 kReady{0, -2, 10};
inline constexpr eng::Vec3 kStart{0, 0, 10};
inline constexpr eng::Vec3 kTurn{3, 0, 2};
// Below full volume, so that the fade's first step shows.
inline constexpr float kTemplateVolume = 0.5f;

class ScareFixture : public ::testing::Test {
protected:
    ScareFixture() { Statics::reset(); }
    ~ScareFixture() override { Statics::reset(); }

    void load(std::vector<std::string> names, float speed = 1.0f, HATE_MODE mode = HATE_MODE::WOLF) {
        tw.world->register_scene("ScareTest", [names, speed](eng::World& w) {
            auto& m = w.create("SceneManager").add<SceneManager_HATE>();
            eng::Node& stage = w.create("Stage");
            for (const auto& name : names) m.wolf_set.emplace_back(&scare_template(stage, name, speed));
        });
        Statics::hate_MODE = mode;
        tw.world->load_scene("ScareTest");
        tw.step();
    }

    static eng::Node& scare_template(eng::Node& stage, const std::string& name, float speed) {
        eng::Node& root = stage.add_child(name);
        root.set_active(false);
        root.set_tag("hater_obj");
        root.add<eng::AudioSource>().volume = kTemplateVolume;
        eng::Node& body = root.add_child("body");
        auto& m = root.add<One_hateObj_manager>();
        m.speed = speed;
        m.ready_pos = kReady;
        m.start_pos = kStart;
        m.return_pos = kTurn;
        m.rootObj = &body;
        auto& button = body.add_child("tap").add<eng::ButtonMessage>();
        button.target = &root;
        button.function_name = "IEnum_onClick_thisObj";
        return root;
    }

    SceneManager_HATE& manager() const { return *tw.world->find("SceneManager")->get<SceneManager_HATE>(); }
    eng::Node* in_play() const { return tw.world->find_with_tag("hater_obj"); }
    std::size_t count_in_play() const { return tw.world->find_all_with_tag("hater_obj").size(); }
    static eng::ButtonMessage& tap_of(const eng::Node& obj) {
        return *obj.child("body")->child("tap")->get<eng::ButtonMessage>();
    }
    static float volume_of(const eng::Node& obj) { return obj.get<eng::AudioSource>()->volume; }

    // Steps until a scare object is in play and then one frame more, so that its approach has
    // just begun: the frame returned to is the approach's frame 0.
    eng::Node& next_object() {
        for (int i = 0; i < 60 && !in_play(); ++i) tw.step();
        eng::Node* obj = in_play();
        if (!obj) throw std::runtime_error("no scare object came into play");
        tw.step();
        return *obj;
    }
    void seconds(double s) { tw.steps(frames(s)); }
    static int frames(double s) { return static_cast<int>(s * 60.0 + 0.5); }

    TestWorld tw;
};

}  // namespace test
