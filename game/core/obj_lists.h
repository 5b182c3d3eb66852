#pragma once
// The toolkit's collections: fixed arrays of nodes, and lists whose items may be of any kind.
// Entries of destroyed nodes stay in both and read as none.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/node.h"

using NodeArray = std::vector<eng::Ref<eng::Node>>;
using ListItem = std::variant<eng::Ref<eng::Node>, std::string, int, float>;
using ObjList = std::vector<ListItem>;

// A node's name ("none" once it is gone), a text as it is, a number in shortest form.
std::string item_text(const ListItem& item);
