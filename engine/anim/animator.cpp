/*
 * Reads and writes named parameters held in two separate maps, one for bools and one for integers.
 * Every call here looks the name up without inserting, so a misspelt name, or an integer's name
 * passed to a bool call, ends in a warning and not in a new entry.
 */
#include "engine/anim/animator.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/device/log.h"

namespace eng {

void Animator::warn_unknown(std::string_view kind, std::string_view name) const {
    // A node outside a world has no log to write to, so the warning is dropped.
    if (World* w = node().world())
        w->log().warn("Animator on " + node().name() + ": no " + std::string(kind) + " parameter '" +
                      std::string(name) + "'");
}

void Animator::set_bool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) return warn_unknown("bool", name);
    it->second = value;
}

bool Animator::get_bool(std::string_view name) const {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        warn_unknown("bool", name);
        return false;
    }
    return it->second;
}

void Animator::set_integer(std::string_view name, int value) {
    auto it = integers_.find(name);
    if (it == integers_.end()) return warn_unknown("integer", name);
    it->second = value;
}

int Animator::get_integer(std::string_view name) const {
    auto it = integers_.find(name);
    if (it == integers_.end()) {
        warn_unknown("integer", name);
        return 0;
    }
    return it->second;
}

}  // namespace eng
