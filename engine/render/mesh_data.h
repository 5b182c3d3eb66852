#pragma once
// Vertex and triangle lists of the primitive meshes, built once and shared by every frame.
// Triangles wind so that, seen from outside, they turn clockwise on screen.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"

namespace eng {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::array<std::uint16_t, 3>> triangles;
    // Closed meshes show only their outside; open ones (plane, quad) show both faces.
    bool closed = true;
    // Half the size of the mesh's bounding box along each axis, and half its diagonal.
    Vec3 half_extent{0.0f};
    float radius = 0.0f;
};

// Round meshes come in levels of detail, 0 the finest; a small picture needs few triangles.
inline constexpr int kMeshDetails = 3;
const MeshData& mesh_data(Mesh mesh, int detail = 0);

}  // namespace eng
