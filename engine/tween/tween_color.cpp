/*
 * Writes a tweened colour, alpha included, to the node; with neither target present, nothing
 * happens.
 */
#include "engine/tween/tween_color.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace eng {

void TweenColor::set_value(Vec4 c) {
    if (auto* w = node().get<Widget>())
        w->set_color(c);
    else if (auto* r = node().get<MeshRenderer>())
        r->shared_material()->set_color("_Color", c);
}

}  // namespace eng
