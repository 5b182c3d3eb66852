#include "content/scare/hate_scene.h"

#include <algorithm>

#include "content/common/build.h"
#include "content/common/record_gaps.h"
#include "content/play_ui/play_controls.h"
#include "content/play_ui/session_end.h"
#include "content/scare/music_notes.h"
#include "content/scare/scare_records.h"
#include "content/scare/scare_sets.h"
#include "engine/audio/audio.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "game/catch_log/CatchLog_recorder.h"
#include "game/play_ui/MusicIconEffect_maker.h"
#include "game/scare/SceneManager_HATE.h"
#include "game/session/Play_session.h"

namespace content {

namespace {

using eng::Mesh;
using eng::Vec3;

void build_yard(eng::World& w) {
    eng::Node& yard = w.create("Yard");
    part(yard, "floor", Mesh::plane, {0, kFloorY, 20}, {2.4f, 1, 4.6f}, rgb(52, 60, 48));
    part(yard, "sky", Mesh::quad, {0, 8, 44}, {60, 34, 1}, rgb(30, 34, 70));
    part(yard, "moon", Mesh::sphere, {6, 13, 42}, Vec3(3.0f), rgb(245, 240, 210));
    for (int i = 0; i < 9; ++i)
        part(yard, "fence", Mesh::box, {-12.0f + i * 3.0f, kFloorY + 1.0f, 36}, {0.3f, 2.0f, 0.3f}, rgb(90, 70, 55));
    part(yard, "rail", Mesh::box, {0, kFloorY + 1.4f, 36}, {26, 0.2f, 0.2f}, rgb(90, 70, 55));
}

void build(eng::World& w) {
    // First in the scene: when it goes, its scare object is still there to be counted.
    auto& catch_log = w.create("CatchLog").add<CatchLog_recorder>();
    catch_log.kind = CatchLog_kind::scare;
    eng::Node& cam = w.create("MainCamera");
    cam.set_tag("MainCamera");
    cam.set_local_position({0, 2.5f, -8});
    cam.set_local_euler({8, 0, 0});
    auto& lens = cam.add<eng::Camera>();
    lens.set_field_of_view(60.0f);
    lens.set_background({0.08f, 0.09f, 0.18f});
    cam.add<eng::AudioListener>();

    build_yard(w);

    eng::Node& stage = w.create("HateStage");
    catch_log.watched = &stage;
    stage.set_local_scale(Vec3(1.0f / MusicIconEffect_maker::kStageUnitsPerWorldUnit));
    // The looks go on the stage in the order of their modes, whatever the menu's order.
    std::vector<const ScareSetRecord*> by_mode;
    for (const ScareSetRecord& r : scare_set_records()) by_mode.push_back(&r);
    // The page's C++ library has no ranges algorithms.
    std::stable_sort(by_mode.begin(), by_mode.end(),
                     [](const ScareSetRecord* a, const ScareSetRecord* b) { return a->mode < b->mode; });
    std::vector<std::vector<eng::Node*>> looks;
    for (const ScareSetRecord* r : by_mode) looks.push_back(r->looks(stage, r->sound));

    make_music_notes(w);

    auto& m = w.create("SceneManager").add<SceneManager_HATE>();
    for (std::size_t i = 0; i < by_mode.size(); ++i)
        m.*(by_mode[i]->slot) = SceneManager_HATE::ObjSet(looks[i].begin(), looks[i].end());

    eng::Node& ui = w.create("UIRoot");
    ui.add<eng::UIRoot>();
    add_play_controls(ui);

    auto& session = add_session_end(w, ui);
    session.catch_log = &catch_log;
    session.scare = &m;
}

}  // namespace

void register_hate_scene(eng::World& world) {
    refuse_gaps(scare_set_records(), scare_set_gaps);
    world.register_scene("HatePlay", build);
}

}  // namespace content
