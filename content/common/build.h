#pragma once
// Small helpers that scene and template builders share.
#include <string>

#include "engine/core/node.h"
#include "engine/render/mesh_renderer.h"

namespace content {

eng::Vec4 rgb(int r, int g, int b, int a = 255);
// The colour `k` times as bright, and as opaque as it was: a darker fold, a lighter tip.
eng::Vec4 shade(eng::Vec4 colour, float k);
// From `a` at 0 to `b` at 1.
eng::Vec4 mix(eng::Vec4 a, eng::Vec4 b, float t);

// A child drawn as a primitive with its own material of one colour.
eng::Node& part(eng::Node& parent, std::string name, eng::Mesh mesh, eng::Vec3 position, eng::Vec3 scale,
                eng::Vec4 color, eng::Vec3 euler = eng::Vec3(0.0f));
// The part drawn in its own colour whatever the light: a glow, a sky, a lamp's shade.
eng::Node& unlit(eng::Node& part);

}  // namespace content
