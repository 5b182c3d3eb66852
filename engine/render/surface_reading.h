#pragma once
// What every renderer reads off a drawn item the same way: its material's colour, sheen and
// texture repeat, whether it takes light, and the sums that keep a scaled mesh's normals true.
#include <string>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace eng::surface_reading {

inline const std::string kColor = "_Color";
inline const std::string kMetallic = "_Metallic";
// World units over which a ground's texture repeats once.
inline const std::string kTiling = "_Tiling";

inline bool is_unlit(const Material& m) { return m.shader() && m.shader()->name == "Unlit"; }

// A zero scale flattens the mesh; its normals then keep only the other axes.
inline Vec3 inverse_scale(Vec3 s) {
    return {s.x != 0.0f ? 1.0f / s.x : 0.0f, s.y != 0.0f ? 1.0f / s.y : 0.0f, s.z != 0.0f ? 1.0f / s.z : 0.0f};
}

inline Vec3 unit_or(Vec3 v, Vec3 fallback) {
    const float len = glm::length(v);
    return len > 0.0f ? v / len : fallback;
}

}  // namespace eng::surface_reading
