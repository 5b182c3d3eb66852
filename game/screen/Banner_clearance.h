#pragma once
// Keeps a block of UI clear of the banner's strip at the bottom of the screen. While a banner
// shows and the block, as authored, would reach into its strip, the block moves up just enough;
// where the space above the strip is too short for it, it also shrinks to fit. Without a banner,
// or where the block clears it anyway, the authored layout stands. The node is a direct child of
// a UI root; its block is `content_height` UI units high, centred on its authored position.
#include <string_view>

#include "engine/core/node.h"

class Banner_clearance : public eng::Behaviour<Banner_clearance> {
public:
    static constexpr std::string_view kType = "Banner_clearance";

    float content_height = 0.0f;
    // Kept free above and below the block when it has to move.
    float margin = 40.0f;

    void start() override;
    void update() override;

private:
    eng::Vec3 authored_pos_{0.0f};
    eng::Vec3 authored_scale_{1.0f};
};
