#pragma once
// Every Statics field by name, printed and written in the simulator's text forms:
// true/false, enumeration value names, shortest round-trip numbers, node names or none,
// lists as "[N entries, M none]".
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/node.h"

class Obj_set_manager;

// Resolves names given in a `set` line; an empty function resolves nothing.
struct StaticsLookup {
    std::function<eng::Node*(std::string_view)> node;
    std::function<Obj_set_manager*(std::string_view)> obj_set;
};

struct StaticsField {
    std::string_view name;
    std::string (*print)();
    // Returns the error text, or nullopt once the field is written. A bad value changes nothing.
    std::optional<std::string> (*parse)(std::string_view text, const StaticsLookup& lookup);
};

// In declaration order.
std::span<const StaticsField> statics_fields();
const StaticsField* find_statics_field(std::string_view name);
// Returns the error text, or nullopt once the field is written.
std::optional<std::string> set_statics_field(std::string_view name, std::string_view text, const StaticsLookup& lookup);
