/*
 * Keeps a tree in which each node owns its children and components, and works out world placement
 * lazily. Setters store local values and mark the subtree stale; a later read composes the
 * placement from the parent's, refreshing stale ancestors on the way. Changes to structure, name,
 * tag or activity are passed on to the world, which keeps the lookups and the roots. Nodes outside
 * the scene can be built and edited the same way, but wake nothing until adopted.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // A live node freed with a destroyed ancestor (it was moved under one) leaves the lookups.
    if (name_bucket_ && alive() && !world_->closing_) world_->unlist(*this);
}

void Node::set_name(std::string name) {
    name_ = std::move(name);
    if (name_bucket_) world_->rekey(*this, name_bucket_, world_->names_.bucket(name_));
}

void Node::set_tag(std::string tag) {
    // The main camera is found by its tag.
    if (tag != tag_) shown_changed();
    tag_ = std::move(tag);
    if (tag_bucket_) world_->rekey(*this, tag_bucket_, world_->tags_.bucket(tag_));
}

void Node::set_world(World* world) {
    world_ = world;
    visible_changed_ = world ? &world->visible_changed_ : &unseen_change_;
}

void Node::set_active(bool active) {
    if (active == active_) return;
    shown_changed();
    // Taken before the flag flips: only a real change of the effective state wakes the subtree or
    // ends its routines. Under an inactive parent, neither happens.
    const bool was = active_in_hierarchy();
    active_ = active;
    ++detail::run_changes;
    if (!in_scene_) return;
    if (!was && active_in_hierarchy())
        world_->awake_tree(*this);
    else if (was && !active)
        end_routines();
}

// Goes down through inactive children too, and passes over destroyed components and children.
void Node::end_routines() {
    for (auto& c : components_)
        if (c->alive()) world_->scheduler().stop_owned_by(*c);
    for (auto& ch : children_)
        if (ch->alive()) ch->end_routines();
}

Node* Node::child(std::string_view name) const {
    for (const auto& ch : children_)
        if (ch->alive() && ch->name_ == name) return ch.get();
    return nullptr;
}

std::vector<Node*> Node::live_children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& ch : children_)
        if (ch->alive()) out.push_back(ch.get());
    return out;
}

// Depth first: a match deep under an earlier child is found before a later direct child of the
// same name.
Node* Node::find_descendant(std::string_view name) const {
    for (const auto& ch : children_) {
        if (!ch->alive()) continue;
        if (ch->name_ == name) return ch.get();
        if (Node* d = ch->find_descendant(name)) return d;
    }
    return nullptr;
}

Node& Node::add_child(std::string name) {
    auto owned = std::make_unique<Node>(std::move(name));
    Node& n = *owned;
    n.parent_ = this;
    n.set_world(world_);
    children_.push_back(std::move(owned));
    if (world_) {
        world_->enlist(n);
        world_->place(n);
    }
    shown_changed();
    if (in_scene_) world_->adopt(n);
    return n;
}

// The world placement is read before the links change, since afterwards the same getters would
// answer relative to the new parent. A node moved from or to the root level needs a world, whose
// root list then owns it. The new parent must lie outside this node's own subtree.
void Node::set_parent(Node* parent, bool keep_world) {
    if (parent == parent_) return;
    shown_changed();
    const Vec3 pos = position();
    const Quat rot = rotation();
    const Vec3 scale = lossy_scale();

    std::unique_ptr<Node> self;
    std::vector<std::unique_ptr<Node>>& from = parent_ ? parent_->children_ : world_->siblings_of(*this);
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this node.
    self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    ++detail::run_changes;
    root_ = !parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        world_->roots_.push_back(std::move(self));
    if (world_) world_->place(*this);
    moved();
    if (keep_world) {
        set_position(pos);
        set_rotation(rot);
        // Divides the new parent's scale out axis by axis: a world scale of 2 under a parent
        // scaled 4 becomes 0.5 locally. An axis the parent scales to 0 gets 0 instead of a
        // division by zero.
        const Vec3 ps = parent ? parent->lossy_scale() : Vec3(1.0f);
        set_local_scale(
            {ps.x != 0 ? scale.x / ps.x : 0.0f, ps.y != 0 ? scale.y / ps.y : 0.0f, ps.z != 0 ? scale.z / ps.z : 0.0f});
    }
    if (parent && parent->in_scene_ && !in_scene_) world_->adopt(*this);
}

// Runs only on the change from fresh to stale. Children already stale are skipped by moved(),
// which is sound because everything below a stale node is stale as well.
void Node::mark_moved() {
    placement_stale_ = true;
    if (watched_ && !move_reported_) world_->report_move(*this);
    for (const auto& ch : children_) ch->moved();
}

// Asking for the parent's placement refreshes it first, so a fresh node has only fresh ancestors.
// Scale applies before rotation, then the offset: under an unturned parent at x = 1 with scale 2,
// a local x of 3 lands at 1 + 2 * 3 = 7.
void Node::refresh_placement() const {
    if (parent_) {
        // parent_->transform_point(local_pos_), from the parent's placement already at hand.
        const Placement& up = parent_->placement();
        const bool unturned = unturned_bits(up.rotation);
        // A rotation with the identity's bits equals it: only one with a negative zero needs the
        // comparison by value.
        if ((unturned || up.rotation == Quat(1, 0, 0, 0)) && up.scale == Vec3(1.0f))
            placed_.position = up.position + local_pos_;
        else
            placed_.position = up.position + up.rotation * (up.scale * local_pos_);
        placed_.rotation = turned_by(up.rotation, unturned, local_rotation());
        // Scales multiply per axis, whatever the rotation between them.
        placed_.scale = up.scale * local_scale_;
    } else {
        placed_ = {local_pos_, local_rotation(), local_scale_};
    }
    placement_stale_ = false;
}

void Node::refresh_local_rotation() const {
    local_rot_ = quat_from_euler(local_euler_);
    rotation_stale_ = false;
}

void Node::set_local_rotation(Quat q) {
    q = glm::normalize(q);
    // Tested after normalizing, so that a bad input or a failed normalization leaves the old
    // rotation in place.
    if (!is_finite(q)) return;
    // A stale rotation counts as changed, because local_rot_ then no longer holds the node's
    // current value to compare with.
    shown_changed_if([&] { return rotation_stale_ | bits_differ(q, local_rot_); });
    local_rot_ = q;
    euler_stale_ = true;
    rotation_stale_ = false;
    moved();
}

void Node::set_local_euler_wrapped(Vec3 degrees) {
    // A finite angle wraps into [0, 360) and one not a number or infinite wraps to one not a
    // number: the range test of the wrapped angles is the finiteness test, and the only one.
    const Vec3 wrapped = wrap_degrees(degrees);
    if (in_degree_range(wrapped)) place_euler(wrapped);
}

void Node::set_local_yaw_wrapped(float degrees, SinCos half) {
    const float wrapped = wrap_degrees(degrees);
    if (in_degree_range({std::fabs(half.sin), wrapped, std::fabs(half.cos)})) place_yaw(wrapped, half);
}

// Solves parent * local = q for the local rotation.
void Node::set_rotation(Quat q) { set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

void Node::refresh_local_euler() const {
    local_euler_ = euler_from_quat(local_rot_);
    euler_stale_ = false;
}

// A root returns its local angles; a child's are read back from the composed rotation, so they may
// differ from those set while describing the same turn.
Vec3 Node::euler() const { return parent_ ? euler_from_quat(rotation()) : local_euler(); }

void Node::set_euler(Vec3 degrees) {
    if (parent_)
        set_rotation(quat_from_euler(degrees));
    else
        set_local_euler(degrees);
}

Vec3 Node::transform_point(Vec3 local) const {
    const Vec3 s = lossy_scale();
    const Quat r = rotation();
    // Containers such as a spawn parent usually sit unrotated and unscaled.
    if (r == Quat(1, 0, 0, 0) && s == Vec3(1.0f)) return position() + local;
    return position() + r * (s * local);
}

// Undoes transform_point in reverse order: offset, rotation, then scale. An axis with scale 0
// cannot be undone and yields 0.
Vec3 Node::inverse_transform_point(Vec3 world) const {
    const Vec3 p = glm::inverse(rotation()) * (world - position());
    const Vec3 s = lossy_scale();
    return {s.x != 0 ? p.x / s.x : 0.0f, s.y != 0 ? p.y / s.y : 0.0f, s.z != 0 ? p.z / s.z : 0.0f};
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    components_.push_back(std::move(component));
    shown_changed();
    // Otherwise the world is not told of the component here; for an inactive node in the scene,
    // set_active later hands the subtree to awake_tree.
    if (in_scene_ && active_in_hierarchy()) world_->component_added(c);
    return c;
}

void Node::send_message(std::string_view handler, Node* arg) {
    // Handlers may add components; walk a snapshot of the live ones.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        if (c->alive()) targets.emplace_back(c.get());
    // Each Ref is asked again at its turn, so a component it no longer yields is skipped.
    for (auto& r : targets)
        if (Component* c = r.get()) c->call_handler(handler, arg);
}

void Node::bind_world(World* world, bool in_scene) {
    set_world(world);
    in_scene_ = in_scene;
    for (auto& ch : children_) ch->bind_world(world, in_scene);
}

}  // namespace eng
