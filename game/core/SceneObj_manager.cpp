/*
 * Makes and places nodes, keeps small values in the settings store, asks for scene changes and
 * runs scale tweens, all through the one world pointer. The placement setters share a pattern:
 * read the whole vector from the node, change one part, write the vector back, so the other axes
 * keep their values. The makers instantiate first, then set the parent, then the placement.
 * move_to_scene() writes the name that get_previous_sceneName() later reads back.
 */
#include "game/core/SceneObj_manager.h"

#include <cstdint>

#include "engine/core/platform.h"
#include "engine/core/tweener.h"
#include "engine/core/world.h"
#include "engine/ui/tween_scale.h"
#include "game/core/Tween_shortcuts.h"

namespace {
// The writer and the reader of stored booleans share these spellings, so a saved value reads back
// as itself. Cat_options::load compares with the same "TRUE".
constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";
}  // namespace

// Const getters can reach a writable store here, because constness stops at the world pointer. The
// platform's prefs pointer is dereferenced unchecked, so it must be set before any settings call.
eng::Prefs& SceneObj_manager::prefs() const { return *world_->platform().prefs; }

eng::Node& SceneObj_manager::copy_obj(const eng::Node& obj, std::string_view newName) {
    eng::Node& copy = world_->instantiate(obj);
    copy.set_parent(obj.parent(), true);
    // The local values are measured against the parent, so they are written after it is set and
    // have the last word on where the copy sits.
    copy.set_local_position(obj.local_position());
    copy.set_local_scale(obj.local_scale());
    // The word "nothing" is a marker here, so a node cannot be given that name through this call.
    if (newName != kNothing) copy.set_name(std::string(newName));
    return copy;
}

// Puts the template's own local position and scale back after parenting: a template at local (1,
// 0, 0) ends up at (1, 0, 0) from the new parent, wherever that parent stands.
eng::Node& SceneObj_manager::create_obj(const eng::Node& prefab, eng::Node* parent, std::string_view newName) {
    eng::Node& made = world_->instantiate(prefab);
    if (parent) made.set_parent(parent, true);
    made.set_local_position(prefab.local_position());
    made.set_local_scale(prefab.local_scale());
    if (newName != kNothing) made.set_name(std::string(newName));
    return made;
}

eng::Node& SceneObj_manager::creat_gameObject_from_prefab(const eng::Node& prefab, eng::Node* parent, std::string name,
                                                          const eng::Node* placement) {
    eng::Node& made = world_->instantiate(prefab);
    made.set_name(std::move(name));
    if (parent) made.set_parent(parent, true);
    // Position and rotation are taken in world terms and set after the parent, so the parent does
    // not shift them. The scale is local: a placement of scale 1 under a parent scaled by 2 shows
    // at double size.
    if (placement) {
        made.set_position(placement->position());
        made.set_local_scale(placement->local_scale());
        made.set_rotation(placement->rotation());
    }
    return made;
}

eng::Node& SceneObj_manager::creat_gameObject_from_ResourceFolder(const std::string& path, eng::Node* parent,
                                                                  std::string name, const eng::Node* placement) {
    const eng::Node* prefab = world_->platform().resources.template_at(path);
    // The template is dereferenced in the next statement, so a missing one has to end the call
    // here.
    if (!prefab) eng::throw_missing(("no template in the resource folder at '" + path + "'").c_str());
    return creat_gameObject_from_prefab(*prefab, parent, std::move(name), placement);
}

void SceneObj_manager::set_local_x(eng::Node& obj, float x) {
    eng::Vec3 p = obj.local_position();
    p.x = x;
    obj.set_local_position(p);
}

void SceneObj_manager::set_local_y(eng::Node& obj, float y) {
    eng::Vec3 p = obj.local_position();
    p.y = y;
    obj.set_local_position(p);
}

void SceneObj_manager::set_local_z(eng::Node& obj, float z) {
    eng::Vec3 p = obj.local_position();
    p.z = z;
    obj.set_local_position(p);
}

void SceneObj_manager::set_local_xyz(eng::Node& obj, float x, float y, float z) {
    set_local_x(obj, x);
    set_local_y(obj, y);
    set_local_z(obj, z);
}

// Works on the world position, so the other two world axes hold still; under a turned parent more
// than one local coordinate may change.
void SceneObj_manager::set_x(eng::Node& obj, float x) {
    eng::Vec3 p = obj.position();
    p.x = x;
    obj.set_position(p);
}

void SceneObj_manager::set_y(eng::Node& obj, float y) {
    eng::Vec3 p = obj.position();
    p.y = y;
    obj.set_position(p);
}

void SceneObj_manager::set_local_EulerAngles(eng::Node& obj, eng::Vec3 angles) { obj.set_local_euler(angles); }

void SceneObj_manager::set_grobal_rotation_y(eng::Node& obj, float y) {
    eng::Vec3 e = obj.local_euler();
    e.y = y;
    obj.set_local_euler(e);
}

void SceneObj_manager::set_localScale_x(eng::Node& obj, float x) {
    eng::Vec3 s = obj.local_scale();
    s.x = x;
    obj.set_local_scale(s);
}

void SceneObj_manager::set_localScale_y(eng::Node& obj, float y) {
    eng::Vec3 s = obj.local_scale();
    s.y = y;
    obj.set_local_scale(s);
}

void SceneObj_manager::set_localScale_z(eng::Node& obj, float z) {
    eng::Vec3 s = obj.local_scale();
    s.z = z;
    obj.set_local_scale(s);
}

void SceneObj_manager::set_localScale(eng::Node& obj, float s) { obj.set_local_scale(eng::Vec3(s)); }

void SceneObj_manager::set_localScale_xyz(eng::Node& obj, float x, float y, float z) { obj.set_local_scale({x, y, z}); }

// Multiplies the present scale, so calls add up: a factor of 2 applied twice gives 4 times the
// size. Returns the same node, not a copy.
eng::Node& SceneObj_manager::change_localScale(eng::Node& obj, float factor) {
    obj.set_local_scale(obj.local_scale() * factor);
    return obj;
}

void SceneObj_manager::make_minus_localX(eng::Node& obj, float amount) {
    set_local_x(obj, obj.local_position().x + amount);
}

void SceneObj_manager::compensate_vector(eng::Node& obj, eng::Vec3 gap) {
    obj.set_local_position(obj.local_position() + gap);
}

// The local numbers are copied as they are, so two nodes under different parents can still end up
// at different places in the world.
void SceneObj_manager::make_transform_same(const eng::Node& source, eng::Node& target) {
    target.set_local_position(source.local_position());
    target.set_local_scale(source.local_scale());
    target.set_local_euler(source.local_euler());
}

float SceneObj_manager::get_posX(const eng::Node& obj) const { return obj.position().x; }
float SceneObj_manager::get_posY(const eng::Node& obj) const { return obj.position().y; }
float SceneObj_manager::get_posZ(const eng::Node& obj) const { return obj.position().z; }

bool SceneObj_manager::get_playerprefs_bool(const std::string& key, bool default_value) const {
    // The default takes the same text form as a stored value, so a missing key passes through the
    // one comparison and comes out as default_value.
    return prefs().get_text_or(key, default_value ? kTrue : kFalse) == kTrue;
}

void SceneObj_manager::save_playerprefs_bool(const std::string& key, bool value) {
    prefs().set_text(key, value ? kTrue : kFalse);
}

// A missing key counts from default_value: with default 10 and delta 5 the store receives 15.
void SceneObj_manager::plus_playerPrefs_int(const std::string& key, int default_value, int delta) {
    // Wraps as a 32-bit store would, instead of overflowing.
    const auto sum =
        static_cast<std::uint32_t>(prefs().get_int_or(key, default_value)) + static_cast<std::uint32_t>(delta);
    // For example, 2147483647 plus 1 is stored as -2147483648.
    prefs().set_int(key, static_cast<int>(sum));
}

void SceneObj_manager::move_to_scene(const std::string& target) {
    // A copy of the name, taken before the load is requested. Only one step is remembered: after
    // going from A to B to C, the store holds B.
    const std::string leaving = world_->scene_name();
    world_->platform().resources.release_unused();
    prefs().set_text(kPreviousSceneKey, leaving);
    world_->load_scene(target);
}

std::optional<std::string> SceneObj_manager::get_previous_sceneName() const {
    std::string name = prefs().get_text_or(kPreviousSceneKey, std::string(kNothing));
    if (name == kNothing) return std::nullopt;
    return name;
}

std::string SceneObj_manager::get_currentScene() const { return world_->scene_name(); }

void SceneObj_manager::play_tween_scale(eng::Node& obj, eng::Vec3 from, eng::Vec3 to, float time, TweenStyle) {
    eng::Tweener& tweens = world_->tweens();
    // Older tweens are cancelled before the start scale is set, since one still running could
    // write over it.
    if (tweens.any_running(obj)) tweens.cancel(obj);
    obj.set_local_scale(from);
    Tween_shortcuts::Scale(obj, to, time, TweenEase::easeOutSine);
}

// Acts on the node's TweenScale component, not on world_->tweens(), which play_tween_scale() works
// with.
void SceneObj_manager::stop_tween_scale(eng::Node& obj) {
    // Finishing is a courtesy: whatever goes wrong here must not stop the caller.
    try {
        if (auto* tween = obj.get<eng::TweenScale>()) tween->jump_to_end();
    } catch (...) {
    }
}
