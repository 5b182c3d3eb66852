/*
 * Assembles UI nodes from small steps: picture() adds to the node it is given, while text() and
 * button() create a child first, and button() combines the other helpers.
 */
#include "content/common/ui_build.h"

#include "engine/ui/button_message.h"
#include "game/localization/Label_localized.h"
#include "game/screen/FHD_corrector_xs.h"

namespace content {

eng::UITexture& picture(eng::Node& n, const std::string& texture, int w, int h, eng::Vec4 color, int depth) {
    auto& t = n.add<eng::UITexture>();
    t.set_texture(texture);
    t.set_width(w);
    t.set_height(h);
    t.set_color(color);
    t.set_depth(depth);
    return t;
}

eng::Label& text(eng::Node& parent, const std::string& name, const std::string& words, eng::Vec2 at, int size,
                 int depth, eng::Vec4 color) {
    eng::Node& n = parent.add_child(name);
    n.set_local_position({at.x, at.y, 0.0f});
    auto& l = n.add<eng::Label>();
    l.set_text(words);
    l.set_font_size(size);
    l.set_depth(depth);
    l.set_color(color);
    return l;
}

// The translating component sits on the label's own node and points back at the label; the label
// itself is returned so that calls can be chained.
eng::Label& localized(eng::Label& label, const std::string& code) {
    auto& l = label.node().add<Label_localized>();
    l.localizedCode = code;
    l.label = &label;
    return label;
}

// Reads the node's position at the time of the call, so place the node first: a y of 900 gives
// 1732 for the long screen.
void keep_below_top(eng::Node& n) {
    // On the reference long screen the top edge is this many UI units above the 4:3 one.
    constexpr float kLongScreenRise = 832.0f;
    auto& c = n.add<FHD_corrector_xs>();
    c.is_using_pos = true;
    c.fhd_pos = n.local_position() + eng::Vec3(0.0f, kLongScreenRise, 0.0f);
}

eng::Node& button(eng::Node& parent, const std::string& name, eng::Vec2 at, int w, int h, const std::string& texture,
                  eng::Vec4 color, eng::Node& target, const std::string& handler, const std::string& code) {
    eng::Node& n = parent.add_child(name);
    n.set_local_position({at.x, at.y, 0.0f});
    picture(n, texture, w, h, color, 20);
    auto& b = n.add<eng::ButtonMessage>();
    b.target = &target;
    b.function_name = handler;
    // The caption's centre lies 60 units below the picture's bottom edge: for h = 340 that is y =
    // -230. It starts blank because its words come from the code, and depth 21 puts it one above
    // the picture's 20.
    if (!code.empty()) localized(text(n, name + "_caption", "", {0.0f, -h / 2.0f - 60.0f}, 64, 21), code);
    return n;
}

}  // namespace content
