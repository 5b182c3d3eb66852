// The yardstick workloads, written against the engine as game code would be: steering creatures
// with and without a move tween each, creatures walking a long list of mostly dead weak
// references, and making and removing a small template instance.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/tweener.h"
#include "engine/time/clock.h"
#include "tests/support/test_world.h"

namespace {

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

void BM_PeerA_1000SteeringWithTween(benchmark::State& state) { run_steering(state, true); }
BENCHMARK(BM_PeerA_1000SteeringWithTween)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PeerB_1000Steering(benchmark::State& state) { run_steering(state, false); }
BENCHMARK(BM_PeerB_1000Steering)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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

void BM_PeerC_5CreaturesWalk10000Refs(benchmark::State& state) {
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
BENCHMARK(BM_PeerC_5CreaturesWalk10000Refs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

class Holder : public eng::Behaviour<Holder> {
public:
    static constexpr std::string_view kType = "Holder";
    eng::Ref<eng::Node> part;
};

// One iteration makes and removes one instance; memory goes back at the end of a frame, one
// frame for every thousand instances.
void BM_PeerD_CreateDestroy5NodeTemplate(benchmark::State& state) {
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
BENCHMARK(BM_PeerD_CreateDestroy5NodeTemplate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
