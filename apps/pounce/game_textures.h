#pragma once
#include "engine/render/frame_renderer.h"

namespace pounce {

// The catch log's live pictures first, then the pictures drawn for the content.
eng::FrameRenderer::TextureLookup game_textures();

}  // namespace pounce
