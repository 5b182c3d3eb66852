// The water's caustics move: its frames sway the net a little at a time and come round again,
// and the fish play steps its ground through them while other sets keep their ground still.
#include "content/chase/water_caustics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/pictures/grounds.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/game_fixture.h"

namespace {

// Average change per pixel, read from the green channel only. The loops follow the size of the
// first image, so both must be equally large, and neither may be empty or the division is 0 by 0.
double mean_difference(const eng::Image& a, const eng::Image& b) {
    long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) sum += std::abs(a.at(x, y).g - b.at(x, y).g);
    return static_cast<double>(sum) / (a.width() * a.height());
}

TEST(WaterFrames, SwayTheNetALittleAtATimeAndComeRound) {
    // Frame numbers wrap in both directions: kWaterFrames is frame 0 again, and -1 is the last
    // frame.
    EXPECT_EQ(content::water_frame(0), "ground_water");
    EXPECT_EQ(content::water_frame(content::kWaterFrames), "ground_water");
    EXPECT_EQ(content::water_frame(-1), content::water_frame(content::kWaterFrames - 1));
    const eng::Image first = content::draw_ground("ground_water");
    const eng::Image next = content::draw_ground(content::water_frame(1));
    const eng::Image half = content::draw_ground(content::water_frame(content::kWaterFrames / 2));
    ASSERT_FALSE(next.empty());
    // Half a round away should differ clearly more than one step does: with a step of 0.4, the
    // half-way frame must differ by more than 0.6.
    const double step = mean_difference(first, next), across = mean_difference(first, half);
    EXPECT_GT(step, 0.1) << "the net does not move";
    EXPECT_GT(across, 1.5 * step) << "the net jumps about instead of moving on";
    // The neighbours on either side of frame 0 differ, so the net goes round instead of swinging
    // back the way it came.
    EXPECT_TRUE(content::draw_ground(content::water_frame(content::kWaterFrames - 1)) !=
                content::draw_ground(content::water_frame(1)));
}

class WaterCausticsPlay : public test::GameFixture {
protected:
    std::string ground_texture() {
        return tw.world->find("bg_ground")->get<eng::MeshRenderer>()->shared_material()->texture();
    }
};

TEST_F(WaterCausticsPlay, TheFishGroundStepsFourTimesASecondOthersStayStill) {
    choose_set("Fish");
    load();
    seconds(2.0);
    const std::string before = ground_texture();
    // Only the start of the name is checked, since after two seconds any frame may be showing.
    EXPECT_EQ(before.rfind("ground_water", 0), 0u) << before;
    seconds(content::WaterCaustics::kStepSeconds);
    EXPECT_NE(ground_texture(), before);
    EXPECT_FALSE(content::draw_ground(ground_texture()).empty()) << ground_texture();

    // The set is chosen before the scene is loaded again, so the ground is built for it.
    choose_set("Ladybugs");
    load();
    seconds(2.0);
    const std::string grass = ground_texture();
    seconds(1.0);
    EXPECT_EQ(ground_texture(), grass);
}

}  // namespace
