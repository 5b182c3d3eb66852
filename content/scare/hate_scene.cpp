#include "content/scare/hate_scene.h"

#include <algorithm>

#include "content/common/build.h"
#include "content/common/record_gaps.h"
#include "content/play_ui/play_controls.h"
#include "content/play_ui/session_end.h"
#include "content/scare/music_notes.h"
#include "content/scare/scare_records.h"
#include "content/scare/scare_sets.h"
#include "content/scare/sinking_figure.h"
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

using eng::Vec3;

// The tallest of the chosen set's figures, so its notes start over every head.
float tallest(const std::vector<eng::Node*>& looks) {
    float h = 0.0f;
    for (eng::Node* look : looks)
        if (auto* figure = look->get<SinkingFigure>()) h = std::max(h, figure->height);
    return h;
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

    // The scene is loaded for the scare set the menu chose; a mode no record has plays in the yard.
    const ScareSetRecord* chosen = scare_set_record(Statics::hate_MODE);
    const ScareSetting& setting = chosen ? *chosen->setting : kMoonlitYard;
    setting.build(w);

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

    float head_y = 0.0f;
    for (std::size_t i = 0; i < by_mode.size(); ++i)
        if (by_mode[i] == chosen) head_y = tallest(looks[i]);
    make_music_notes(w, setting.note, kFloorY + head_y + 0.4f);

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
