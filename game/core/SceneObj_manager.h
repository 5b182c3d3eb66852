#pragma once
// The toolkit every component keeps (usually as `ugm`): making nodes, setting single parts of a
// placement, booleans in the settings store, scene changes that remember the scene left, and
// scale tweens. It holds nothing but its world; all instances behave alike.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/core/TweenEase.h"

namespace eng {
class Prefs;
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

private:
    eng::Prefs& prefs() const;
    eng::World* world_;
};
