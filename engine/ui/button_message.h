#pragma once
// Forwards a click on its node to a named handler of a target node. Disabled: clicks are dropped.
#include <string>

#include "engine/core/node.h"

namespace eng {

class ButtonMessage : public Behaviour<ButtonMessage> {
public:
    static constexpr std::string_view kType = "ButtonMessage";
    // Named in a missing-object error.
    static constexpr auto ref_fields() { return std::tuple{RefField{"target", &ButtonMessage::target}}; }

    Ref<Node> target;
    std::string function_name;

    // Returns true when the message was forwarded.
    bool click();
    // The type name of the target's first component that has the handler, or "none".
    std::string_view handler_owner() const;
};

}  // namespace eng
