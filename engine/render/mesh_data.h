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
// The detail level for a mesh whose radius on screen is `pixels`.
int mesh_detail(float pixels);

// How far the mesh reaches from its centre along the unit vector n, in world units, placed by
// `linear` (rotation times scale).
float mesh_reach(const MeshData& mesh, Mesh kind, const glm::mat3& linear, Vec3 n);
// The facing of an open mesh (plane, quad) in its own space.
inline Vec3 open_mesh_normal(Mesh m) { return m == Mesh::plane ? Vec3(0, 1, 0) : Vec3(0, 0, -1); }

}  // namespace eng
