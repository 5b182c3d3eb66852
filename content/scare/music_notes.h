#pragma once
// The music-note effect of the scare scene: the note template and the component that copies it.
namespace eng {
class World;
}

namespace content {

void make_music_notes(eng::World& world);

}  // namespace content
