#pragma once
// Vibration where there is no vibrator: the whole frame shakes briefly, dying away.
namespace pounce {

struct ShakeOffset {
    int x = 0;
    int y = 0;
    friend bool operator==(const ShakeOffset&, const ShakeOffset&) = default;
};

class FrameShake {
public:
    static constexpr float kSeconds = 0.2f;

    // A new vibration starts the shake afresh.
    void start() { left_ = kSeconds; }
    void advance(float real_seconds);
    // Where to present the frame, in pixels, on a screen whose shorter side is `side`.
    ShakeOffset offset(int side) const;

private:
    float left_ = 0.0f;
};

}  // namespace pounce
