/*
 * Registers one scene builder under two names. The effect templates are made once, at
 * registration, and each build of the scene uses them again. A build creates the camera, ground,
 * path points and UI, then the touch and chase managers, and links them by pointer; the session
 * comes last because it refers to the catch log and both managers.
 */
#include "content/chase/play_scene.h"

#include "content/chase/creatures.h"
#include "content/chase/effects.h"
#include "content/chase/sets.h"
#include "content/chase/water_caustics.h"
#include "content/common/build.h"
#include "content/common/ui_build.h"
#include "content/play_ui/play_controls.h"
#include "content/play_ui/session_end.h"
#include "content/sound/clips.h"
#include "engine/audio/audio.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "game/catch_log/CatchLog_recorder.h"
#include "game/chase/HeightMap_for_flyingObj.h"
#include "game/chase/SceneManager_game1.h"
#include "game/chase/TouchEffect_manager.h"
#include "game/session/Play_session.h"

namespace content {

namespace {

using eng::Vec3;

// Children are named point0, point1 and so on in list order, so reordering a list changes which
// position a name stands for.
eng::Node& point_group(eng::Node& parent, const char* name, std::initializer_list<Vec3> points) {
    eng::Node& g = parent.add_child(name);
    int i = 0;
    for (Vec3 p : points) part(g, "point" + std::to_string(i++), eng::Mesh::sphere, p, Vec3(0.8f), rgb(255, 255, 255));
    return g;
}

void build(eng::World& w, const Effects& fx) {
    // First in the scene: when it goes, its creatures are still there to be counted.
    auto& catch_log = w.create("CatchLog").add<CatchLog_recorder>();
    eng::Node& cam = w.create("MainCamera");
    cam.set_tag("MainCamera");
    cam.set_local_position({0, 40, 0});
    // Turned 90 degrees about x, the camera looks straight down from 40, which is 30.2 above the
    // crawl plane at 9.8.
    cam.set_local_euler({90, 0, 0});
    cam.add<eng::Camera>().set_field_of_view(60.0f);
    cam.add<eng::AudioListener>();
    cam.add<eng::AudioSource>().loop = true;

    eng::Node& ground =
        part(w.create("Stage"), "bg_ground", eng::Mesh::plane, {0, kGroundY, 0}, {4, 1, 5}, rgb(75, 80, 101));
    ground.get<eng::MeshRenderer>()->shared_material()->set_float("_Metallic", 0.0f);
    ground.get<eng::MeshRenderer>()->shared_material()->set_float("_Tiling", 10.0f);
    // The size is in the plane's own units: scaled by 4 and 5 it covers 40 by 50, so it reaches 20
    // and 25 from the centre, past the outermost points at 16 and 21.
    ground.add<eng::Collider>().size = {10.0f, 0.1f, 10.0f};
    ground.add<WaterCaustics>();

    catch_log.watched = &w.create("Objs_parent");
    eng::Node& points = w.create("Points");
    const float y = kCrawlY;
    eng::Node& up = point_group(points, "up_points", {{-6, y, 21}, {-2, y, 21}, {2, y, 21}, {6, y, 21}});
    eng::Node& down = point_group(points, "down_points", {{-6, y, -21}, {-2, y, -21}, {2, y, -21}, {6, y, -21}});
    eng::Node& left = point_group(points, "left_points", {{-16, y, -12}, {-16, y, -4}, {-16, y, 4}, {-16, y, 12}});
    eng::Node& right = point_group(points, "right_points", {{16, y, -12}, {16, y, -4}, {16, y, 4}, {16, y, 12}});
    eng::Node& center =
        point_group(points, "center_points", {{-4, y, -6}, {4, y, -6}, {0, y, 0}, {-4, y, 6}, {4, y, 6}});
    w.create("startPoint(leftstd)").set_local_position({-10, y, 0});
    w.create("startPoint(rightstd)").set_local_position({10, y, 0});

    eng::Node& ui = w.create("UIRoot");
    auto& root = ui.add<eng::UIRoot>();
    eng::Node& effects = ui.add_child("EffectParent");
    eng::Node& countdown = ui.add_child("label_remainTime");
    countdown.set_local_position({0, 1150, 0});
    auto& label = countdown.add<eng::Label>();
    label.set_font_size(140);
    label.set_depth(60);
    keep_below_top(countdown);
    // Starts hidden, but the chase manager gets its label below and can still reach it.
    countdown.set_active(false);
    add_play_controls(ui);

    eng::Node& touch = w.create("0_TouchEffectManager");
    auto& t = touch.add<TouchEffect_manager>();
    t.target_uiroot = &root;
    t.prefab_click_effect = fx.click;
    for (eng::Node* h : fx.hits) t.prefab_hit_effects.emplace_back(h);
    t.ui_parent_obj = &effects;
    t.audio_crunsh = clip("crunch");
    t.audio_touch = clip("touch");
    touch.add<eng::AudioSource>();

    eng::Node& manager = w.create("SceneManager");
    auto& m = manager.add<SceneManager_game1>();
    // m is still used after this second component joins the node, so adding one must not move
    // those already there.
    manager.add<HeightMap_for_flyingObj>();
    m.up_points = &up;
    m.down_points = &down;
    m.left_points = &left;
    m.right_points = &right;
    m.center_points = &center;
    m.bg_ground = &ground;
    m.label_remainTime_forRandom = &label;

    auto& session = add_session_end(w, ui);
    session.catch_log = &catch_log;
    session.chase = &m;
    session.touch = &t;
}

}  // namespace

void register_play_scene(eng::World& world) {
    const Effects fx = make_effects(world);
    // The capture copies the struct of pointers, since fx is gone once this function returns. The
    // templates themselves must outlive each later build.
    auto builder = [fx](eng::World& w) { build(w, fx); };
    world.register_scene("GamePlay_ios", builder);
    world.register_scene("GamePlay", builder);
}

}  // namespace content
