/*
 * Builds the vertex and triangle lists of the primitive meshes and answers questions about their
 * size. Each builder appends vertices through add, which hands back their indices, and joins them
 * through tri or quad, which settle the winding from an outward direction, so corners need no
 * separate order for opposite sides. with_radius then measures the finished list. The first call
 * of mesh_data builds every mesh at every level and keeps them for later calls. mesh_detail turns
 * a size on screen into a level, and mesh_reach works from the stored extents, or for a sphere
 * from its exact radius.
 */
#include "engine/render/mesh_data.h"

#include <cmath>

namespace eng {

namespace {

// Modest tessellation: round enough from above at creature size; coarser levels for small ones.
constexpr int kSegments[kMeshDetails] = {16, 10, 6};
constexpr int kRings[kMeshDetails] = {10, 6, 4};
constexpr int kPlaneCells = 10;
constexpr float kPi = 3.14159265358979f;
// Sizes on screen, in pixels of radius, below which round meshes use coarser detail.
constexpr float kDetailPixels[kMeshDetails - 1] = {40.0f, 12.0f};

using Index = std::uint16_t;

// Indices are 16 bits, so past 65536 vertices the cast would wrap; the largest mesh here, the
// finest sphere, has 11 rows of 17, or 187.
Index add(MeshData& m, Vec3 p, Vec3 n) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    return static_cast<Index>(m.positions.size() - 1);
}

// Appends a triangle, turning it so that its winding faces along `outward`.
void tri(MeshData& m, Index a, Index b, Index c, Vec3 outward) {
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // In the left-handed world a face whose cross product points at the viewer turns clockwise
    // on a y-down screen.
    if (glm::dot(n, outward) > 0.0f)
        m.triangles.push_back({a, b, c});
    else
        m.triangles.push_back({a, c, b});
}

// The corners must go round the edge, in either direction, since the cut runs from a to c; a
// crossed order would give overlapping triangles.
void quad(MeshData& m, Index a, Index b, Index c, Index d, Vec3 outward) {
    tri(m, a, b, c, outward);
    tri(m, a, c, d, outward);
}

MeshData box() {
    MeshData m;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // Each face gets four corners of its own, 24 in all, because faces sharing a vertex
            // would have to share its normal too.
            Vec3 n(0.0f);
            n[axis] = side;
            // The two axes across the face: for axis 1 (y) they are 2 (z) and 0 (x).
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Index corner[4];
            const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 4; ++i) {
                Vec3 p = n * 0.5f;
                p[u] = us[i];
                p[v] = vs[i];
                corner[i] = add(m, p, n);
            }
            quad(m, corner[0], corner[1], corner[2], corner[3], n);
        }
    return m;
}

MeshData sphere(int detail) {
    MeshData m;
    const int rings = kRings[detail], segments = kSegments[detail];
    for (int r = 0; r <= rings; ++r) {
        const float lat = kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Runs up to and including segments, so the last column repeats the first and the cells
        // below need no wrap-around.
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
            add(m, n * 0.5f, n);
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto i = [&](int rr, int ss) { return static_cast<Index>(rr * row + ss); };
            // The normals of two opposite corners add up to a direction out through the cell, even
            // beside a pole.
            const Vec3 out = m.normals[i(r, s)] + m.normals[i(r + 1, s + 1)];
            // At r = 0 both upper corners lie on the pole and this triangle would have no area;
            // the next line skips its twin at the other pole. The finest sphere thus has 16 * (2 *
            // 10 - 2) = 288 triangles.
            if (r > 0) tri(m, i(r, s), i(r + 1, s), i(r, s + 1), out);
            if (r < rings - 1) tri(m, i(r, s + 1), i(r + 1, s), i(r + 1, s + 1), out);
        }
    return m;
}

MeshData cylinder(int detail) {
    MeshData m;
    const int segments = kSegments[detail];
    const Index top = add(m, {0, 0.5f, 0}, {0, 1, 0});
    const Index bottom = add(m, {0, -0.5f, 0}, {0, -1, 0});
    for (int s = 0; s < segments; ++s) {
        const auto at = [segments](int k) {
            // The modulo brings the end of the last segment back to exactly angle zero, so the
            // ring closes without a gap.
            const float a = 2.0f * kPi * static_cast<float>(k % segments) / static_cast<float>(segments);
            return Vec3(std::cos(a), 0.0f, std::sin(a));
        };
        const Vec3 d0 = at(s), d1 = at(s + 1);
        const Index t0 = add(m, d0 * 0.5f + Vec3(0, 0.5f, 0), {0, 1, 0});
        const Index t1 = add(m, d1 * 0.5f + Vec3(0, 0.5f, 0), {0, 1, 0});
        const Index b0 = add(m, d0 * 0.5f - Vec3(0, 0.5f, 0), {0, -1, 0});
        const Index b1 = add(m, d1 * 0.5f - Vec3(0, 0.5f, 0), {0, -1, 0});
        tri(m, top, t0, t1, {0, 1, 0});
        tri(m, bottom, b0, b1, {0, -1, 0});
        // The rim points are added again with sideways normals, so the side shades round while the
        // caps stay flat.
        const Index s0 = add(m, d0 * 0.5f + Vec3(0, 0.5f, 0), d0), s1 = add(m, d1 * 0.5f + Vec3(0, 0.5f, 0), d1);
        const Index s2 = add(m, d1 * 0.5f - Vec3(0, 0.5f, 0), d1), s3 = add(m, d0 * 0.5f - Vec3(0, 0.5f, 0), d0);
        quad(m, s0, s1, s2, s3, d0 + d1);
    }
    return m;
}

// A grid rather than two triangles, so that lighting which varies over it (a sheen) shows.
MeshData plane() {
    MeshData m;
    m.closed = false;
    const int row = kPlaneCells + 1;
    for (int z = 0; z <= kPlaneCells; ++z)
        for (int x = 0; x <= kPlaneCells; ++x)
            add(m,
                {-5.0f + 10.0f * static_cast<float>(x) / kPlaneCells, 0.0f,
                 -5.0f + 10.0f * static_cast<float>(z) / kPlaneCells},
                {0, 1, 0});
    for (int z = 0; z < kPlaneCells; ++z)
        for (int x = 0; x < kPlaneCells; ++x) {
            const auto i = [&](int zz, int xx) { return static_cast<Index>(zz * row + xx); };
            quad(m, i(z, x), i(z, x + 1), i(z + 1, x + 1), i(z + 1, x), {0, 1, 0});
        }
    return m;
}

MeshData flat_quad() {
    MeshData m;
    m.closed = false;
    const Vec3 n(0, 0, -1);
    // C++ leaves the order of these add calls open, so vertex numbers may differ, but each index
    // still names its own corner.
    quad(m, add(m, {-0.5f, -0.5f, 0}, n), add(m, {0.5f, -0.5f, 0}, n), add(m, {0.5f, 0.5f, 0}, n),
         add(m, {-0.5f, 0.5f, 0}, n), n);
    return m;
}

MeshData with_radius(MeshData m) {
    // Starting at the origin adds nothing to the extents, as every mesh here surrounds or touches
    // it. The unit box gives 0.5 along each axis and a radius of about 0.866.
    Vec3 lo(0.0f), hi(0.0f);
    for (const Vec3& p : m.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    m.half_extent = 0.5f * (hi - lo);
    m.radius = glm::length(m.half_extent);
    return m;
}

}  // namespace

const MeshData& mesh_data(Mesh mesh, int detail) {
    static const MeshData kFlat[] = {with_radius(plane()), with_radius(box()), with_radius(flat_quad())};
    static const MeshData kSpheres[] = {with_radius(sphere(0)), with_radius(sphere(1)), with_radius(sphere(2))};
    static const MeshData kCylinders[] = {with_radius(cylinder(0)), with_radius(cylinder(1)), with_radius(cylinder(2))};
    // Out-of-range levels are clamped: -1 reads level 0 and 7 reads level 2.
    const int d = detail < 0 ? 0 : (detail >= kMeshDetails ? kMeshDetails - 1 : detail);
    switch (mesh) {
        case Mesh::plane: return kFlat[0];
        case Mesh::box: return kFlat[1];
        case Mesh::quad: return kFlat[2];
        case Mesh::sphere: return kSpheres[d];
        case Mesh::cylinder: return kCylinders[d];
    }
    return kFlat[1];
}

int mesh_detail(float pixels) {
    // 20 pixels is below 40 but not below 12, which gives level 1; exactly 40 stays at level 0.
    int d = 0;
    while (d < kMeshDetails - 1 && pixels < kDetailPixels[d]) ++d;
    return d;
}

float mesh_reach(const MeshData& mesh, Mesh kind, const glm::mat3& linear, Vec3 n) {
    // A placed sphere is an ellipsoid, and this is its exact reach: scaled by 2 along x, it
    // reaches 0.5 * 2 = 1 that way.
    if (kind == Mesh::sphere) return 0.5f * glm::length(glm::transpose(linear) * n);
    // The columns of linear are the mesh's axes in the world, and the absolute values pick the
    // farthest corner of its box. A unit box turned 45 degrees about y reaches 2 * 0.707 * 0.5 =
    // 0.707 along x. A cylinder gets the reach of its box, which can exceed its own.
    return std::abs(glm::dot(linear[0], n)) * mesh.half_extent.x +
           std::abs(glm::dot(linear[1], n)) * mesh.half_extent.y +
           std::abs(glm::dot(linear[2], n)) * mesh.half_extent.z;
}

}  // namespace eng
