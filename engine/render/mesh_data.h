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
    // Half the diagonal of the mesh's bounding box, in mesh units.
    float radius = 0.0f;
};

const MeshData& mesh_data(Mesh mesh);

}  // namespace eng
