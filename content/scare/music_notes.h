#pragma once
// The music-note effect of the scare scene: the note template, the component that copies it, and
// the layer that keeps the notes at the depth of the scare object they rise from.
#include <string_view>

#include "engine/core/node.h"

namespace eng {
class World;
}

namespace content {

// Follows the scare object in play in depth only: the notes rise from the object's own distance,
// so they stay beside its head as it walks up to the viewer and back.
class NoteLayer : public eng::Behaviour<NoteLayer> {
public:
    static constexpr std::string_view kType = "NoteLayer";
    void update() override;
};

// `colour` suits the backdrop; the notes start at world height `head_y`, just over the figures.
void make_music_notes(eng::World& world, eng::Vec4 colour, float head_y);

}  // namespace content
