// The yardstick workloads. The first four do, line for line, what the peer's scripts do
// (creature.gd, main.gd), written against the engine as game code would be: steering creatures
// with and without a move tween each, creatures walking a long list of mostly dead references,
// and making and freeing template instances. The variants after them measure the same kinds of
// work the way the game itself writes it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/tweener.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "tests/support/test_world.h"

namespace {

// creature.gd's constants and its state, as the peer's script keeps them.
constexpr float kPeerTurnRate = 1.88f;  // TURN_RATE, rad/s
constexpr float kPeerReach = 0.5f;      // REACH
constexpr float kPeerSpeed = 1.5f;      // speed
constexpr float kPeerTweenSeconds = 2.0f;
constexpr float kPi = std::numbers::pi_v<float>;

// std::floor for the small values here (exact below 2^22 but for a zero's sign), without the
// library's long form for processors with no rounding instruction, which this build targets: the
// nearest integer (adding and taking away 1.5 * 2^23 rounds to it), less one where it is above.
float floor_small(float x) {
    constexpr float kRound = 12582912.0f;
    const float nearest = (x + kRound) - kRound;
    return nearest > x ? nearest - 1.0f : nearest;
}

// The peer's builtin wrapf(value, min, max).
float wrapf(float value, float min, float max) {
    const float range = max - min;
    return value - range * floor_small((value - min) / range);
}

class PeerCreature : public eng::Behaviour<PeerCreature> {
public:
    static constexpr std::string_view kType = "PeerCreature";
    std::int64_t lcg = 1;
    eng::Vec3 target{0.0f};
    int reached = 0;
    bool tweened = false;
    int restarts = 0;
    // The turn written as angles alone, the rotation made from them with the library's maths, as
    // the game writes a turn that its trace keeps.
    bool library_turn = false;
    // Workload C: the shared registry, this creature's age and what its last walk found.
    int age = 0;
    const std::vector<eng::Ref<eng::Node>>* registry = nullptr;
    int live_seen = 0;
    float nearest_older = 0.0f;

    // init(i): place, heading and target from the index.
    void init(int i) {
        lcg = static_cast<std::int64_t>(i) * 7919 + 1;
        node().set_local_position(rand_point());
        node().set_local_euler({0.0f, glm::degrees(static_cast<float>(i % 628) / 100.0f), 0.0f});
        target = rand_point();
    }

    // _rand_point()
    eng::Vec3 rand_point() {
        lcg = (lcg * 1103515245 + 12345) & 0x7fffffff;
        const float x = static_cast<float>(lcg % 2001) / 100.0f - 10.0f;
        lcg = (lcg * 1103515245 + 12345) & 0x7fffffff;
        const float z = static_cast<float>(lcg % 2001) / 100.0f - 10.0f;
        return {x, 0.0f, z};
    }

    // add_tween(phase, false): the tween starts, then seeks to the phase.
    void add_tween(float phase) {
        tweened = true;
        start_tween();
        world().tweens().seek(node(), phase);
    }

    // _start_tween(): from the translation to 3 units along the facing, 2 s, linear.
    void start_tween() {
        ++restarts;
        eng::Node& n = node();
        const eng::Vec3 from = n.local_position();
        world().tweens().start(n, eng::TweenProperty::local_position, from + n.local_forward() * 3.0f,
                               kPeerTweenSeconds, eng::Ease::linear);
    }

    // _process(delta), with the engine's local forward (+z) as the peer's transform.basis.z (the
    // basis of the node's own transform, not composed with its parent's): the peer's -Z
    // facing is our +Z one, so its atan2(-to.x, -to.z) is our atan2(to.x, to.z). No trace keeps
    // these angles (the peer's script computes the same things and shows none of them), so the
    // angle to the target is the engine's fast atan2 and the turned rotation is made from the
    // engine's fast sine and cosine, as game code whose turns are not traced would write it.
    // Creatures turn about y alone, so the peer's rotation.y is the whole of its rotation.
    void update() override {
        const float delta = world().clock().delta;
        eng::Node& n = node();
        const eng::Vec3 to = target - n.local_position();
        const float desired = eng::fast_atan2(to.x, to.z);
        const eng::Vec3 rotation = n.local_euler();
        const float yaw = glm::radians(rotation.y);
        const float diff = wrapf(desired - yaw, -kPi, kPi);
        const float max_turn = kPeerTurnRate * delta;
        const float turned = yaw + glm::clamp(diff, -max_turn, max_turn);
        if (library_turn)
            n.set_local_euler({rotation.x, glm::degrees(turned), rotation.z});
        else
            n.set_local_yaw(glm::degrees(turned), eng::fast_sincos(turned * 0.5f));
        n.set_local_position(n.local_position() + n.local_forward() * (kPeerSpeed * delta));
        if (glm::distance(n.local_position(), target) < kPeerReach) {
            ++reached;
            target = rand_point();
        }
        if (registry) wait_for_older();
        // The peer restarts on "tween_all_completed", which its tween sends after this frame's
        // _process: here the ended tween is seen in the same place, one frame on.
        if (tweened && !world().tweens().any_running(n)) start_tween();
    }

    // _wait_for_older(), in its is_instance_valid form.
    void wait_for_older() {
        int seen = 0;
        float nearest = INFINITY;
        const eng::Vec3 my_pos = node().local_position();
        for (const eng::Ref<eng::Node>& r : *registry) {
            const eng::Node* e = r.get();
            if (!e) continue;
            ++seen;
            if (const PeerCreature* c = e->get<PeerCreature>(); c && c->age < age) {
                const float d = glm::distance(my_pos, e->local_position());
                if (d < nearest) nearest = d;
            }
        }
        live_seen = seen;
        nearest_older = nearest;
    }
};

// _spawn(i): a creature named C<i> under the holder, started from its index.
PeerCreature& spawn(test::TestWorld& tw, eng::Node& holder, int i) {
    eng::Node& n = tw.world->create("C" + std::to_string(i), &holder);
    auto& c = n.add<PeerCreature>();
    c.init(i);
    return c;
}

// main.gd's measured frame: 60 frames of warm-up before the measured ones.
void run_peer_frames(benchmark::State& state, test::TestWorld& tw, const std::vector<PeerCreature*>& creatures) {
    tw.steps(60);
    for (auto _ : state) tw.step();
    int reached = 0, restarts = 0;
    for (const PeerCreature* c : creatures) {
        reached += c->reached;
        restarts += c->restarts;
    }
    state.counters["reached"] = reached;
    state.counters["tween_starts"] = restarts;
}

// main.gd "A": 1000 creatures, each with its tween restarted on completion and seeked to
// float(i % 120) / 60.0; creature.gd add_tween, _start_tween and _process.
void BM_PeerA_1000CreaturesTweenOwnTranslation(benchmark::State& state) {
    test::TestWorld tw;
    eng::Node& holder = tw.world->create("World");
    std::vector<PeerCreature*> creatures;
    for (int i = 0; i < 1000; ++i) {
        PeerCreature& c = spawn(tw, holder, i);
        c.add_tween(static_cast<float>(i % 120) / 60.0f);
        creatures.push_back(&c);
    }
    run_peer_frames(state, tw, creatures);
}
BENCHMARK(BM_PeerA_1000CreaturesTweenOwnTranslation)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// main.gd "B": the same 1000 creatures without tweens; creature.gd _process.
void BM_PeerB_1000Creatures(benchmark::State& state) {
    test::TestWorld tw;
    eng::Node& holder = tw.world->create("World");
    std::vector<PeerCreature*> creatures;
    for (int i = 0; i < 1000; ++i) creatures.push_back(&spawn(tw, holder, i));
    run_peer_frames(state, tw, creatures);
}
BENCHMARK(BM_PeerB_1000Creatures)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// B with each turn written as angles, so the rotation is the library's sine and cosine of them.
void BM_PeerB_1000CreaturesLibraryTurn(benchmark::State& state) {
    test::TestWorld tw;
    eng::Node& holder = tw.world->create("World");
    std::vector<PeerCreature*> creatures;
    for (int i = 0; i < 1000; ++i) {
        creatures.push_back(&spawn(tw, holder, i));
        creatures.back()->library_turn = true;
    }
    run_peer_frames(state, tw, creatures);
}
BENCHMARK(BM_PeerB_1000CreaturesLibraryTurn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// main.gd "C" (_setup_registry, mode 0): 5 steering creatures at entries 0, 2500, 5000, 7500
// and 9999 of a 10,000-entry registry whose other entries are nodes made and freed; each walks
// the registry every frame (creature.gd _wait_for_older).
void BM_PeerC_5CreaturesWalk10000Registry(benchmark::State& state) {
    test::TestWorld tw;
    eng::Node& holder = tw.world->create("World");
    std::vector<eng::Ref<eng::Node>> registry(10000);
    std::vector<PeerCreature*> creatures;
    const int live_at[] = {0, 2500, 5000, 7500, 9999};
    int k = 0;
    for (int idx = 0; idx < 10000; ++idx) {
        if (k < 5 && idx == live_at[k]) {
            PeerCreature& c = spawn(tw, holder, k);
            c.age = k;
            c.registry = &registry;
            registry[static_cast<std::size_t>(idx)] = &c.node();
            creatures.push_back(&c);
            ++k;
        } else {
            eng::Node& dead = tw.world->create("Node", &holder);
            registry[static_cast<std::size_t>(idx)] = &dead;
            tw.world->destroy(dead);
        }
    }
    run_peer_frames(state, tw, creatures);
    state.counters["live_seen"] = creatures.front()->live_seen;
}
BENCHMARK(BM_PeerC_5CreaturesWalk10000Registry)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// main.gd _build_scene: a "Creature" root with the creature's script and four children, Body
// (a mesh), Head, Shadow (a flat picture) and Anim (the tween's node, plain here: our tweens are
// the world's).
eng::Node& build_peer_template(test::TestWorld& tw) {
    eng::Node& root = tw.world->make_template("Creature");
    root.add<PeerCreature>();
    root.add_child("Body").add<eng::MeshRenderer>();
    root.add_child("Head");
    root.add_child("Shadow").add<eng::MeshRenderer>().set_mesh(eng::Mesh::quad);
    root.add_child("Anim");
    return root;
}

// main.gd "D" (_run_d): 1000 instances made, added and freed as a warm-up, then 10,000 timed;
// one iteration is those 10,000 and the frame that gives their memory back.
void BM_PeerD_10000InstancesAddFree(benchmark::State& state) {
    test::TestWorld tw;
    eng::Node& holder = tw.world->create("World");
    const eng::Node& ps = build_peer_template(tw);
    auto make_and_free = [&](int count) {
        for (int i = 0; i < count; ++i) tw.world->destroy(tw.world->instantiate(ps, &holder));
        tw.step();
    };
    make_and_free(1000);
    for (auto _ : state) make_and_free(10000);
    state.counters["per_instance"] =
        benchmark::Counter(10000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["children_left"] = static_cast<double>(holder.live_children().size());
}
BENCHMARK(BM_PeerD_10000InstancesAddFree)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The variants below are the game's own way of writing the same kinds of work: the heading kept
// and turned by hand with its own sine and cosine, a tween on a part of the creature with an
// ease, a list walk with no steering, one instance at a time.

constexpr float kSpeed = 1.5f;        // units a second along the facing
constexpr float kTurnRate = 1.88f;    // radians a second about y, at most
constexpr float kArrival = 0.5f;      // a new target when this close
constexpr float kTargetSpan = 10.0f;  // targets in +-10 on x and z
constexpr float kTweenSeconds = 2.0f;

// A small seeded linear congruential generator, one per creature.
struct Lcg {
    std::uint32_t state;
    float next_unit() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float next_span() { return (next_unit() * 2.0f - 1.0f) * kTargetSpan; }
};

class Steering : public eng::Behaviour<Steering> {
public:
    static constexpr std::string_view kType = "Steering";
    Lcg random{1};
    eng::Vec3 target{0.0f};
    // The part a move tween carries up and down, restarted whenever it ends; none without tween.
    eng::Ref<eng::Node> body;
    bool body_up = false;
    int arrivals = 0;
    int tween_starts = 0;

    void update() override {
        const float dt = world().clock().delta;
        eng::Node& n = node();
        const eng::Vec3 euler = n.local_euler();
        float heading = glm::radians(euler.y);
        const eng::Vec3 here = n.position();
        const eng::Vec3 to{target.x - here.x, 0.0f, target.z - here.z};
        float turn = std::atan2(to.x, to.z) - heading;
        while (turn > std::numbers::pi_v<float>) turn -= 2.0f * std::numbers::pi_v<float>;
        while (turn < -std::numbers::pi_v<float>) turn += 2.0f * std::numbers::pi_v<float>;
        heading += glm::clamp(turn, -kTurnRate * dt, kTurnRate * dt);
        n.set_local_euler({euler.x, glm::degrees(heading), euler.z});
        n.set_position(here + eng::Vec3(std::sin(heading), 0.0f, std::cos(heading)) * (kSpeed * dt));
        if (glm::length(to) < kArrival) {
            target = {random.next_span(), 0.0f, random.next_span()};
            ++arrivals;
        }
        if (eng::Node* b = body.get(); b && !world().tweens().any_running(*b)) {
            body_up = !body_up;
            ++tween_starts;
            world().tweens().start(*b, eng::TweenProperty::local_position, {0.0f, body_up ? 1.0f : 0.0f, 0.0f},
                                   kTweenSeconds, eng::Ease::in_out_sine);
        }
    }
};

// Creature i starts at its own place and heading with its own target, all from its index.
void add_steering_creatures(test::TestWorld& tw, int count, bool tweened) {
    for (int i = 0; i < count; ++i) {
        eng::Node& n = tw.world->create("creature");
        n.set_position({static_cast<float>(i % 40) - 20.0f, 0.0f, static_cast<float>(i / 40) - 12.0f});
        n.set_local_euler({0.0f, static_cast<float>((i * 37) % 360), 0.0f});
        eng::Node& body = n.add_child("body");
        auto& s = n.add<Steering>();
        s.random.state = static_cast<std::uint32_t>(i) * 2654435761u + 1u;
        s.target = {s.random.next_span(), 0.0f, s.random.next_span()};
        if (tweened) s.body = &body;
    }
}

void run_steering(benchmark::State& state, bool tweened) {
    test::TestWorld tw;
    add_steering_creatures(tw, 1000, tweened);
    tw.steps(2);
    for (auto _ : state) tw.step();
    int arrivals = 0, tween_starts = 0;
    for (const auto& root : tw.world->roots()) {
        arrivals += root->get<Steering>()->arrivals;
        tween_starts += root->get<Steering>()->tween_starts;
    }
    state.counters["arrivals"] = arrivals;
    state.counters["tween_starts"] = tween_starts;
}

void BM_SteeringWithPartTween(benchmark::State& state) { run_steering(state, true); }
BENCHMARK(BM_SteeringWithPartTween)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SteeringOwnHeading(benchmark::State& state) { run_steering(state, false); }
BENCHMARK(BM_SteeringOwnHeading)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Walks the whole list every frame and keeps the nearest live other.
class ListWalker : public eng::Behaviour<ListWalker> {
public:
    static constexpr std::string_view kType = "ListWalker";
    const std::vector<eng::Ref<eng::Node>>* list = nullptr;
    int live_seen = 0;
    eng::Node* nearest = nullptr;

    void update() override {
        const eng::Vec3 here = node().position();
        float best = 1e30f;
        live_seen = 0;
        nearest = nullptr;
        for (const eng::Ref<eng::Node>& r : *list) {
            eng::Node* other = r.get();
            if (!other) continue;
            ++live_seen;
            if (other == &node()) continue;
            const eng::Vec3 d = other->position() - here;
            if (const float d2 = glm::dot(d, d); d2 < best) {
                best = d2;
                nearest = other;
            }
        }
    }
};

void BM_5WalkersOf10000Refs(benchmark::State& state) {
    test::TestWorld tw;
    std::vector<eng::Ref<eng::Node>> list;
    list.reserve(10000);
    std::vector<ListWalker*> walkers;
    for (int i = 0; i < 10000; ++i) {
        // The live five are spread through the list, as creatures made among many that went.
        const bool live = i % 2000 == 1999;
        eng::Node& n = tw.world->create(live ? "creature" : "gone");
        n.set_position({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
        list.emplace_back(&n);
        if (live) {
            auto& w = n.add<ListWalker>();
            w.list = &list;
            walkers.push_back(&w);
        } else {
            tw.world->destroy(n);
        }
    }
    tw.steps(2);
    for (auto _ : state) tw.step();
    state.counters["live_seen"] = static_cast<double>(walkers.front()->live_seen);
}
BENCHMARK(BM_5WalkersOf10000Refs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

class Holder : public eng::Behaviour<Holder> {
public:
    static constexpr std::string_view kType = "Holder";
    eng::Ref<eng::Node> part;
};

// One iteration makes and removes one instance; memory goes back at the end of a frame, one
// frame for every thousand instances.
void BM_CreateDestroy5NodeTemplateEach(benchmark::State& state) {
    test::TestWorld tw;
    eng::Node& tpl = tw.world->make_template("creature");
    eng::Node* parts[4];
    for (int i = 0; i < 4; ++i) parts[i] = &tpl.add_child("part" + std::to_string(i));
    tpl.add<Holder>().part = parts[3];
    parts[0]->add<Holder>().part = &tpl;
    int made = 0;
    for (auto _ : state) {
        tw.world->destroy(tw.world->instantiate(tpl));
        if (++made % 1000 == 0) tw.step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateDestroy5NodeTemplateEach)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
