#pragma once
// One checked lookup: the component T of a node, or the engine's missing-object error (which stops
// the calling step) saying what was missing. A message that needs building is given as a function,
// so it is built only when the component is missing.
#include <concepts>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace eng {

template <class T>
T& require(const Node& node, const char* what) {
    if (T* t = node.get<T>()) return *t;
    throw_missing(what);
}

// A null node is missing too.
template <class T>
T& require(const Node* node, const char* what) {
    if (!node) throw_missing(what);
    return require<T>(*node, what);
}

template <class T, std::invocable Message>
T& require(const Node& node, Message&& what) {
    if (T* t = node.get<T>()) return *t;
    throw_missing(std::string(what()).c_str());
}

}  // namespace eng
