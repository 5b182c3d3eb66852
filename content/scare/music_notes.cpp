#include "content/scare/music_notes.h"

#include "content/common/build.h"
#include "engine/core/world.h"
#include "game/play_ui/MusicIconEffect_maker.h"

namespace content {

namespace {

// The effect puts its template this far under the layer.
constexpr float kTemplateDrop = 4.0f;

}  // namespace

void NoteLayer::update() {
    eng::Node* object = world().find_with_tag("hater_obj");
    if (!object) return;
    const eng::Vec3 at = node().position();
    node().set_position({at.x, at.y, object->position().z});
}

void make_music_notes(eng::World& w, eng::Vec4 colour, float head_y) {
    eng::Node& layer = w.create("MusicIcons");
    layer.set_local_position({0.0f, head_y + kTemplateDrop, 10.0f});
    layer.add<NoteLayer>();

    // A pair of quavers under one beam: drawn flat, in the backdrop's own light.
    eng::Node& note = layer.add_child("music_note");
    note.set_local_scale(eng::Vec3(0.75f));
    for (float x : {0.0f, 0.62f}) {
        unlit(part(note, "note_head", eng::Mesh::sphere, {x, 0, 0}, {0.36f, 0.26f, 0.02f}, colour, {0, 0, 22}));
        unlit(part(note, "note_stem", eng::Mesh::box, {x + 0.15f, 0.42f, 0}, {0.06f, 0.84f, 0.02f}, colour));
    }
    unlit(part(note, "note_beam", eng::Mesh::box, {0.46f, 0.82f, 0}, {0.7f, 0.13f, 0.02f}, colour, {0, 0, 6}));

    w.create("MusicIconEffect").add<MusicIconEffect_maker>().musicIcon_prefab = &note;
}

}  // namespace content
