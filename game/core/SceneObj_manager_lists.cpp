// The toolkit's conversions between node arrays and lists.
#include <algorithm>

#include "game/core/SceneObj_manager.h"

// Keeps order and duplicates, and leaves both inputs as they were: {p, q} and {q} give {p, q, q}.
NodeArray SceneObj_manager::unify_two_gameObjs(const NodeArray& a, const NodeArray& b) const {
    NodeArray out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

NodeArray SceneObj_manager::Arraylist_to_gameObjects(const ObjList& list) const {
    NodeArray out;
    out.reserve(list.size());
    for (const ListItem& item : list) {
        // Tests which kind the item holds, not whether the node still exists, so an empty ref
        // passes and is copied.
        const auto* n = std::get_if<eng::Ref<eng::Node>>(&item);
        if (!n) eng::throw_missing(("the list item '" + item_text(item) + "' is not a node").c_str());
        out.push_back(*n);
    }
    return out;
}

// No value means a list was absent or list1 held something other than a node; an empty array means
// nothing was shared. Other kinds of item in list2 do no harm.
std::optional<NodeArray> SceneObj_manager::get_common_gameObj_between_twoArrayList(const ObjList* list1,
                                                                                   const ObjList* list2) const {
    if (!list1 || !list2) return std::nullopt;
    NodeArray out;
    for (const ListItem& item : *list1) {
        const auto* n = std::get_if<eng::Ref<eng::Node>>(&item);
        if (!n) return std::nullopt;
        // Order and repeats follow list1: {p, p, q} against {p} gives {p, p}.
        if (std::find(list2->begin(), list2->end(), item) != list2->end()) out.push_back(*n);
    }
    return out;
}

ObjList SceneObj_manager::add_two_arrayList(const ObjList& list1, const ObjList& list2) const {
    ObjList out = list1;
    out.insert(out.end(), list2.begin(), list2.end());
    return out;
}

ObjList SceneObj_manager::GameObjs_to_arrayList(const NodeArray& objs) const { return {objs.begin(), objs.end()}; }

// Takes items of every kind, and the text at index i belongs to item i.
std::vector<std::string> SceneObj_manager::Arraylist_to_stringArray(const ObjList& list) const {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const ListItem& item : list) out.push_back(item_text(item));
    return out;
}
