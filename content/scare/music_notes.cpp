#include "content/scare/music_notes.h"

#include "content/common/build.h"
#include "engine/core/world.h"
#include "game/play_ui/MusicIconEffect_maker.h"

namespace content {

void make_music_notes(eng::World& w) {
    // Notes rise in front of the walk, from a little above the objects' heads at their far end.
    eng::Node& layer = w.create("MusicIcons");
    layer.set_local_position({0.0f, 6.0f, 10.0f});

    eng::Node& note = layer.add_child("music_note");
    part(note, "note_head", eng::Mesh::sphere, {0, 0, 0}, {0.42f, 0.32f, 0.2f}, rgb(255, 215, 70), {0, 0, 20});
    part(note, "note_stem", eng::Mesh::box, {0.19f, 0.42f, 0}, {0.06f, 0.8f, 0.06f}, rgb(255, 215, 70));
    part(note, "note_flag", eng::Mesh::box, {0.32f, 0.72f, 0}, {0.26f, 0.1f, 0.06f}, rgb(255, 215, 70), {0, 0, -35});

    w.create("MusicIconEffect").add<MusicIconEffect_maker>().musicIcon_prefab = &note;
}

}  // namespace content
