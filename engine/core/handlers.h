/*
 * Wraps member functions of differing signatures and classes into one uniform entry, so that a
 * caller needs only a name, a Component and a Node pointer. The overload of on() chosen by the
 * member's signature decides whether the plain or the routine callable is filled. Entries stay in
 * the order they were added.
 */
#pragma once
// Named handlers of a component class: what button messages and "send message" call by name.
// Handlers whose name begins with "IEnum_" return a Routine and are started as routines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace eng {

class Component;
class Node;

// An entry made by on() fills exactly one of the two callables; test which before calling, as an
// empty std::function throws.
struct Handler {
    std::string name;
    std::function<void(Component&, Node*)> call;
    std::function<Routine(Component&, Node*)> routine;
};

class HandlerTable {
public:
    HandlerTable() = default;

    // The cast is unchecked: the component passed in must really be a T.
    template <class T>
    HandlerTable& on(std::string name, void (T::*fn)()) {
        handlers_.push_back({std::move(name), [fn](Component& c, Node*) { (static_cast<T&>(c).*fn)(); }, {}});
        return *this;
    }
    template <class T>
    HandlerTable& on(std::string name, void (T::*fn)(Node*)) {
        handlers_.push_back({std::move(name), [fn](Component& c, Node* n) { (static_cast<T&>(c).*fn)(n); }, {}});
        return *this;
    }
    template <class T>
    HandlerTable& on(std::string name, Routine (T::*fn)()) {
        handlers_.push_back({std::move(name), {}, [fn](Component& c, Node*) { return (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class T>
    HandlerTable& on(std::string name, Routine (T::*fn)(Node*)) {
        handlers_.push_back({std::move(name), {}, [fn](Component& c, Node* n) { return (static_cast<T&>(c).*fn)(n); }});
        return *this;
    }

    // The first entry wins when a name was added twice. The pointer lasts only until the table
    // next grows or goes.
    const Handler* find(std::string_view name) const {
        for (const auto& h : handlers_)
            if (h.name == name) return &h;
        return nullptr;
    }
    const std::vector<Handler>& all() const { return handlers_; }

private:
    std::vector<Handler> handlers_;
};

}  // namespace eng
