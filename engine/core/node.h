#pragma once
// A scene object: placement, hierarchy, name, tag, active flag and components. Nothing else.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node_index.h"
#include "engine/core/object.h"

namespace eng {

class World;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const {
        for (const Node* n = this; n; n = n->parent_)
            if (!n->active_) return false;
        return true;
    }
    void set_active(bool active);

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* child(std::string_view name) const;
    // The children that are not destroyed, in order.
    std::vector<Node*> live_children() const;
    Node* find_descendant(std::string_view name) const;
    // Re-parents this node (nullptr: to the scene root) keeping its world placement.
    void set_parent(Node* parent, bool keep_world = true);
    // Adds a new child with identity local placement.
    Node& add_child(std::string name);

    Vec3 local_position() const { return local_pos_; }
    // A placement that is not a number (or infinite) is refused: every later step would build on
    // it and the node would be lost for good. The node keeps the placement it had.
    void set_local_position(Vec3 p) {
        if (!is_finite(p)) return;
        shown_changed_if([&] { return bits_differ(p, local_pos_); });
        moved();
        local_pos_ = p;
    }
    Quat local_rotation() const {
        if (rotation_stale_) refresh_local_rotation();
        return local_rot_;
    }
    void set_local_rotation(Quat q);
    Vec3 local_euler() const {
        if (euler_stale_) refresh_local_euler();
        return local_euler_;
    }
    void set_local_euler(Vec3 degrees) {
        if (in_degree_range(degrees)) [[likely]]
            place_euler(degrees);
        else
            set_local_euler_wrapped(degrees);
    }
    // A turn about y alone, with the sine and cosine of half its angle already at hand (as fast
    // ones are, where no trace keeps the turn): the rotation is made from them and the angles are
    // kept as given, wrapped, so neither is made again from the other. A pair that is not finite
    // is refused like an angle that is not.
    void set_local_yaw(float degrees, SinCos half) {
        // The angle in range and the pair finite, told by one test: the sizes of a sine and a
        // cosine that are numbers are well within its bound.
        if (in_degree_range({std::fabs(half.sin), degrees, std::fabs(half.cos)})) [[likely]]
            place_yaw(degrees, half);
        else
            set_local_yaw_wrapped(degrees, half);
    }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) {
        if (!is_finite(s)) return;
        shown_changed_if([&] { return bits_differ(s, local_scale_); });
        local_scale_ = s;
        moved();
    }

    // A root's position and scale are its own: no rotation needs composing for them.
    Vec3 position() const { return parent_ ? placement().position : local_pos_; }
    void set_position(Vec3 p) { set_local_position(parent_ ? parent_->inverse_transform_point(p) : p); }
    // A stale node's rotation is composed on its own, leaving the placement stale: a creature that
    // turns, looks along its facing and then moves is not placed in between.
    Quat rotation() const { return placement_stale_ ? composed_rotation() : placed_.rotation; }
    void set_rotation(Quat q);
    Vec3 euler() const;
    void set_euler(Vec3 degrees);
    Vec3 lossy_scale() const { return parent_ ? placement().scale : local_scale_; }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    // The facing in the parent's space, nothing composed: the local rotation's matrix's third
    // column, as a basis is read (the same as local_rotation() * (0, 0, 1) within rounding, in a
    // third of the steps).
    Vec3 local_forward() const {
        const Quat q = local_rotation();
        return {2.0f * (q.x * q.z + q.w * q.y), 2.0f * (q.y * q.z - q.w * q.x), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)};
    }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    // World-space point of a local-space point, and back.
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    template <class T>
    T& add() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component);
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (c->alive() && c->template is<T>()) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T>
    T* get_in_children() const {
        if (auto* t = get<T>()) return t;
        for (const auto& ch : children_)
            if (ch->alive())
                if (auto* t = ch->get_in_children<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Calls the named handler on every live component that has it.
    void send_message(std::string_view handler, Node* arg = nullptr);

    World* world() const { return world_; }
    // False for template nodes, which are never awoken, updated or found.
    bool in_scene() const { return in_scene_; }
    bool survives_load() const { return survives_load_; }
    void set_survives_load() { survives_load_ = true; }

private:
    friend class World;
    struct Placement {
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1.0f};
    };
    // The world placement, composed again only after this node or an ancestor moved.
    const Placement& placement() const {
        if (placement_stale_) refresh_placement();
        return placed_;
    }
    void refresh_placement() const;
    // The parent's rotation times this node's, as refresh_placement composes it.
    Quat composed_rotation() const {
        if (!parent_) return local_rotation();
        const Quat& up = parent_->placement().rotation;
        return turned_by(up, unturned_bits(up), local_rotation());
    }
    // up * q for an up already told to be the identity or not, to the bit (the one test serves
    // both the position and the rotation of a refresh). The identity's product leaves each
    // component of a finite q as it is but a negative zero (adding the products' zeros makes it
    // +0): for a q with none, the common case of a creature under an unturned parent, the product
    // is q itself.
    static Quat turned_by(const Quat& up, bool up_unturned, const Quat& q) {
        // The four tests joined without a branch each.
        auto negative_zero = [](float f) { return port::bit_cast<std::uint32_t>(f) == 0x80000000u; };
        if (up_unturned & !(negative_zero(q.x) | negative_zero(q.y) | negative_zero(q.z) | negative_zero(q.w)))
            return q;
        return up * q;
    }
    void refresh_local_rotation() const;
    void refresh_local_euler() const;
    void set_local_euler_wrapped(Vec3 degrees);
    void set_local_yaw_wrapped(float degrees, SinCos half);
    void place_yaw(float wrapped, SinCos half) {
        const Vec3 angles{0.0f, wrapped, 0.0f};
        shown_changed_if([&] {
            return euler_stale_ | rotation_stale_ | bits_differ(angles, local_euler_) |
                   bits_differ(Quat(half.cos, 0.0f, half.sin, 0.0f), local_rot_);
        });
        // Marked first: with no call between the stores and what follows, a facing read next is
        // made from the values at hand, not read back from memory.
        moved();
        local_euler_ = angles;
        // Component by component: where the rotation is read back, a read of what one store wrote
        // waits for nothing, where one of a whole built in pieces waits for every piece.
        local_rot_.w = half.cos;
        local_rot_.x = 0.0f;
        local_rot_.y = half.sin;
        local_rot_.z = 0.0f;
        euler_stale_ = false;
        rotation_stale_ = false;
    }
    void place_euler(Vec3 wrapped) {
        shown_changed_if([&] { return euler_stale_ | bits_differ(wrapped, local_euler_); });
        local_euler_ = wrapped;
        euler_stale_ = false;
        rotation_stale_ = true;
        moved();
    }
    // Marks this subtree's world placements stale; a stale node's descendants are all stale.
    void moved() {
        if (!placement_stale_) mark_moved();
    }
    void mark_moved();
    // Tells the world that what a frame shows may have changed. Inline, through a pointer to the
    // world's change flag: placements are written for every creature on every frame.
    void shown_changed() { *visible_changed_ = 1; }
    // The same without a branch on what `changed` tells (whether a creature's heading changed
    // this frame is a coin toss a branch predictor loses). Once set, the flag stays set until the
    // world next asks: the setters after the first change of a frame only look at it and compare
    // nothing, `changed` being asked only while the flag is clear.
    template <class Changed>
    void shown_changed_if(Changed&& changed) {
        if (!*visible_changed_) *visible_changed_ = static_cast<std::uint32_t>(changed());
    }
    void set_world(World* world);
    void bind_world(World* world, bool in_scene);
    void activate_components();
    void end_routines();

    // What a frame's update reads and writes of a creature comes first, together: the fewer
    // cache lines a node's setters touch, the more creatures a frame gets through.
    Node* parent_ = nullptr;
    World* world_ = nullptr;
    // The world's; outside a world, a word that nobody reads, so that setters need no test.
    std::uint32_t* visible_changed_ = &unseen_change_;
    static inline std::uint32_t unseen_change_ = 0;
    Vec3 local_pos_{0.0f};
    // Angles and rotation are each made from the other only when asked: most rotations written
    // are never read as angles, and angles written without a reader of the rotation cost nothing.
    mutable Vec3 local_euler_{0.0f};
    mutable bool euler_stale_ = false;
    mutable bool rotation_stale_ = false;
    mutable bool placement_stale_ = true;
    bool active_ = true;
    mutable Quat local_rot_{1, 0, 0, 0};
    Vec3 local_scale_{1.0f};
    mutable Placement placed_;
    bool survives_load_ = false;
    bool in_scene_ = false;
    bool watched_ = false;
    bool move_reported_ = false;
    // Set once the node is placed among a world's roots; false for templates.
    bool root_ = false;
    std::string name_;
    std::string tag_ = "Untagged";
    // Where the world's lookups by name and by tag keep this node (none outside a world).
    NodeBucket* name_bucket_ = nullptr;
    NodeBucket* tag_bucket_ = nullptr;
    // Grows with each placement among siblings: siblings sit in the order of these numbers.
    std::uint64_t order_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline World& Component::world() const { return *node_->world(); }

}  // namespace eng
