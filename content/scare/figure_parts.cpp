#include "content/scare/figure_parts.h"

#include <algorithm>
#include <cmath>

#include "content/common/build.h"

namespace content {

using eng::Mesh;
using eng::Vec3;
using eng::Vec4;

eng::Node& glowing(eng::Node& parent, const std::string& name, Mesh mesh, Vec3 at, Vec3 size, Vec4 colour) {
    return unlit(part(parent, name, mesh, at, size, colour));
}

Vec3 aim(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    const float len = std::max(glm::length(d), 1e-4f);
    return {glm::degrees(-std::asin(std::clamp(d.y / len, -1.0f, 1.0f))), glm::degrees(std::atan2(d.x, d.z)), 0};
}

eng::Node& limb(eng::Node& parent, const std::string& name, Vec3 a, Vec3 b, float thick, Vec4 colour) {
    return part(parent, name, Mesh::box, (a + b) * 0.5f, {thick, thick, glm::length(b - a)}, colour, aim(a, b));
}

eng::Node& round_limb(eng::Node& parent, const std::string& name, Vec3 a, Vec3 b, float thick, Vec4 colour,
                      float end_thick) {
    const float len = glm::length(b - a);
    eng::Node& n = parent.add_child(name);
    n.set_local_position((a + b) * 0.5f);
    n.set_local_euler(aim(a, b));
    part(n, "shaft", Mesh::cylinder, {0, 0, 0}, {thick, len, thick}, colour, {90, 0, 0});
    part(n, "joint", Mesh::sphere, {0, 0, -len * 0.5f}, Vec3(thick * 1.05f), colour);
    const float end = end_thick > 0.0f ? end_thick : thick;
    part(n, "joint", Mesh::sphere, {0, 0, len * 0.5f}, Vec3(end * 1.05f), colour);
    return n;
}

eng::Node& hinge(eng::Node& parent, const std::string& name, Vec3 at) {
    eng::Node& j = parent.add_child(name);
    j.set_local_position(at);
    return j;
}

CreatureMotion& walk(eng::Node& figure, float stride, std::vector<CreatureMotion::Swing> swings) {
    auto& motion = figure.add<CreatureMotion>();
    motion.stride = stride;
    motion.swings = std::move(swings);
    return motion;
}

void glowing_eye(eng::Node& head, Vec3 at, float size, Vec4 iris, bool slit) {
    part(head, "socket", Mesh::sphere, at + Vec3(0, 0, size * 0.3f), {size * 1.4f, size * 1.4f, size * 0.5f},
         rgb(30, 26, 30));
    glowing(head, "eye", Mesh::sphere, at, {size, size * (slit ? 0.8f : 1.0f), size * 0.6f}, iris);
    const Vec3 pupil =
        slit ? Vec3(size * 0.22f, size * 0.8f, size * 0.2f) : Vec3(size * 0.4f, size * 0.4f, size * 0.2f);
    glowing(head, "pupil", Mesh::sphere, at + Vec3(0, 0, -size * 0.3f), pupil, rgb(10, 10, 12));
}

}  // namespace content
