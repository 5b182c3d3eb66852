/*
 * Applies one tweened alpha to the node, and does nothing when it has none of the three targets.
 */
#include "engine/tween/tween_alpha.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace eng {

void TweenAlpha::set_value(float a) {
    if (auto* w = node().get<Widget>()) {
        w->set_alpha(a);
    } else if (auto* p = node().get<Panel>()) {
        p->set_alpha(a);
    } else if (auto* r = node().get<MeshRenderer>()) {
        // Read first so that red, green and blue are kept.
        Vec4 c = r->shared_material()->color("_Color");
        c.a = a;
        r->shared_material()->set_color("_Color", c);
    }
}

}  // namespace eng
