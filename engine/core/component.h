#pragma once
// A behaviour attached to a node. The world calls awake() when it is created on an active node,
// start() before its first frame, update() every frame while enabled, on_destroy() when it goes.
#include <memory>
#include <string_view>

#include "engine/core/handlers.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace eng {

class Node;
class World;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    virtual std::unique_ptr<Component> clone() const = 0;
    virtual std::string_view type_name() const = 0;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_destroy() {}
    virtual void on_enabled_changed(bool) {}
    virtual const HandlerTable& handlers() const;

    Node& node() const { return *node_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on) {
        if (on == enabled_) return;
        enabled_ = on;
        on_enabled_changed(on);
    }
    // Enabled and on a node that is active in the hierarchy.
    bool active_and_enabled() const;

    // Runs the routine at once up to its first wait; it then belongs to this component.
    RoutineId start_routine(Routine routine);
    void stop_routine(RoutineId id);
    void stop_all_routines();
    // Calls the named handler; returns false when this component has none of that name.
    bool call_handler(std::string_view name, Node* arg = nullptr);

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

// Gives a component class its copy and its type name (T::kType); Base may be another component.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
    std::string_view type_name() const override { return T::kType; }
};

}  // namespace eng
