#include "content/birds/bird_scene.h"

#include "content/birds/bird_model.h"
#include "content/common/build.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button_message.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/birds/BirdTouch_manager.h"
#include "game/birds/SceneManager_birds.h"
#include "game/play_ui/CheckFPS_manager.h"
#include "game/play_ui/Shakeloop_tween.h"
#include "game/play_ui/SpinPlanet.h"
#include "content/common/ui_build.h"
#include "content/play_ui/play_controls.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;

#ifndef NDEBUG
// The frame-rate label (debug builds only) sits this far below the top edge on a 4:3 screen.
constexpr float kTopRowY = 1180.0f;
#endif

void decorate(eng::Node& stage) {
    eng::Node& flower = stage.add_child("flower");
    flower.set_local_position({2.6f, 0.0f, 3.5f});
    part(flower, "stem", Mesh::cylinder, {0, 0.3f, 0}, {0.06f, 0.6f, 0.06f}, rgb(60, 140, 60));
    eng::Node& bloom = flower.add_child("bloom");
    bloom.set_local_position({0.0f, 0.62f, 0.0f});
    bloom.add<SpinPlanet>().speed = 45.0f;
    for (int i = 0; i < 5; ++i)
        part(bloom, "petal", Mesh::box, {0, 0, 0}, {0.12f, 0.03f, 0.5f}, rgb(250, 210, 60),
             {0, static_cast<float>(i * 36), 0});

    eng::Node& bush = stage.add_child("bush");
    bush.set_local_position({-3.2f, 0.0f, 2.8f});
    bush.add<Shakeloop_tween>().shake_amount = {2.0f, 0.0f, 2.0f};
    part(bush, "leaves", Mesh::sphere, {0, 0.5f, 0}, {1.6f, 1.1f, 1.4f}, rgb(50, 120, 55));
    part(bush, "leaves_top", Mesh::sphere, {0.3f, 0.95f, 0.1f}, {0.9f, 0.7f, 0.8f}, rgb(70, 145, 65));
}

void build(eng::World& w) {
    eng::Node& cam = w.create("MainCamera");
    cam.set_tag("MainCamera");
    cam.set_local_position({0, 8, -10});
    cam.set_local_euler({38.66f, 0, 0});
    cam.add<eng::Camera>().field_of_view = 60.0f;
    cam.add<eng::AudioListener>();

    part(w.create("Field"), "ground", Mesh::plane, {0, 0, 0}, {6, 1, 6}, rgb(110, 165, 85));

    eng::Node& stage = w.create("BirdStage");
    eng::Node& center = stage.add_child("center_obj");
    part(center, "seeds", Mesh::cylinder, {0, 0.01f, 0}, {0.7f, 0.02f, 0.7f}, rgb(200, 170, 110));
    eng::Node& bird = make_bird(stage, "bird");
    // Above the centre: the fly-in comes from 100 units back along the heading drawn.
    bird.set_local_position({0, 48, 0});
    decorate(stage);

    eng::Node& manager = w.create("SceneManager");
    auto& m = manager.add<SceneManager_birds>();
    m.current_targetObj = &bird;
    m.center_obj = &center;
    manager.add<BirdTouch_manager>();

    eng::Node& ui = w.create("UIRoot");
    ui.add<eng::UIRoot>();
    // A paw on the screen is the point of the scene: its exit sits behind the plays' lock.
    add_play_controls(ui, PlayExits::close_only);
    eng::Node& back_key = ui.add_child("key_back");
    auto& back = back_key.add<eng::ButtonMessage>();
    back.target = ui.child("PlayControls");
    back.function_name = "onClick_close";
    back_key.add<eng::KeyBinding>().key = eng::Key::back;
#ifndef NDEBUG
    eng::Node& fps = ui.add_child("label_fps");
    fps.set_local_position({-850, kTopRowY, 0});
    auto& label = fps.add<eng::Label>();
    label.font_size = 48;
    label.depth = 70;
    fps.add<CheckFPS_manager>().label_fps = &label;
    keep_below_top(fps);
#endif
}

}  // namespace

void register_bird_scene(eng::World& world) { world.register_scene("BirdPlay", build); }

}  // namespace content
