/*
 * Recomputes the block's position and scale each frame from the layout captured in start(), not
 * from the last result, so repeated updates cannot drift.
 */
#include "game/screen/Banner_clearance.h"

#include <algorithm>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"

void Banner_clearance::start() {
    authored_pos_ = node().local_position();
    authored_scale_ = node().local_scale();
}

void Banner_clearance::update() {
    eng::Node& n = node();
    const eng::UIRoot* root = n.parent() ? n.parent()->get<eng::UIRoot>() : nullptr;
    const eng::Platform& p = world().platform();
    if (!root || !p.ads) return;
    const float strip = static_cast<float>(p.ads->shown_banner_height(p.screen)) / root->pixels_per_unit_y();
    const float top = 0.5f * static_cast<float>(root->active_height());
    const float bottom = strip - top;
    const float half = 0.5f * content_height + margin;
    float scale = 1.0f;
    float y = authored_pos_.y;
    // With an active height of 1920 and a strip of 160, top is 960 and bottom -800. A block with
    // half 240 authored at y -700 would reach -940, so it moves to -560, unscaled.
    if (strip > 0.0f && authored_pos_.y - half < bottom) {
        scale = std::min(1.0f, (top - bottom) / (2.0f * half));
        y = scale < 1.0f ? 0.5f * (top + bottom) : bottom + half;
    }
    const eng::Vec3 pos{authored_pos_.x, y, authored_pos_.z};
    const eng::Vec3 size{authored_scale_.x * scale, authored_scale_.y * scale, authored_scale_.z};
    if (n.local_position() != pos) n.set_local_position(pos);
    if (n.local_scale() != size) n.set_local_scale(size);
}
