#pragma once
// Binds a device key to the button message on the same node: the key acts as a click.
#include "engine/core/input.h"
#include "engine/core/node.h"

namespace eng {

class KeyBinding : public Behaviour<KeyBinding> {
public:
    static constexpr std::string_view kType = "KeyBinding";
    Key key = Key::back;
};

}  // namespace eng
