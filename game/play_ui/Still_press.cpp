/*
 * Follows one press through successive frames, so held() has to be called every frame with the
 * same clock that progress() gets. Each call first drops a press that lifted or strayed, then
 * looks for a new landing, and only then applies a cancel and the time test.
 */
#include "game/play_ui/Still_press.h"

#include <algorithm>

namespace {

constexpr int kMouseFinger = -1;

}  // namespace

bool Still_press::held(const eng::Input& in, double now, float screen_width,
                       const std::function<bool(eng::Vec2)>& on_target) {
    std::vector<eng::Touch> touches = in.touches;
    if (in.mouse_held || in.mouse_down) touches.push_back({kMouseFinger, in.mouse_position});
    if (press_) {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const eng::Touch& t) { return t.finger == press_->finger; });
        // On a screen 1000 wide the press may stray 40 from where it landed, not from its last
        // position.
        if (it == touches.end() || glm::distance(it->position, press_->anchor) > kRadiusOfWidth * screen_width)
            press_.reset();
    }
    std::vector<int> fingers;
    for (const eng::Touch& t : touches) {
        fingers.push_back(t.finger);
        // A finger already down last frame cannot start a press by sliding onto the target.
        const bool landed = std::find(down_.begin(), down_.end(), t.finger) == down_.end();
        if (!press_ && landed && on_target(t.position)) press_ = Press{t.finger, t.position, now, false};
    }
    down_ = std::move(fingers);
    if (press_ && cancel_) press_->done = true;
    cancel_ = false;
    if (!press_ || press_->done || now - press_->since < kHoldSeconds) return false;
    // The press stays stored until it lifts or strays, which keeps it from counting twice.
    press_->done = true;
    return true;
}

std::optional<double> Still_press::progress(double now) const {
    if (!press_ || press_->done) return std::nullopt;
    return std::clamp((now - press_->since) / kHoldSeconds, 0.0, 1.0);
}
