#pragma once
// What every renderer reads off a drawn item the same way: its material's colour, sheen and
// texture repeat, whether it takes light, the sums that keep a scaled mesh's normals true, and
// the light of a mesh's vertex, so that a picture is lit alike whichever renderer draws it.
#include <string>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/projection.h"
#include "engine/render/shading.h"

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

// The unit normal of an open mesh (plane, quad) placed by `rotation` and `scale` at `position`,
// turned towards the eye; zero where the eye sees it edge on.
inline Vec3 normal_towards_eye(const Projection& proj, Mesh mesh, const Quat& rotation, Vec3 scale, Vec3 position) {
    const Vec3 n0 = unit_or(glm::mat3_cast(rotation) * (open_mesh_normal(mesh) * inverse_scale(scale)), Vec3(0.0f));
    const float facing = proj.orthographic ? glm::dot(n0, -proj.forward) : glm::dot(n0, proj.eye - position);
    if (facing == 0.0f) return Vec3(0.0f);
    return facing < 0.0f ? -n0 : n0;
}

// `n` is the vertex's unit normal in the world; a mesh open on both sides is lit on the face the
// eye sees. Without `needs_eye` (a closed mesh with no sheen) the eye's place changes nothing.
inline Color light_vertex(const Surface& surface, const Projection& proj, Vec3 world_position, Vec3 n, bool two_sided,
                          bool needs_eye) {
    Vec3 to_eye(0.0f, 1.0f, 0.0f);
    if (needs_eye) {
        to_eye = proj.orthographic ? -proj.forward : unit_or(proj.eye - world_position, -proj.forward);
        if (two_sided && glm::dot(n, to_eye) < 0.0f) n = -n;
    }
    return shade(surface, n, to_eye);
}

}  // namespace eng::surface_reading
