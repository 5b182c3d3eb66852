#pragma once
// The scene's light: a fixed sun from the upper left of a top-down view, plus ambient light,
// so shapes read as 3D; metallic surfaces darken and catch a broad sheen.
#include "engine/core/math.h"
#include "engine/render/color.h"

namespace eng {

struct Surface {
    Vec3 color{1.0f};
    float alpha = 1.0f;
    float metallic = 0.0f;
    bool lit = true;
};

// `normal` and `to_eye` are unit vectors; to_eye points from the surface towards the camera.
Color shade(const Surface& s, Vec3 normal, Vec3 to_eye);

}  // namespace eng
