/*
 * Sends a named message to the target node, passing the button's own node along. A true result
 * says nothing about whether a handler received it.
 */
#include "engine/ui/button_message.h"

namespace eng {

bool ButtonMessage::click() {
    if (!enabled() || !alive()) return false;
    Node* t = target.get();
    if (!t) return false;
    t->send_message(function_name, &node());
    return true;
}

std::string_view ButtonMessage::handler_owner() const {
    if (Node* t = target.get())
        for (const auto& c : t->components())
            if (c->alive() && c->handlers().find(function_name)) return c->type_name();
    return "none";
}

}  // namespace eng
