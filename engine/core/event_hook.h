#pragma once
// A list of listeners set up in content: raising it sends a named message to each target node.
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace eng {

struct EventHook {
    struct Listener {
        Ref<Node> target;
        std::string handler;
    };
    std::vector<Listener> listeners;

    void raise() const {
        const std::vector<Listener> now = listeners;
        for (const auto& l : now)
            if (Node* n = l.target.get()) n->send_message(l.handler);
    }
};

}  // namespace eng
