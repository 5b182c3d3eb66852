#pragma once
// Builders for UI content: pictures, labels and buttons placed in UI units.
#include <string>

#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace content {

eng::UITexture& picture(eng::Node& n, const std::string& texture, int w, int h, eng::Vec4 color, int depth);
eng::Label& text(eng::Node& parent, const std::string& name, const std::string& words, eng::Vec2 at, int size,
                 int depth, eng::Vec4 color = eng::Vec4(1.0f));
// Shows the translation of `code` on the label, in the language in force.
eng::Label& localized(eng::Label& label, const std::string& code);
// Laid out for 4:3, the node keeps its distance below the top edge on longer screens.
void keep_below_top(eng::Node& n);
// A button node: a picture, a click message to `handler` on `target`, and below it a caption
// showing the translation of `code` (none when empty).
eng::Node& button(eng::Node& parent, const std::string& name, eng::Vec2 at, int w, int h, const std::string& texture,
                  eng::Vec4 color, eng::Node& target, const std::string& handler, const std::string& code = "");

}  // namespace content
