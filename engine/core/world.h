#pragma once
// The world: the loaded scene's root nodes, the nodes that survive scene loads, the templates,
// and the frame that drives components, routines and tweens in a fixed order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace eng {

// Kept out of this header, which most of the tree includes: include them where they are used.
struct Platform;
class Log;
struct Clock;
class Scheduler;
class Tweener;
class Shaker;

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(Platform& platform);
    ~World();
    World(const World&) = delete;

    Platform& platform() const { return platform_; }
    Log& log() const;
    // Inline: components read the frame's time on every frame.
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    Tweener& tweens() { return *tweens_; }
    Shaker& shakes() { return *shakes_; }

    void register_scene(const std::string& name, SceneBuilder builder);
    bool has_scene(const std::string& name) const { return scenes_.count(name) != 0; }
    std::vector<std::string> scene_names() const;
    // Asks for a load; it happens at the start of the next frame.
    void load_scene(const std::string& name);
    const std::string& scene_name() const { return scene_name_; }
    bool load_pending() const { return !pending_scene_.empty(); }

    Node& create(std::string name, Node* parent = nullptr);
    // A node tree outside every scene, kept for the whole run, to be instanced.
    Node& make_template(std::string name);
    // Copies the tree with its components; references into the tree point at the copy.
    Node& instantiate(const Node& source, Node* parent = nullptr);
    void destroy(Node& node);
    void destroy(Component& component);
    void destroy_at_frame_end(Node& node);

    Node* find(std::string_view name) const;
    std::vector<Node*> find_all(std::string_view name) const;
    Node* find_with_tag(std::string_view tag) const;
    std::vector<Node*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component() const {
        T* found = nullptr;
        visit_active([&](Node& n) {
            if (!found) found = n.get<T>();
        });
        return found;
    }
    // Every node active in the hierarchy, depth first in hierarchy order.
    template <class F>
    void visit_active(F&& fn) const {
        for (const auto& r : roots_) walk_active(*r, fn);
    }
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }

    // Steps 2 to 8 of a frame; the backend samples input and advances the clock before.
    void frame();
    void set_draw_hook(std::function<void()> hook) { draw_hook_ = std::move(hook); }
    // Runs after components start and before their per-frame calls: clicks are routed here.
    void set_input_hook(std::function<void()> hook) { input_hook_ = std::move(hook); }
    void set_scene_hook(std::function<void(const std::string&)> hook) { scene_hook_ = std::move(hook); }

    std::size_t live_node_count() const;
    // Grows with every node destroyed: a cache of live nodes is valid while it stays the same.
    std::uint64_t destructions() const { return destructions_; }
    // Unique among the worlds of this process, also when one is made where another was.
    std::uint64_t serial() const { return serial_; }
    std::size_t live_component_count() const;
    // Grows with every change that can alter what a frame shows (placement, activation, structure,
    // components and what they draw): a frame drawn at one value needs no redrawing while it holds.
    std::uint64_t visible_generation() const {
        if (visible_changed_) {
            visible_changed_ = 0;
            ++visible_generation_;
        }
        return visible_generation_;
    }
    void mark_visible_change() { visible_changed_ = 1; }

    // A service of the game kept for the life of this world: one of each type, made on first use.
    template <class T>
    T& service() {
        const void* key = detail::kind_id<T>();
        for (auto& s : services_)
            if (s.key == key) return *static_cast<T*>(s.object.get());
        services_.push_back({key, ServicePtr(new T(), [](void* p) { delete static_cast<T*>(p); })});
        return *static_cast<T*>(services_.back().object.get());
    }

    // A watched node is reported once whenever its world placement may have changed (it, or an
    // ancestor, moved or was re-parented), until the report is taken.
    void watch_moves(Node& node) {
        node.watched_ = true;
        // Only a placed node marks a move (and so reports it).
        node.placement();
    }
    template <class F>
    void take_moves(F&& fn) {
        std::vector<Ref<Node>> moved = std::move(moved_);
        moved_.clear();
        for (const Ref<Node>& r : moved)
            if (Node* n = r.get()) {
                // Placed again, so that its next move is reported: a root's position and a stale
                // node's rotation are read without placing it.
                n->placement();
                n->move_reported_ = false;
                fn(*n);
            }
    }
    // Runs `fn`, turning an exception into an error line naming `where` (and `step` after a
    // dot, when given); returns false on error.
    template <class F>
    bool guarded(std::string_view where, F&& fn) {
        return guarded(where, {}, std::forward<F>(fn));
    }
    template <class F>
    bool guarded(std::string_view where, std::string_view step, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            report_error(where, step, e);
        }
        return false;
    }

private:
    friend class Node;
    friend class Component;
    // Slot of each copied object -> its copy; sorted by slot once the copy is made.
    using AnchorMap = std::vector<std::pair<std::uint32_t, Handle>>;
    std::unique_ptr<Node> clone_tree(const Node& src, AnchorMap& map);
    void report_error(std::string_view where, std::string_view step, const std::exception& e);
    // Names the component field that holds the reference at `ref`, or nothing when none does.
    std::string holder_of(const void* ref) const;
    void report_move(Node& node) {
        node.move_reported_ = true;
        moved_.emplace_back(&node);
    }
    template <class F>
    static void walk_active(Node& n, F& fn) {
        if (!n.alive() || !n.active_self()) return;
        fn(n);
        for (const auto& ch : n.children()) walk_active(*ch, fn);
    }
    // Lookups by name and by tag: the first, or all, of a bucket's nodes in the loaded scene.
    Node* first_in_scene(NodeBucket* bucket) const;
    std::vector<Node*> all_in_scene(NodeBucket* bucket) const;
    void put_in_hierarchy_order(NodeBucket& bucket) const;
    static bool in_loaded_scene(const Node& node);
    static bool hierarchy_before(const Node* a, const Node* b);
    void enlist(Node& node, NodeBucket* name, NodeBucket* tag);
    void enlist(Node& node) { enlist(node, &names_.bucket(node.name_), &tags_.bucket(node.tag_)); }
    void place(Node& node) { node.order_ = ++order_count_; }
    void rekey(Node& node, NodeBucket*& from, NodeBucket& to);
    void note_dead(NodeBucket* bucket);
    void unlist(Node& node);
    void do_load(const std::string& name);
    void adopt(Node& node);
    void awake_tree(Node& node);
    void awake_component(Component& c);
    void component_added(Component& c) {
        if (!building_) awake_component(c);
    }
    void start_pending();
    void update_components();
    // The entry's component when it runs this frame: started, enabled and on an active node.
    static Component* runnable(const AddressedRef<Component>& entry);
    void update_one(Component& c);
    void sweep();
    std::vector<std::unique_ptr<Node>>& siblings_of(Node& node);

    Platform& platform_;
    const Clock& clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweener> tweens_;
    std::unique_ptr<Shaker> shakes_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string scene_name_;
    std::string pending_scene_;
    bool building_ = false;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<std::unique_ptr<Node>> templates_;
    std::vector<Ref<Component>> live_;
    // The live components whose class has a per-frame call, in creation order.
    std::vector<AddressedRef<Component>> updaters_;
    // The entries of updaters_ that ran, as of detail::run_changes at running_made_at_.
    struct Running {
        Component* component;
        std::size_t index;
    };
    std::vector<Running> running_;
    std::uint64_t running_made_at_ = UINT64_MAX;
    std::vector<Ref<Component>> pending_start_;
    std::vector<Ref<Node>> destroy_at_end_;
    std::size_t dead_ = 0;
    std::uint64_t destructions_ = 0;
    // A change marks the flag, a plain store that setters called for every creature on every frame
    // can afford; the generation grows when it is next asked for.
    mutable std::uint32_t visible_changed_ = 0;
    mutable std::uint64_t visible_generation_ = 0;
    std::uint64_t serial_;
    std::function<void()> draw_hook_;
    std::function<void()> input_hook_;
    std::function<void(const std::string&)> scene_hook_;
    std::vector<Ref<Node>> moved_;
    NodeIndex names_;
    NodeIndex tags_;
    // Grows with every placement among siblings: hierarchy order holds while it stays the same.
    std::uint64_t order_count_ = 0;
    // The buckets holding destroyed nodes, emptied of them before the sweep frees their memory.
    std::vector<NodeBucket*> buckets_with_dead_;
    // Kept between instances for their memory only (see instantiate).
    AnchorMap clone_map_;
    std::vector<Handle*> clone_refs_;
    bool closing_ = false;
    using ServicePtr = std::unique_ptr<void, void (*)(void*)>;
    struct Service {
        const void* key;
        ServicePtr object;
    };
    std::vector<Service> services_;
};

}  // namespace eng
