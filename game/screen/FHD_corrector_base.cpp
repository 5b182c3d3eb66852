/*
 * Captures the authored layout at start, then steps the node from its current x and y toward the
 * targets. Each pass builds on the previous one, so the number of passes matters. A change of
 * screen size therefore restores the authored values before correcting again.
 */
#include "game/screen/FHD_corrector_base.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/core/SceneObj_manager.h"

namespace {

// The reference screen's aspect lies this far above 4:3, in single precision.
constexpr float kReferenceSpan = 0.832f;

// The difference in single precision, the step in double, the result stored as single.
float toward(float current, float target, double t) { return static_cast<float>(current + t * (target - current)); }

}  // namespace

void FHD_corrector_base::start() {
    corrected_for_ = world().platform().screen;
    authored_pos_ = node().local_position();
    authored_scale_ = node().local_scale();
    twice_ = is_update;
    start_routine(IEnum_correct());
}

void FHD_corrector_base::update() {
    const eng::Screen& screen = world().platform().screen;
    if (screen.width == corrected_for_.width && screen.height == corrected_for_.height) return;
    corrected_for_ = screen;
    correct_for_screen();
}

void FHD_corrector_base::correct_for_screen() {
    eng::Node& n = node();
    // Only x and y go back; z keeps its current value. Without this reset the new correction would
    // stack on the old one.
    if (is_using_scale) n.set_local_scale({authored_scale_.x, authored_scale_.y, n.local_scale().z});
    if (is_using_pos) n.set_local_position({authored_pos_.x, authored_pos_.y, n.local_position().z});
    operate_correction();
    if (twice_) operate_correction();
}

void FHD_corrector_base::operate_correction() {
    const double a = aspect(world().platform().screen);
    if (!(a > threshold())) return;
    // For an aspect of 1.7778, t is about 0.534: an x of 0 with target 100 becomes 53.4, and 78.3
    // after a second pass.
    const double t = static_cast<float>(a - threshold()) / static_cast<double>(kReferenceSpan);
    eng::Node& n = node();
    SceneObj_manager ugm(world());
    if (is_using_scale) {
        ugm.set_localScale_x(n, toward(n.local_scale().x, fhd_scale.x, t));
        ugm.set_localScale_y(n, toward(n.local_scale().y, fhd_scale.y, t));
    }
    if (is_using_pos) {
        ugm.set_local_x(n, toward(n.local_position().x, fhd_pos.x, t));
        ugm.set_local_y(n, toward(n.local_position().y, fhd_pos.y, t));
    }
}

// Without is_update, one pass and done; with it, two passes back to back, which twice_ repeats
// after a resize.
eng::Routine FHD_corrector_base::IEnum_correct() {
    operate_correction();
    if (!is_update) co_return;
    operate_correction();
    for (;;) {
        co_await eng::wait_seconds(0.25);
        operate_correction();
    }
}
