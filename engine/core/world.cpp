/*
 * Owns the node trees of the loaded scene and the templates, and runs each frame over them.
 * create() and instantiate() build nodes, list them in the name and tag buckets and, unless a
 * scene is being built, awake their active components; an awoken component waits in pending_start_
 * before it may update. destroy() only marks objects dead, and sweep() frees them at the end of
 * frame() or inside a scene load. detail::run_changes tells the update pass that its kept list is
 * out of date, and order_count_ tells lookups the same about their buckets.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/platform.h"
#include "engine/core/scheduler.h"
#include "engine/core/shaker.h"
#include "engine/core/tweener.h"

namespace eng {

namespace {
// Counts up from 1, so 0 is never a world's serial.
std::uint64_t next_world_serial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace

// Copies src and its live descendants depth first, and records the handle of each copied node and
// component under its source's slot, for instantiate() to redirect references. The top copy gets
// no order number or owner here; the caller sees to both.
std::unique_ptr<Node> World::clone_tree(const Node& src, AnchorMap& map) {
    auto copy = std::make_unique<Node>(src.name());
    copy->tag_ = src.tag_;
    copy->active_ = src.active_;
    copy->local_pos_ = src.local_pos_;
    copy->local_rot_ = src.local_rot_;
    copy->local_euler_ = src.local_euler_;
    copy->euler_stale_ = src.euler_stale_;
    copy->rotation_stale_ = src.rotation_stale_;
    copy->local_scale_ = src.local_scale_;
    copy->set_world(this);
    if (src.world_ == this)
        enlist(*copy, src.name_bucket_, src.tag_bucket_);
    else
        enlist(*copy);
    map.emplace_back(src.handle().index, copy->handle());
    // One allocation each, at the template's size: an instance's lists never grow after.
    copy->components_.reserve(src.components_.size());
    copy->children_.reserve(src.children_.size());
    for (const auto& c : src.components_) {
        if (!c->alive()) continue;
        Component& made = copy->attach(c->clone());
        map.emplace_back(c->handle().index, made.handle());
    }
    for (const auto& ch : src.children_) {
        if (!ch->alive()) continue;
        std::unique_ptr<Node> sub = clone_tree(*ch, map);
        sub->parent_ = copy.get();
        place(*sub);
        copy->children_.push_back(std::move(sub));
    }
    return copy;
}

World::World(Platform& platform)
    : platform_(platform),
      clock_(platform.clock),
      scheduler_(std::make_unique<Scheduler>(platform.clock)),
      tweens_(std::make_unique<Tweener>(platform.clock)),
      shakes_(std::make_unique<Shaker>(platform.clock, platform.random)),
      serial_(next_world_serial()) {
    scheduler_->set_error_hook([this](const std::string& what) { log().error(what); });
}

World::~World() {
    // The trees are cleared here and not left to the member destructors: names_ and tags_ are
    // declared after roots_ and templates_, so they would be gone before the nodes.
    closing_ = true;
    scheduler_->stop_all();
    roots_.clear();
    templates_.clear();
}

Log& World::log() const { return *platform_.log; }

void World::register_scene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

std::vector<std::string> World::scene_names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : scenes_) out.push_back(k);
    return out;
}

void World::load_scene(const std::string& name) {
    if (!has_scene(name)) {
        log().error("Scene '" + name + "' couldn't be loaded: it is not registered");
        return;
    }
    // Only one name is kept: a second request before the next frame replaces the first, while an
    // unknown name leaves an earlier request standing.
    pending_scene_ = name;
}

void World::report_error(std::string_view where, std::string_view step, const std::exception& e) {
    // With where "Door", step "open" and the message "no key", the line reads "Door.open: no key".
    // A missing object's error also names the component field that held the reference, when one is
    // found.
    std::string line(where);
    if (!step.empty()) line.append(".").append(step);
    line.append(": ").append(e.what());
    if (const auto* missing = dynamic_cast<const MissingObject*>(&e); missing && missing->ref())
        line.append(holder_of(missing->ref()));
    log().error(line);
}

std::string World::holder_of(const void* ref) const {
    for (const Ref<Component>& r : live_) {
        const Component* c = r.get();
        if (!c) continue;
        const std::optional<std::string> field = c->field_at(ref);
        // No value means that the reference isn't in this component; an empty name still
        // identifies the component, so it is reported without the field.
        if (!field) continue;
        const std::string on = " on node '" + c->node().name() + "'";
        if (field->empty()) return ": a field of " + std::string(c->type_name()) + on;
        return ": " + std::string(c->type_name()) + "." + *field + on;
    }
    return {};
}

Node& World::create(std::string name, Node* parent) {
    if (parent) return parent->add_child(std::move(name));
    auto owned = std::make_unique<Node>(std::move(name));
    Node& n = *owned;
    roots_.push_back(std::move(owned));
    n.root_ = true;
    n.set_world(this);
    enlist(n);
    place(n);
    mark_visible_change();
    adopt(n);
    return n;
}

Node& World::make_template(std::string name) {
    auto owned = std::make_unique<Node>(std::move(name));
    Node& n = *owned;
    // Neither adopted nor marked root_, so its components aren't awoken here and the lookups by
    // name and tag pass it over.
    n.bind_world(this, false);
    enlist(n);
    place(n);
    templates_.push_back(std::move(owned));
    return n;
}

Node& World::instantiate(const Node& source, Node* parent) {
    // The lists of the last instance, emptied: their memory is kept from one instance to the
    // next. Taken out while in use, so that an instance made while copying gets its own.
    AnchorMap map = std::move(clone_map_);
    map.clear();
    detail::RefFixups fixups{std::move(clone_refs_)};
    fixups.refs.clear();
    detail::RefFixups* outer = detail::active_fixups();
    detail::active_fixups() = &fixups;
    std::unique_ptr<Node> root = clone_tree(source, map);
    detail::active_fixups() = outer;
    std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Redirects references within the source tree to their copies. With source slots 3, 7 and 9 in
    // the map, a reference to slot 7 gets that copy's handle; one to slot 8 finds entry 9, doesn't
    // match and keeps pointing outside the tree. The search needs the sort above.
    for (Handle* ref : fixups.refs) {
        if (!detail::slots().resolve(*ref)) continue;
        auto it = std::lower_bound(map.begin(), map.end(), ref->index,
                                   [](const auto& entry, std::uint32_t index) { return entry.first < index; });
        if (it != map.end() && it->first == ref->index) *ref = it->second;
    }
    clone_map_ = std::move(map);
    clone_refs_ = std::move(fixups.refs);

    // The copy starts as a root, so the source's world placement becomes its local one. A source
    // without a parent needs no rotation change, as clone_tree() has already copied its local
    // rotation.
    root->set_local_position(source.position());
    if (source.parent()) root->set_local_rotation(source.rotation());
    root->set_local_scale(source.lossy_scale());
    Node& n = *root;
    roots_.push_back(std::move(root));
    n.root_ = true;
    place(n);
    mark_visible_change();
    n.bind_world(this, true);
    // Parented before awakening, so that awake() sees the final place in the hierarchy and an
    // inactive parent holds it back.
    if (parent) n.set_parent(parent, true);
    if (!building_ && n.active_in_hierarchy()) awake_tree(n);
    return n;
}

void World::adopt(Node& node) {
    node.bind_world(this, true);
    if (!building_ && node.active_in_hierarchy()) awake_tree(node);
}

void World::awake_tree(Node& node) {
    if (!node.alive() || !node.active_self()) return;
    // An awake() may add components or children, so both loops go by index and read the size again
    // each time. It may also destroy or deactivate this node, which ends the walk at once.
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component& c = *node.components_[i];
        if (c.alive() && !c.awoken_) awake_component(c);
        if (!node.alive() || !node.active_self()) return;
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i) awake_tree(*node.children_[i]);
}

void World::awake_component(Component& c) {
    // Set before the call, so that a walk started from inside awake() doesn't awake the component
    // twice. If awake() throws, the error is logged and the component stays listed to be started.
    c.awoken_ = true;
    live_.emplace_back(&c);
    if (c.updates_) updaters_.emplace_back(c);
    ++detail::run_changes;
    pending_start_.emplace_back(&c);
    guarded(c.type_name(), "awake", [&] { c.awake(); });
}

void World::destroy(Node& node) {
    if (!node.alive()) return;
    // Children go first, then the node's own components, and the node is marked last, so
    // on_destroy() still finds its node alive. The memory stays until sweep().
    for (auto& ch : node.children_) destroy(*ch);
    for (auto& c : node.components_) destroy(*c);
    node.mark_destroyed();
    note_dead(node.name_bucket_);
    note_dead(node.tag_bucket_);
    mark_visible_change();
    ++dead_;
    ++destructions_;
}

void World::destroy(Component& c) {
    if (!c.alive()) return;
    // Components that never awoke get no on_destroy(). Routines are stopped after it, which also
    // catches those it started itself.
    if (c.awoken_) guarded(c.type_name(), "on_destroy", [&] { c.on_destroy(); });
    scheduler_->stop_owned_by(c);
    c.mark_destroyed();
    ++detail::run_changes;
    mark_visible_change();
    ++dead_;
}

void World::destroy_at_frame_end(Node& node) { destroy_at_end_.emplace_back(&node); }

Node* World::find(std::string_view name) const { return first_in_scene(names_.find(name)); }

std::vector<Node*> World::find_all(std::string_view name) const { return all_in_scene(names_.find(name)); }

Node* World::find_with_tag(std::string_view tag) const { return first_in_scene(tags_.find(tag)); }

std::vector<Node*> World::find_all_with_tag(std::string_view tag) const { return all_in_scene(tags_.find(tag)); }

Node* World::first_in_scene(NodeBucket* bucket) const {
    if (!bucket) return nullptr;
    put_in_hierarchy_order(*bucket);
    for (Node* n : bucket->nodes)
        if (in_loaded_scene(*n)) return n;
    return nullptr;
}

std::vector<Node*> World::all_in_scene(NodeBucket* bucket) const {
    std::vector<Node*> out;
    if (!bucket) return out;
    put_in_hierarchy_order(*bucket);
    for (Node* n : bucket->nodes)
        if (in_loaded_scene(*n)) out.push_back(n);
    return out;
}

void World::put_in_hierarchy_order(NodeBucket& bucket) const {
    // A single placement anywhere makes every bucket due for a check, since order_count_ is
    // shared. enlist() and rekey() set ordered_at to the largest value to force one for a bucket
    // that gained a node.
    if (bucket.ordered_at == order_count_) return;
    // New nodes mostly arrive last in the hierarchy too: a check is usually all it takes.
    if (!std::is_sorted(bucket.nodes.begin(), bucket.nodes.end(), hierarchy_before))
        std::sort(bucket.nodes.begin(), bucket.nodes.end(), hierarchy_before);
    bucket.ordered_at = order_count_;
}

// What the walk from the roots reaches: live and active all the way up to one of the roots.
bool World::in_loaded_scene(const Node& node) {
    for (const Node* p = &node;; p = p->parent_) {
        if (!p->alive() || !p->active_) return false;
        // The topmost node decides: create() and instantiate() set root_, make_template() doesn't.
        if (!p->parent_) return p->root_;
    }
}

// Depth-first order over the roots, then the templates: an ancestor before its descendants,
// siblings in the order they were placed.
bool World::hierarchy_before(const Node* a, const Node* b) {
    auto depth = [](const Node* n) {
        int d = 0;
        for (; n->parent_; n = n->parent_) ++d;
        return d;
    };
    const int da = depth(a);
    const int db = depth(b);
    // Raises the deeper node to the other's depth. If they then meet, one was the other's ancestor
    // and the shallower comes first; otherwise both climb until they share a parent, and the order
    // numbers there decide. Under roots numbered 5 and 8, everything below 5 comes first. Roots
    // share the null parent, so the climb ends there at the latest.
    for (int d = da; d > db; --d) a = a->parent_;
    for (int d = db; d > da; --d) b = b->parent_;
    if (a == b) return da < db;
    while (a->parent_ != b->parent_) {
        a = a->parent_;
        b = b->parent_;
    }
    return a->order_ < b->order_;
}

void World::enlist(Node& node, NodeBucket* name, NodeBucket* tag) {
    node.name_bucket_ = name;
    node.tag_bucket_ = tag;
    for (NodeBucket* b : {name, tag}) {
        b->nodes.push_back(&node);
        b->ordered_at = ~std::uint64_t{0};
    }
}

void World::rekey(Node& node, NodeBucket*& from, NodeBucket& to) {
    if (from == &to) return;
    // A renamed node is most often the one made last.
    auto it = std::find(from->nodes.rbegin(), from->nodes.rend(), &node);
    from->nodes.erase(std::next(it).base());
    from = &to;
    to.nodes.push_back(&node);
    to.ordered_at = ~std::uint64_t{0};
    // A dead node takes its pointer along, so the new bucket must be cleaned by the next sweep
    // too.
    if (!node.alive()) note_dead(&to);
}

void World::note_dead(NodeBucket* bucket) {
    if (!bucket || bucket->has_dead) return;
    bucket->has_dead = true;
    buckets_with_dead_.push_back(bucket);
}

void World::unlist(Node& node) {
    for (NodeBucket* b : {node.name_bucket_, node.tag_bucket_}) std::erase(b->nodes, &node);
}

std::vector<std::unique_ptr<Node>>& World::siblings_of(Node& node) {
    auto has = [&](const std::vector<std::unique_ptr<Node>>& v) {
        return std::any_of(v.begin(), v.end(), [&](const auto& p) { return p.get() == &node; });
    };
    // Meant for a node without a parent: whatever isn't among the roots is answered with
    // templates_.
    return has(roots_) ? roots_ : templates_;
}

void World::do_load(const std::string& name) {
    for (auto& r : roots_)
        if (!r->survives_load_) destroy(*r);
    // Swept before first_new is taken, so that it counts the survivors alone: with 2 of them, the
    // new scene's roots begin at index 2.
    sweep();
    scene_name_ = name;
    // Holds back awakening until the whole scene stands, so that an awake() can find any node of
    // it. A builder that throws is logged, and what it had built is still awoken.
    building_ = true;
    const std::size_t first_new = roots_.size();
    guarded("scene " + name, [&] { scenes_.at(name)(*this); });
    building_ = false;
    for (std::size_t i = first_new; i < roots_.size(); ++i) awake_tree(*roots_[i]);
    if (scene_hook_) scene_hook_(name);
}

void World::start_pending() {
    // Start calls may append to the list, so it is walked by index up to its old size. Components
    // that are inactive or disabled are kept for a later frame; one whose start() throws isn't
    // tried again.
    const std::size_t n = pending_start_.size();
    std::vector<Ref<Component>> waiting;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = pending_start_[i].get();
        if (!c) continue;
        if (!c->active_and_enabled()) {
            waiting.push_back(pending_start_[i]);
            continue;
        }
        c->started_ = true;
        ++detail::run_changes;
        guarded(c->type_name(), "start", [&] { c->start(); });
    }
    // Components created while starting wait for the next frame.
    for (std::size_t i = n; i < pending_start_.size(); ++i) waiting.push_back(pending_start_[i]);
    pending_start_ = std::move(waiting);
}

// active_and_enabled(), with the node's test seen here so it needs no call.
Component* World::runnable(const AddressedRef<Component>& entry) {
    Component* c = entry.get();
    return c && c->started_ && c->enabled_ && c->node_->active_in_hierarchy() ? c : nullptr;
}

void World::update_one(Component& c) {
    // guarded(), with the class's name asked only when there is an error to name it in.
    try {
        c.update();
    } catch (const std::exception& e) {
        report_error(c.type_name(), {}, e);
    }
}

void World::update_components() {
    const std::size_t n = updaters_.size();
    // Most frames change nothing about which components run, so the list of those that do is
    // kept from the frame it was made in and walked without testing each again.
    if (running_made_at_ != detail::run_changes) {
        running_.clear();
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = runnable(updaters_[i])) running_.push_back({c, i});
        running_made_at_ = detail::run_changes;
    }
    // With entries 0 to 4 and 2 disabled, the kept list is 0, 1, 3, 4. If 1 destroys 3,
    // run_changes grows and the walk goes on from index 2 with a test of each entry.
    // running_made_at_ stays old, so the next frame rebuilds the list before using pointers that
    // sweep() may have freed.
    for (const Running& r : running_) {
        update_one(*r.component);
        if (running_made_at_ == detail::run_changes) continue;
        // The update changed what runs: the rest are tested one by one, as they come.
        for (std::size_t i = r.index + 1; i < n; ++i)
            if (Component* c = runnable(updaters_[i])) update_one(*c);
        break;
    }
}

void World::frame() {
    if (!pending_scene_.empty()) {
        // Taken out before loading, so a load requested while this one runs stays pending for the
        // next frame.
        const std::string name = std::exchange(pending_scene_, {});
        do_load(name);
    }
    start_pending();
    if (input_hook_) guarded("input", input_hook_);
    update_components();
    scheduler_->resume_due();
    tweens_->advance();
    shakes_->advance();
    if (draw_hook_) draw_hook_();
    for (auto& r : destroy_at_end_)
        if (Node* n = r.get()) destroy(*n);
    destroy_at_end_.clear();
    sweep();
}

void World::sweep() {
    if (dead_ == 0) return;
    // The buckets hold plain pointers and the test reads the nodes, so this must come before
    // prune() frees them.
    for (NodeBucket* b : buckets_with_dead_) {
        std::erase_if(b->nodes, [](const Node* n) { return !n->alive(); });
        b->has_dead = false;
    }
    buckets_with_dead_.clear();
    std::function<void(std::vector<std::unique_ptr<Node>>&)> prune = [&](std::vector<std::unique_ptr<Node>>& nodes) {
        // Erasing a dead node frees its whole subtree, so only surviving nodes are searched for
        // dead components and children.
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [](const auto& n) { return !n->alive(); }), nodes.end());
        for (auto& n : nodes) {
            auto& cs = n->components_;
            cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return !c->alive(); }), cs.end());
            prune(n->children_);
        }
    };
    prune(roots_);
    auto gone = [](const Ref<Component>& r) { return !r; };
    live_.erase(std::remove_if(live_.begin(), live_.end(), gone), live_.end());
    std::erase_if(updaters_, [](const AddressedRef<Component>& u) { return !u.get(); });
    pending_start_.erase(std::remove_if(pending_start_.begin(), pending_start_.end(), gone), pending_start_.end());
    dead_ = 0;
}

std::size_t World::live_node_count() const {
    std::size_t count = 0;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        // Inactive nodes count, templates don't.
        if (!n.alive()) return;
        ++count;
        for (auto& ch : n.children_) walk(*ch);
    };
    for (auto& r : roots_) walk(*r);
    return count;
}

std::size_t World::live_component_count() const {
    // live_ is filled on awakening, so components that haven't awoken yet aren't counted.
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](const Ref<Component>& r) { return bool(r); }));
}

}  // namespace eng
