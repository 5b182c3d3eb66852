// The toolkit's searches, removals, activation and button switches.
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/device/log.h"
#include "engine/ui/button_message.h"
#include "game/core/SceneObj_manager.h"

eng::Node* SceneObj_manager::FindDeepChild(const eng::Node& parent, std::string_view name) const {
    return parent.find_descendant(name);
}

eng::Node* SceneObj_manager::get_onlyOne_childObj(const eng::Node& obj, std::string_view target_name) const {
    const std::vector<eng::Node*> children = obj.live_children();
    if (children.empty()) world_->log().error("child cound 안 맞아 ");
    // A lone child is returned before any name is compared, so target_name matters only when there
    // are several.
    if (children.size() == 1) return children[0];
    for (eng::Node* c : children)
        if (c->name() == target_name) return c;
    world_->log().error("can not find any child !!!");
    return nullptr;
}

std::optional<NodeArray> SceneObj_manager::findGameObjects_byName(const std::string& name) {
    NodeArray found;
    // Renaming each find hides it from the next lookup; the names go back afterwards.
    while (eng::Node* n = world_->find(name)) {
        // Without the rename the lookup could return this same node again and the loop would not
        // end.
        n->set_name(name + "_");
        found.emplace_back(n);
    }
    if (found.empty()) return std::nullopt;
    // Only the nodes collected here are renamed, so one that was already called name + "_" keeps
    // its own name.
    for (auto& n : found) n->set_name(name);
    return found;
}

eng::Node* SceneObj_manager::get_parentObj(const eng::Node& obj) const { return obj.parent(); }

eng::Node* SceneObj_manager::get_only_oneObj_thisType(const eng::Node&, std::string_view) const { return nullptr; }

// Removes one match per call, the one the lookup gives first; false means there was nothing to
// remove.
bool SceneObj_manager::destroy_gameObj_byName_ifExist(std::string_view name) {
    eng::Node* n = world_->find(name);
    if (!n) return false;
    world_->destroy(*n);
    return true;
}

void SceneObj_manager::destroy_gameObjs_by_tag(std::string_view tag) {
    for (eng::Node* n : world_->find_all_with_tag(tag)) world_->destroy(*n);
}

void SceneObj_manager::destroy_gameOBjs(const std::optional<NodeArray>& objs) {
    // An absent list means nothing to do, so the result of findGameObjects_byName() can be passed
    // straight in.
    if (!objs) return;
    for (const auto& n : *objs) world_->destroy(*n);
}

void SceneObj_manager::destroy_inactive_childObj(eng::Node& obj) {
    if (!obj.active_self()) {
        world_->destroy(obj);
        // The node is gone at this point and must not be touched again, so its children are not
        // visited. Only a node that stays has its children checked.
        return;
    }
    for (eng::Node* child : obj.live_children()) destroy_inactive_childObj(*child);
}

void SceneObj_manager::set_allGameobject_onOff(const NodeArray& objs, bool is_on) {
    for (const auto& n : objs) n->set_active(is_on);
}

void SceneObj_manager::set_onoff_obj_accordingly(eng::Node& obj, bool value) {
    // Calls set_active() only on a real change, unlike set_allGameobject_onOff(), which calls it
    // on every node.
    if (obj.active_self() != value) obj.set_active(value);
}

void SceneObj_manager::make_UIbuttonMessage_OnOff(const NodeArray& btns, bool value) {
    for (const auto& n : btns) {
        // Buttons are switched one by one, so those ahead of a button without the component have
        // already changed when it is reported.
        auto& message =
            eng::require<eng::ButtonMessage>(*n, [&] { return "'" + n->name() + "' has no button message"; });
        message.set_enabled(value);
    }
}

void SceneObj_manager::make_btnClick_sound(eng::Node& btn) { btn.send_message("play_audio_if_exist"); }
