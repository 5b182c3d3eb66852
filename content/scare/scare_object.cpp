#include "content/scare/scare_object.h"

#include "content/scare/scare_sets.h"
#include "content/scare/sinking_figure.h"
#include "content/sound/clips.h"
#include "engine/audio/audio.h"
#include "engine/audio/screen_pan.h"
#include "engine/physics/collider.h"
#include "engine/ui/button_message.h"
#include "game/play_ui/MusicIconEffect_maker.h"
#include "game/scare/One_hateObj_manager.h"

namespace content {

eng::Vec3 on_stage(eng::Vec3 world) { return world * MusicIconEffect_maker::kStageUnitsPerWorldUnit; }

eng::Node& scare_object(eng::Node& stage, const ScareLook& look) {
    eng::Node& root = stage.add_child(look.name);
    root.set_active(false);
    root.set_tag("hater_obj");
    root.set_local_position(on_stage(look.path.ready));

    auto& sound = root.add<eng::AudioSource>();
    sound.clip = clip(look.sound);
    sound.loop = true;
    sound.play_on_awake = true;
    root.add<eng::ScreenPan>();

    // Undoes the stage's scale, so that bodies and tap targets are sized in world units.
    eng::Node& body = root.add_child("body");
    body.set_local_scale(eng::Vec3(MusicIconEffect_maker::kStageUnitsPerWorldUnit));

    auto& manager = root.add<One_hateObj_manager>();
    manager.speed = look.speed;
    manager.ready_pos = on_stage(look.path.ready);
    manager.start_pos = on_stage(look.path.start);
    manager.return_pos = on_stage(look.path.turn);
    manager.rootObj = &body;

    // One name for every set's tap target: only the scare object in play is active, so the
    // name is unique among the nodes a script can press.
    eng::Node& tap = body.add_child("btn_tap_scare");
    auto& collider = tap.add<eng::Collider>();
    collider.size = look.tap_size;
    collider.center = {0.0f, look.tap_size.y * 0.5f, 0.0f};
    auto& button = tap.add<eng::ButtonMessage>();
    button.target = &root;
    button.function_name = "IEnum_onClick_thisObj";

    eng::Node& figure = body.add_child("figure");
    auto& sinking = root.add<SinkingFigure>();
    sinking.figure = &figure;
    sinking.floor_y = kFloorY;
    sinking.height = look.tap_size.y;
    return figure;
}

}  // namespace content
