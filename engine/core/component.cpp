/*
 * Links a component to its world: reports visible changes, passes routines to the scheduler with
 * this component as owner, and runs handlers by name.
 */
#include "engine/core/component.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace eng {

const HandlerTable& Component::handlers() const {
    static const HandlerTable none;
    return none;
}

void Component::shown_changed() {
    // Setters may run before the component has a node or the node a world; there is then nobody to
    // tell.
    if (node_ && node_->world()) node_->world()->mark_visible_change();
}

bool Component::active_and_enabled() const { return enabled_ && alive() && node_->active_in_hierarchy(); }

RoutineId Component::start_routine(Routine routine) { return world().scheduler().start(*this, std::move(routine)); }

void Component::stop_routine(RoutineId id) { world().scheduler().stop(id); }

void Component::stop_all_routines() { world().scheduler().stop_owned_by(*this); }

bool Component::call_handler(std::string_view name, Node* arg) {
    const Handler* h = handlers().find(name);
    if (!h) return false;
    // A routine handler is started, a plain one called, both inside the world's guard. True means
    // only that the name was found.
    world().guarded(type_name(), name, [&] {
        if (h->routine)
            start_routine(h->routine(*this, arg));
        else
            h->call(*this, arg);
    });
    return true;
}

}  // namespace eng
