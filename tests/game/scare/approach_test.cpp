/*
 * Records a scare object's position, turn and volume on every frame from its appearance until it
 * is destroyed, then looks up in the record when each part of the approach began. The object
 * rises, walks forward, turns round, walks back, sinks and fades out. The start of each part is
 * compared with a sum of step lengths, and the positions at those frames show that the part before
 * had reached its target.
 */
#include <functional>
#include <ostream>
#include <string>

#include "tests/game/scare/scare_fixture.h"

namespace {

using eng::Vec3;

struct SpeedCase {
    float speed;
    double seconds_before_fade;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "speed " << c.speed; }

class ApproachTest : public test::ScareFixture, public ::testing::WithParamInterface<SpeedCase> {};

struct Sample {
    Vec3 pos;
    float turn;
    float volume;
};

TEST_P(ApproachTest, EachStepStartsAsTheLastTweenEndsAndTheFadeTakesAbout100Frames) {
    const SpeedCase c = GetParam();
    load({"wolf"}, c.speed);
    eng::Node& obj = next_object();
    // The turn is read from the body child, while the position and volume come from the object
    // itself.
    eng::Node& body = *obj.child("body");
    eng::Ref<eng::Node> alive(&obj);
    // samples[k]: the end of the approach's frame k.
    std::vector<Sample> samples;
    // The limit of 4000 frames, over a minute, ends the loop if the object is never destroyed.
    while (alive && samples.size() < 4000) {
        samples.push_back({obj.local_position(), body.euler().y, volume_of(obj)});
        tw.step();
    }
    const int gone = static_cast<int>(samples.size());
    auto first = [&](int from, const std::function<bool(const Sample&)>& when) {
        for (int k = from; k < gone; ++k)
            if (when(samples[static_cast<std::size_t>(k)])) return k;
        return -1;
    };
    // Each search begins at the frame found before it, since a condition such as a low height can
    // be true in more than one part of the approach.
    const int rise = first(0, [](const Sample& s) { return s.pos.y > test::kReady.y; });
    const int walk = first(rise, [](const Sample& s) { return s.pos.z < test::kStart.z; });
    const int turn = first(walk, [](const Sample& s) { return s.turn > 0.0f; });
    const int back = first(turn, [](const Sample& s) { return s.pos.z > test::kTurn.z; });
    const int sink = first(back, [](const Sample& s) { return s.pos.y < test::kStart.y; });
    const int fade = first(sink, [](const Sample& s) { return s.volume == 1.0f; });

    const double s = c.speed;
    // The first half second doesn't depend on the speed; the other steps are divided by it. At
    // speed 1 the sum is 0.5 + 1 + 15 + 0.5 + 15 + 1 = 33, at speed 2 it is 0.5 + 32.5 / 2 =
    // 16.75.
    double at = 0.5;
    EXPECT_EQ(rise, frames(at));
    EXPECT_EQ(walk, frames(at += 1 / s));
    EXPECT_EQ(turn, frames(at += 15 / s));
    EXPECT_EQ(back, frames(at += 0.5 / s));
    EXPECT_EQ(sink, frames(at += 15 / s));
    EXPECT_EQ(fade, frames(at += 1 / s));
    EXPECT_DOUBLE_EQ(at, c.seconds_before_fade);

    // Where one step begins, the tween before it has just ended exactly at its target.
    auto at_frame = [&](int k) { return samples.at(static_cast<std::size_t>(k)); };
    EXPECT_EQ(at_frame(rise - 1).pos, test::kReady);
    EXPECT_EQ(at_frame(walk).pos.y, test::kStart.y);
    EXPECT_EQ(at_frame(turn).pos, test::kTurn);
    EXPECT_NEAR(at_frame(back).turn, 180.0f, 1e-3f);
    EXPECT_EQ(at_frame(sink).pos.x, test::kStart.x);
    EXPECT_EQ(at_frame(sink).pos.z, test::kStart.z);
    EXPECT_EQ(at_frame(fade).pos, test::kReady);

    // The fade begins by jumping from the template's volume to 1.0, which is why that exact value
    // marks its first frame.
    EXPECT_EQ(at_frame(fade - 1).volume, test::kTemplateVolume);
    EXPECT_NEAR(at_frame(fade + 1).volume, 0.99f, 1e-6f);
    EXPECT_GE(at_frame(gone - 1).volume, 0.0f);
    EXPECT_LT(at_frame(gone - 1).volume, 0.01f);
    // Losing 0.01 a frame takes 100 frames from 1 to 0; the two extra frames leave room for
    // rounding and for the removal.
    EXPECT_GE(gone - fade, 100);
    EXPECT_LE(gone - fade, 102);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ApproachTest, ::testing::Values(SpeedCase{1.0f, 33.0}, SpeedCase{2.0f, 16.75}),
                         [](const auto& param_info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so the speed is written as a whole number; speeds such as
                             // 1.0 and 1.5 would clash.
                             return "speed" + std::to_string(static_cast<int>(param_info.param.speed));
                         });

}  // namespace
