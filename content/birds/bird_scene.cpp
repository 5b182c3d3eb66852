/*
 * Builds the bird scene out of primitive parts and wires its behaviours together. build() goes
 * from the camera and lawn to the stage with its seeds, bird and plants, then to the manager and
 * the UI. The order matters: the manager is given the bird and the centre made before it, and the
 * back key looks up the play controls by name once they are there. Plants and seeds come from
 * fixed tables and index arithmetic, without random numbers, so the layout is the same at each
 * load.
 */
#include "content/birds/bird_scene.h"

#include <cmath>

#include "content/birds/bird_model.h"
#include "content/common/build.h"
#include "content/common/sway.h"
#include "content/common/ui_build.h"
#include "content/play_ui/play_controls.h"
#include "engine/audio/audio.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/birds/BirdTouch_manager.h"
#include "game/birds/SceneManager_birds.h"
#include "game/play_ui/CheckFPS_manager.h"
#include "game/play_ui/Shakeloop_tween.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;

#ifndef NDEBUG
// The frame-rate label (debug builds only) sits this far below the top edge on a 4:3 screen.
constexpr float kTopRowY = 1180.0f;
#endif

// Modelled at size 1 and scaled as a whole from its foot, so at size 1.6 the bloom sits 0.62 *
// 1.6, or about 0.99, above the ground. The bloom is a node of its own, so it can be found by name
// and swayed apart from the stem.
eng::Node& flower(eng::Node& parent, const std::string& name, Vec3 at, eng::Vec4 petals, float size) {
    eng::Node& f = parent.add_child(name);
    f.set_local_position(at);
    f.set_local_scale(Vec3(size));
    part(f, "stem", Mesh::cylinder, {0, 0.32f, 0}, {0.05f, 0.3f, 0.05f}, rgb(60, 140, 60));
    part(f, "leaf", Mesh::sphere, {0.12f, 0.15f, 0}, {0.28f, 0.04f, 0.1f}, rgb(70, 150, 60), {0, 0, 25});
    eng::Node& bloom = f.add_child("bloom");
    bloom.set_local_position({0.0f, 0.62f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart close the circle: 0, 72, 144, 216 and 288.
        const float a = glm::radians(static_cast<float>(i) * 72.0f);
        part(bloom, "petal", Mesh::sphere, {0.14f * std::cos(a), 0, 0.14f * std::sin(a)}, {0.22f, 0.05f, 0.22f},
             petals);
    }
    part(bloom, "heart", Mesh::sphere, {0, 0.02f, 0}, {0.13f, 0.08f, 0.13f}, rgb(245, 180, 40));
    return f;
}

// A bush of a few overlapping rounded clumps.
eng::Node& bush(eng::Node& parent, const std::string& name, Vec3 at, float size, int seed) {
    eng::Node& b = parent.add_child(name);
    b.set_local_position(at);
    b.set_local_scale(Vec3(size));
    const Vec3 clumps[] = {{0, 0.6f, 0}, {0.55f, 0.56f, 0.2f}, {-0.5f, 0.58f, 0.25f}, {0.1f, 0.95f, 0.1f}};
    for (int i = 0; i < 4; ++i) {
        // A tone from 0 to 29, fixed by bush and clump: seed 1 and clump 2 give 33 % 30 = 3, so
        // rgb(43, 113, 50). Red and green rise together, which varies the shade but keeps it
        // green. The seed must not be negative, or the remainder could be too.
        const int tone = (seed * 7 + i * 13) % 30;
        part(b, "clump", Mesh::sphere, clumps[i], {1.1f, 0.9f, 1.0f}, rgb(40 + tone, 110 + tone, 50));
    }
    return b;
}

// A little scatter of bird seed where the bird lands: striped sunflower seeds and round pale
// millet, thick in the middle and thinning out, each lying its own way (a golden-angle spiral,
// so the same every run).
void seed_pile(eng::Node& center) {
    eng::Node& seeds = center.add_child("seeds");
    constexpr int kSeeds = 46;
    constexpr float kGolden = 2.39996323f;
    for (int i = 0; i < kSeeds; ++i) {
        const float fi = static_cast<float>(i);
        // The radius grows from about 0.04 for the first seed to just under 0.4 for the last; the
        // added half keeps the first one off the exact centre. kGolden is the golden angle in
        // radians, about 137.5 degrees, which keeps the seeds from lining up in spokes.
        const float r = 0.4f * std::sqrt((fi + 0.5f) / kSeeds), a = fi * kGolden;
        const Vec3 at{r * std::cos(a), 0.03f, r * std::sin(a)};
        // Wrapped at 180 because a long seed looks the same after half a turn: seed 2 gets 274 -
        // 180 = 94 degrees.
        const float yaw = std::fmod(fi * 137.0f, 180.0f);
        // Every third index from 0 is millet: 16 of the 46, which leaves 30 sunflower seeds.
        if (i % 3 == 0) {
            part(seeds, "millet", Mesh::sphere, at, {0.06f, 0.045f, 0.06f}, rgb(236, 214, 150));
            continue;
        }
        eng::Node& seed =
            part(seeds, "sunflower_seed", Mesh::sphere, at, {0.07f, 0.035f, 0.14f}, rgb(52, 50, 50), {0, yaw, 0});
        // A child of the seed, so its numbers are scaled by the seed's: 0.4 up is 0.4 * 0.035 =
        // 0.014 in the pile's units.
        part(seed, "stripe", Mesh::box, {0, 0.4f, 0}, {0.22f, 0.3f, 0.8f}, rgb(214, 208, 192));
    }
}

// Bushes and flowers frame the lawn at its edges and at the back, leaving the middle to the bird.
void decorate(eng::Node& stage) {
    eng::Node& first = flower(stage, "flower", {2.6f, 0.0f, 3.5f}, rgb(250, 210, 60), 1.0f);
    // flower() always adds a child named "bloom", so the result is used unchecked; renaming it
    // there would break this line. Here the bloom alone sways, while the edge flowers below sway
    // whole.
    first.find_descendant("bloom")->add<Sway>().degrees = 6.0f;

    eng::Node& near_bush = stage.add_child("bush");
    near_bush.set_local_position({-3.2f, 0.0f, 2.8f});
    near_bush.add<Shakeloop_tween>().shake_amount = {2.0f, 0.0f, 2.0f};
    part(near_bush, "leaves", Mesh::sphere, {0, 0.62f, 0}, {1.6f, 1.1f, 1.4f}, rgb(50, 120, 55));
    part(near_bush, "leaves_top", Mesh::sphere, {0.3f, 1.05f, 0.1f}, {0.9f, 0.7f, 0.8f}, rgb(70, 145, 65));

    eng::Node& edges = stage.add_child("edges");
    struct Place {
        Vec3 at;
        float size;
    };
    // The camera stands at z = -10 and looks towards +Z, so a larger z is farther away. Sizes
    // broadly grow with that distance, from 0.55 at z = -5.6 to 3.2 at z = 28.
    const Place bushes[] = {{{-2.9f, 0, -5.6f}, 0.55f}, {{3.3f, 0, -3.6f}, 0.6f}, {{3.6f, 0, 7.0f}, 1.3f},
                            {{-6.5f, 0, 11.0f}, 1.8f},  {{8.0f, 0, 15.0f}, 2.2f}, {{-11.0f, 0, 19.0f}, 2.6f},
                            {{-3.0f, 0, 22.0f}, 2.4f},  {{4.0f, 0, 25.0f}, 2.8f}, {{12.0f, 0, 24.0f}, 3.0f},
                            {{-16.0f, 0, 28.0f}, 3.2f}};
    int seed = 0;
    // The running seed gives neighbouring bushes different clump tones.
    for (const Place& p : bushes) bush(edges, "bush_edge", p.at, p.size, seed++).add<Sway>().degrees = 1.5f;
    const eng::Vec4 colours[] = {rgb(250, 250, 245), rgb(245, 120, 150), rgb(250, 210, 60), rgb(170, 130, 240),
                                 rgb(250, 150, 60)};
    const Place flowers[] = {
        {{-2.3f, 0, -4.5f}, 0.8f}, {{-2.0f, 0, -3.6f}, 0.7f}, {{2.4f, 0, -4.0f}, 0.8f},  {{2.1f, 0, -2.6f}, 0.75f},
        {{-2.9f, 0, -0.5f}, 0.9f}, {{3.1f, 0, 0.8f}, 0.9f},   {{-3.4f, 0, 5.5f}, 1.1f},  {{-4.6f, 0, 8.0f}, 1.2f},
        {{5.2f, 0, 10.0f}, 1.3f},  {{6.0f, 0, 4.5f}, 1.1f},   {{-7.5f, 0, 15.0f}, 1.6f}, {{1.0f, 0, 18.0f}, 1.6f},
        {{9.5f, 0, 20.0f}, 1.8f},  {{-1.5f, 0, 12.5f}, 1.3f}, {{-1.7f, 0, -5.9f}, 0.6f}, {{1.6f, 0, -6.3f}, 0.55f},
        {{-2.4f, 0, -2.2f}, 0.8f}, {{2.6f, 0, -5.2f}, 0.65f}, {{1.2f, 0, -4.8f}, 0.5f}};
    int i = 0;
    for (const Place& p : flowers) {
        // The colours repeat every five flowers. The index is read here and raised only in the
        // phase line below, so both use the same number: flower 7 gets colour 2 and phase 4.9.
        eng::Node& f = flower(edges, "flower_edge", p.at, colours[i % 5], p.size);
        auto& sway = f.add<Sway>();
        sway.degrees = 4.0f;
        sway.phase = static_cast<float>(i++) * 0.7f;
    }
}

void build(eng::World& w) {
    eng::Node& cam = w.create("MainCamera");
    cam.set_tag("MainCamera");
    cam.set_local_position({0, 8, -10});
    // Aims at the origin, where center_obj stands: from 8 up and 10 back, the angle down is atan(8
    // / 10), about 38.66 degrees. Moving the camera means working out this angle again.
    cam.set_local_euler({38.66f, 0, 0});
    cam.add<eng::Camera>().set_field_of_view(60.0f);
    cam.add<eng::AudioListener>();

    // The lawn reaches far past the top of the view at every screen shape.
    eng::Node& field = w.create("Field");
    for (auto [name, size] : {std::pair{"lawn_far", 40.0f}, std::pair{"ground", 6.0f}}) {
        eng::Node& lawn = part(field, name, Mesh::plane, {0, 0, 0}, {size, 1, size}, rgb(255, 255, 255));
        auto& material = *lawn.get<eng::MeshRenderer>()->shared_material();
        material.set_texture("ground_lawn");
        material.set_float("_Tiling", 4.0f);
    }

    eng::Node& stage = w.create("BirdStage");
    eng::Node& center = stage.add_child("center_obj");
    seed_pile(center);
    eng::Node& bird = make_bird(stage, "bird");
    // Above the centre: the fly-in comes from 100 units back along the heading drawn.
    bird.set_local_position({0, 48, 0});
    decorate(stage);

    eng::Node& manager = w.create("SceneManager");
    auto& m = manager.add<SceneManager_birds>();
    // Both nodes are children of the stage and exist by now; the manager gets them here rather
    // than by a search in this function.
    m.current_targetObj = &bird;
    m.center_obj = &center;
    manager.add<BirdTouch_manager>();

    eng::Node& ui = w.create("UIRoot");
    ui.add<eng::UIRoot>();
    // A paw on the screen is the point of the scene: its exit sits behind the plays' lock.
    add_play_controls(ui, PlayExits::close_only);
    eng::Node& back_key = ui.add_child("key_back");
    auto& back = back_key.add<eng::ButtonMessage>();
    // Found by name, so add_play_controls() has to come first and the name has to match the node
    // it makes.
    back.target = ui.child("PlayControls");
    // The handler is named by a string, so the compiler won't notice if onClick_close is renamed.
    back.function_name = "onClick_close";
    back_key.add<eng::KeyBinding>().key = eng::Key::back;
#ifndef NDEBUG
    eng::Node& fps = ui.add_child("label_fps");
    // kTopRowY is defined under the same NDEBUG condition as this block; the two conditions must
    // change together.
    fps.set_local_position({-850, kTopRowY, 0});
    auto& label = fps.add<eng::Label>();
    label.set_font_size(48);
    label.set_depth(70);
    fps.add<CheckFPS_manager>().label_fps = &label;
    keep_below_top(fps);
#endif
}

}  // namespace

// Hands over build under a name and builds nothing itself; whoever loads the scene must use this
// exact string.
void register_bird_scene(eng::World& world) { world.register_scene("BirdPlay", build); }

}  // namespace content
