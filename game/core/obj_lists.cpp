/*
 * Picks the wording by the kind an item holds: std::visit calls the matching Text overload, and an
 * empty ref is tested before its name is read.
 */
#include "game/core/obj_lists.h"

#include "engine/core/format.h"

std::string item_text(const ListItem& item) {
    struct Text {
        std::string operator()(const eng::Ref<eng::Node>& n) const { return n ? n->name() : "none"; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return eng::format_number(v); }
    };
    return std::visit(Text{}, item);
}
