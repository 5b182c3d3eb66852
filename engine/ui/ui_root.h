#pragma once
// The root of a UI: widgets below it are placed in UI units around the screen centre. The root
// keeps a fixed width in UI units; its active height follows the screen's shape, so one UI unit
// is the same number of pixels across and up.
#include "engine/core/node.h"
#include "engine/device/screen.h"

namespace eng {

class UIRoot : public Behaviour<UIRoot> {
public:
    static constexpr std::string_view kType = "UIRoot";
    int manual_width() const { return manual_width_; }
    void set_manual_width(int w) { set_shown(manual_width_, w); }

    int active_height() const;
    float pixels_per_unit_x() const;
    float pixels_per_unit_y() const;
    // Screen pixel (origin bottom left) of a point in UI units, and back.
    Vec2 to_screen(Vec2 ui) const;
    Vec2 to_ui(Vec2 pixel) const;
    // Position of a node below this root, in UI units.
    Vec2 ui_position(const Node& n) const;

private:
    const Screen& screen() const;
    int manual_width_ = 2000;
};

}  // namespace eng
