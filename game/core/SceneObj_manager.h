#pragma once
// The toolkit every component keeps (usually as `ugm`): making nodes, setting single parts of a
// placement, booleans in the settings store, scene changes that remember the scene left, and
// scale tweens. It holds nothing but its world; all instances behave alike.
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/device/resources.h"
#include "engine/render/material.h"
#include "game/core/Color32.h"
#include "game/core/TweenEase.h"
#include "game/core/obj_lists.h"

namespace eng {
class Panel;
class Prefs;
class Widget;
class World;
}  // namespace eng

class SceneObj_manager {
public:
    // As a new name: keep the current one. As the stored previous scene: there is none.
    static constexpr std::string_view kNothing = "nothing";
    static constexpr const char* kPreviousSceneKey = "previous_scene";

    explicit SceneObj_manager(eng::World& world) : world_(&world) {}

    // A copy beside `obj`: same parent, same local position, rotation and scale.
    eng::Node& copy_obj(const eng::Node& obj, std::string_view newName);
    // `parent` may be null.
    eng::Node& create_obj(const eng::Node& prefab, eng::Node* parent, std::string_view newName);
    // Always named `name`. `parent` and `placement` may be null; without a placement the
    // instance keeps the template's world placement.
    eng::Node& creat_gameObject_from_prefab(const eng::Node& prefab, eng::Node* parent, std::string name,
                                            const eng::Node* placement);
    // As above, with the template registered in the resource folder at `path`.
    eng::Node& creat_gameObject_from_ResourceFolder(const std::string& path, eng::Node* parent, std::string name,
                                                    const eng::Node* placement);

    void set_local_x(eng::Node& obj, float x);
    void set_local_y(eng::Node& obj, float y);
    void set_local_z(eng::Node& obj, float z);
    void set_local_xyz(eng::Node& obj, float x, float y, float z);
    // World position; there is no world z setter.
    void set_x(eng::Node& obj, float x);
    void set_y(eng::Node& obj, float y);
    void set_local_EulerAngles(eng::Node& obj, eng::Vec3 angles);
    // Despite the name, the local y angle.
    void set_grobal_rotation_y(eng::Node& obj, float y);
    void set_localScale_x(eng::Node& obj, float x);
    void set_localScale_y(eng::Node& obj, float y);
    void set_localScale_z(eng::Node& obj, float z);
    void set_localScale(eng::Node& obj, float s);
    void set_localScale_xyz(eng::Node& obj, float x, float y, float z);
    eng::Node& change_localScale(eng::Node& obj, float factor);
    // Despite the name, adds `amount` to the local x.
    void make_minus_localX(eng::Node& obj, float amount);
    void compensate_vector(eng::Node& obj, eng::Vec3 gap);
    // Local position, then local scale, then local Euler angles.
    void make_transform_same(const eng::Node& source, eng::Node& target);
    float get_posX(const eng::Node& obj) const;
    float get_posY(const eng::Node& obj) const;
    float get_posZ(const eng::Node& obj) const;

    // Stored as the text "TRUE" or "FALSE"; any other text reads as false.
    bool get_playerprefs_bool(const std::string& key, bool default_value) const;
    void save_playerprefs_bool(const std::string& key, bool value);
    void plus_playerPrefs_int(const std::string& key, int default_value, int delta);

    // Remembers the active scene as the previous one, then asks for `target`; the switch
    // happens after the current frame.
    void move_to_scene(const std::string& target);
    std::optional<std::string> get_previous_sceneName() const;
    std::string get_currentScene() const;

    // Cancels every tween of `obj`, sets `from`, then eases out along the sine curve to `to`.
    // `style` is accepted for callers' sake and has no effect.
    void play_tween_scale(eng::Node& obj, eng::Vec3 from, eng::Vec3 to, float time, TweenStyle style);
    // Finishes the UI kit's scale tween on `obj` if it has one; never fails.
    void stop_tween_scale(eng::Node& obj);

    enum class TARGET_MAT { TRANS_DIFF, STANDARD };

    // Widget and panel fades play the TweenAlpha the node already has, leaving its time-scale
    // flag alone. Node fades add one when missing and follow the time scale.
    void play_tween_alpha(eng::Widget& widget, float from, float to, float time);
    void play_tween_alpha(eng::Widget& widget, float to, float time);
    void play_tween_alpha(eng::Panel& panel, float to, float time);
    void play_tween_alpha(eng::Node& obj, float from, float to, float time);
    // Starts from the alpha of the node's renderer's material.
    void play_tween_alpha(eng::Node& obj, float to, float time);
    // Replaces the widget's TweenColor by a fresh one, from the widget's colour to `to`.
    void play_tween_color(eng::Widget& widget, Color32 to, float time, TweenStyle style);
    void play_tween_color(eng::Node& obj, Color32 from, Color32 to, float time, TweenStyle style,
                          bool ignore_timeScale);

    // Depth first below `parent`: a child's whole subtree before its next sibling.
    eng::Node* FindDeepChild(const eng::Node& parent, std::string_view name) const;
    // The only child whatever its name, else the first child named `target_name`; logs an
    // error and gives none when there is no such child.
    eng::Node* get_onlyOne_childObj(const eng::Node& obj, std::string_view target_name) const;
    // Every active node named `name`, in the order the scene-wide lookup finds them; none when
    // there is not one.
    std::optional<NodeArray> findGameObjects_byName(const std::string& name);
    eng::Node* get_parentObj(const eng::Node& obj) const;
    eng::Node* get_only_oneObj_thisType(const eng::Node& obj, std::string_view type) const;

    // Removals take effect at once.
    bool destroy_gameObj_byName_ifExist(std::string_view name);
    void destroy_gameObjs_by_tag(std::string_view tag);
    void destroy_gameOBjs(const std::optional<NodeArray>& objs);
    // Removes `obj` and every node below it whose own active flag is off.
    void destroy_inactive_childObj(eng::Node& obj);
    void set_allGameobject_onOff(const NodeArray& objs, bool is_on);
    void set_onoff_obj_accordingly(eng::Node& obj, bool value);
    // Lets clicks on these buttons through to their handlers, or stops them.
    void make_UIbuttonMessage_OnOff(const NodeArray& btns, bool value);
    void make_btnClick_sound(eng::Node& btn);

    NodeArray unify_two_gameObjs(const NodeArray& a, const NodeArray& b) const;
    // Every item must be a node.
    NodeArray Arraylist_to_gameObjects(const ObjList& list) const;
    // The nodes of `list1` that `list2` holds, in `list1`'s order; none when a list is missing
    // or `list1` holds something other than a node.
    std::optional<NodeArray> get_common_gameObj_between_twoArrayList(const ObjList* list1, const ObjList* list2) const;
    ObjList add_two_arrayList(const ObjList& list1, const ObjList& list2) const;
    ObjList GameObjs_to_arrayList(const NodeArray& objs) const;
    std::vector<std::string> Arraylist_to_stringArray(const ObjList& list) const;

    // Inside when the distance equals the bound.
    bool are_twoObjs_in_distance(const eng::Node& obj1, const eng::Node& obj2, float standard_dist) const;
    float get_manhattan_distance_usingXZ(const eng::Node& node1, const eng::Node& node2) const;
    // Adds to each chosen axis, x then y then z, a draw from [-gap, +gap].
    eng::Vec3 make_position_randomError(eng::Vec3 pos, bool is_using_x, bool is_using_y, bool is_using_z,
                                        float x_error_gap, float y_error_gap, float z_error_gap);
    // Single precision, truncated toward zero, not clamped.
    int get_score_max100(float min_val, float max_val, float current_val) const;
    eng::Vec4 make_color(int r, int g, int b, int a) const;

    // None when the entry is missing or is not a texture.
    const eng::Texture* get_img_in_ResourcesFolder(const std::string& path) const;
    // Every template under the folder, in load order, except those named `exception_name`.
    NodeArray resource_loadALL(const std::string& parentfolder, std::string_view exception_name) const;
    eng::MaterialRef MakeSimpleMaterial(TARGET_MAT in_targetMat, eng::Vec4 color) const;
    // A line from obj1 to obj2 as they stand now, named after obj1; earlier lines of either go.
    void make_testLine_betweenObjs(const eng::Node& obj1, const eng::Node& obj2);

private:
    eng::Prefs& prefs() const;
    eng::World* world_;
};
