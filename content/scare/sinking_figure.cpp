#include "content/scare/sinking_figure.h"

#include <algorithm>

namespace content {

void SinkingFigure::awake() {
    if (eng::Node* f = figure.get()) rest_scale_ = f->local_scale();
}

void SinkingFigure::update() {
    eng::Node* f = figure.get();
    if (!f) return;
    const float depth = floor_y - node().position().y;
    // Shrinking while sinking takes the top down twice as fast, so it is under at half the depth.
    const float size = depth > 0.0f ? std::clamp(1.0f - depth / height, 0.0f, 1.0f) : 1.0f;
    const bool shown = depth < 0.5f * height;
    if (f->active_self() != shown) f->set_active(shown);
    f->set_local_scale(rest_scale_ * std::max(size, 0.01f));
}

}  // namespace content
