// Creatures keep crossing the field at every speed: over ten minutes of play nobody stays long
// without reaching its next point.
#include <algorithm>
#include <string>
#include <vector>

#include "game/chase/One_obj_movement.h"
#include "tests/support/game_fixture.h"

namespace {

struct Crossing {
    const char* set;
    int anim_speed;
};

void PrintTo(const Crossing& c, std::ostream* os) { *os << c.set << " at speed " << c.anim_speed; }

class CrossingTest : public test::GameFixture, public testing::WithParamInterface<Crossing> {};

TEST_P(CrossingTest, EveryCreatureKeepsReachingItsPointsForTenMinutes) {
    // The longest a creature at the slowest speed needs for one leg, waiting for others included.
    constexpr double kLongestLeg = 30.0;
    Statics::anim_speed = GetParam().anim_speed;
    Statics::max_obj = 3;
    choose_set(GetParam().set);
    load();
    // A creature has reached a point when it is within the arrival radius of the point it was
    // heading for before the frame.
    struct Watched {
        eng::Ref<One_obj_movement> movement;
        eng::Ref<eng::Node> target;
        double since;
    };
    std::vector<Watched> watched;
    double longest = 0.0;
    int arrivals = 0;
    const int frames = 10 * 60 * 60;
    for (int f = 0; f < frames; ++f) {
        step();
        const double now = f / 60.0;
        for (Watched& w : watched) {
            if (!w.movement || !w.target) continue;
            const float d = glm::distance(w.movement->node().position(), w.target->position());
            if (d < One_obj_movement::kArrivalRadius) {
                longest = std::max(longest, now - w.since);
                w.since = now;
                ++arrivals;
            }
        }
        for (eng::Node* n : creatures()) {
            auto* m = n->get<One_obj_movement>();
            if (std::none_of(watched.begin(), watched.end(), [&](const Watched& w) { return w.movement.get() == m; }))
                watched.push_back({m, nullptr, now});
        }
        for (Watched& w : watched)
            if (w.movement) w.target = w.movement->current_target;
    }
    for (const Watched& w : watched)
        if (w.movement) longest = std::max(longest, frames / 60.0 - w.since);
    EXPECT_EQ(watched.size(), 3u) << "no creature was lost or replaced";
    EXPECT_LT(longest, kLongestLeg) << "a creature went " << longest << " s without reaching a point (" << arrivals
                                    << " arrivals in all)";
}

std::string crossing_name(const testing::TestParamInfo<Crossing>& c) {
    return std::string(c.param.set) + "_speed" + std::to_string(c.param.anim_speed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrossingTest,
                         testing::Values(Crossing{"Mice", 1}, Crossing{"Mice", 2}, Crossing{"Mice", 3},
                                         Crossing{"Mice", 4}, Crossing{"Mice", 5}, Crossing{"Butterflies", 1},
                                         Crossing{"Butterflies", 2}, Crossing{"Butterflies", 3},
                                         Crossing{"Butterflies", 4}, Crossing{"Butterflies", 5}),
                         crossing_name);

}  // namespace
