#pragma once
// The limbs, hinges and eyes the scare figures are built from.
#include <string>
#include <vector>

#include "content/chase/creature_motion.h"
#include "engine/core/node.h"
#include "engine/render/mesh_renderer.h"

namespace content {

// A part drawn in its own colour whatever the light.
eng::Node& glowing(eng::Node& parent, const std::string& name, eng::Mesh mesh, eng::Vec3 at, eng::Vec3 size,
                   eng::Vec4 colour);

// The turn that points a part's z axis from a to b.
eng::Vec3 aim(eng::Vec3 a, eng::Vec3 b);

// A flat limb from a to b: a box whose length runs along the segment.
eng::Node& limb(eng::Node& parent, const std::string& name, eng::Vec3 a, eng::Vec3 b, float thick, eng::Vec4 colour);

// A rounded limb from a to b: a cylinder along the segment with a ball at each end, so joints
// read as elbows and knees rather than the corners of boxes.
eng::Node& round_limb(eng::Node& parent, const std::string& name, eng::Vec3 a, eng::Vec3 b, float thick,
                      eng::Vec4 colour, float end_thick = 0.0f);

// A joint a walk swings: its limb hangs from it.
eng::Node& hinge(eng::Node& parent, const std::string& name, eng::Vec3 at);

// Swings the named hinges in time with the figure's walk: `stride` world units a cycle.
CreatureMotion& walk(eng::Node& figure, float stride, std::vector<CreatureMotion::Swing> swings);

// An eye that glows in the dark: a shadowed socket, a bright iris and a pupil.
void glowing_eye(eng::Node& head, eng::Vec3 at, float size, eng::Vec4 iris, bool slit = false);

}  // namespace content
