/*
 * Builds colours with channels from 0 to 1 and primitive nodes, each with a fresh material so that
 * recolouring one part leaves the others alone.
 */
#include "content/common/build.h"

namespace content {

eng::Vec4 rgb(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Nothing is clamped: a channel of 0.8 at k = 1.5 comes out as 1.2.
eng::Vec4 shade(eng::Vec4 colour, float k) { return {colour.r * k, colour.g * k, colour.b * k, colour.a}; }

eng::Vec4 mix(eng::Vec4 a, eng::Vec4 b, float t) { return a + (b - a) * t; }

eng::Node& part(eng::Node& parent, std::string name, eng::Mesh mesh, eng::Vec3 position, eng::Vec3 scale,
                eng::Vec4 color, eng::Vec3 euler) {
    eng::Node& n = parent.add_child(std::move(name));
    n.set_local_position(position);
    n.set_local_scale(scale);
    n.set_local_euler(euler);
    auto& r = n.add<eng::MeshRenderer>();
    r.set_mesh(mesh);
    r.set_shared_material(std::make_shared<eng::Material>());
    r.shared_material()->set_color("_Color", color);
    return n;
}

// Changes the part's material in place, so the node must already have a renderer and a material,
// as part() gives it.
eng::Node& unlit(eng::Node& part) {
    part.get<eng::MeshRenderer>()->shared_material()->set_shader(eng::find_shader("Unlit"));
    return part;
}

}  // namespace content
