#include "apps/pounce/desktop/frame_shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pounce {

namespace {
// Frequencies that share no factor with common frame rates, so every frame lands somewhere new.
constexpr float kHzX = 17.0f;
constexpr float kHzY = 11.0f;
constexpr float kReach = 0.025f;  // of the shorter side
}  // namespace

void FrameShake::advance(float real_seconds) { left_ = std::max(0.0f, left_ - real_seconds); }

ShakeOffset FrameShake::offset(int side) const {
    if (left_ <= 0.0f) return {};
    const float t = kSeconds - left_;
    const float reach = kReach * static_cast<float>(side) * (left_ / kSeconds);
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    return {static_cast<int>(std::lround(reach * std::sin(kTau * kHzX * t))),
            static_cast<int>(std::lround(0.6f * reach * std::cos(kTau * kHzY * t)))};
}

}  // namespace pounce
