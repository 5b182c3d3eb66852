/*
 * Checks how a UI block makes way for a banner at the bottom of the screen. The UI is 2000 units
 * wide, so the screen's shape sets its height, and the banner's pixels are converted to units by
 * the same ratio. Depending on the room above the strip, the block stays put, moves up or shrinks,
 * and it returns to its authored layout once the banner hides.
 */
#include <gtest/gtest.h>

#include "engine/ads/sim_ad_service.h"
#include "engine/ui/ui_root.h"
#include "game/screen/Banner_clearance.h"
#include "tests/support/test_world.h"

namespace {

// A block 2500 UI units high at the centre of a 2000-unit-wide UI, with a banner that can show.
struct Cleared {
    test::TestWorld tw;
    eng::SimAdService* ads = nullptr;
    std::shared_ptr<eng::BannerAd> banner;
    eng::Node* block = nullptr;

    explicit Cleared(eng::Screen screen) {
        tw.platform.screen = screen;
        auto service = std::make_unique<eng::SimAdService>(0.0, false, [](const std::string&) {});
        // The platform takes ownership on the next line; this raw pointer keeps the simulated
        // service within reach.
        ads = service.get();
        tw.platform.ads = std::move(service);
        eng::Node& ui = tw.world->create("UIRoot");
        ui.add<eng::UIRoot>();
        block = &ui.add_child("block");
        block->set_local_scale({8, 8, 1});
        block->add<Banner_clearance>().content_height = 2500;
        tw.step();
    }
    void show_banner() {
        banner = ads->create_banner("unit", eng::AdSize::standard, eng::AdPosition::bottom);
        banner->load({});
        ads->advance(0.0);
        // The block reacts to the banner in a frame, so the checks must come after this step.
        tw.step();
    }
};

TEST(BannerClearance, TheAuthoredLayoutStandsWithoutABannerOrWhereTheBlockClearsIt) {
    Cleared tablet({768, 1024});
    EXPECT_EQ(tablet.block->local_position(), eng::Vec3(0, 0, 0));
    // The UI is about 3556 units high here, which leaves some 528 below the block.
    Cleared phone({1080, 1920});
    phone.show_banner();
    EXPECT_EQ(phone.block->local_position(), eng::Vec3(0, 0, 0)) << "a 9:16 screen has room below the block";
    EXPECT_EQ(phone.block->local_scale(), eng::Vec3(8, 8, 1));
}

TEST(BannerClearance, WhereTheRoomAboveTheStripIsShortTheBlockShrinksIntoIt) {
    Cleared k({768, 1024});  // 2667 units high; the strip is 107 px = 279 units
    k.show_banner();
    const float strip = 107.0f * 2667.0f / 1024.0f;
    const float room = 2667.0f - strip;
    // The 80 units are a 40-unit margin above and below: about 2388 / 2580 = 0.926, so the scale
    // drops from 8 to about 7.4.
    const float s = room / (2500.0f + 80.0f);
    EXPECT_NEAR(k.block->local_scale().x, 8.0f * s, 1e-3f);
    EXPECT_NEAR(k.block->local_scale().y, 8.0f * s, 1e-3f);
    EXPECT_EQ(k.block->local_scale().z, 1.0f);
    EXPECT_NEAR(k.block->local_position().y, 0.5f * strip, 0.5f) << "centred in the room above the strip";
    k.banner->hide();
    k.tw.step();
    EXPECT_EQ(k.block->local_position(), eng::Vec3(0, 0, 0)) << "back to the authored layout";
    EXPECT_EQ(k.block->local_scale(), eng::Vec3(8, 8, 1));
}

TEST(BannerClearance, WhereThereIsRoomTheBlockOnlyMovesUpAsFarAsItMust) {
    Cleared k({640, 1000});  // 3125 units high; the strip is 89 px = 278 units
    k.show_banner();
    // The strip's top edge measured from the centre, 278 - 1562.5 = -1284. Adding half the block
    // and one margin lifts the block by about 5.6 units.
    const float bottom = 89.0f * 3125.0f / 1000.0f - 0.5f * 3125.0f;
    EXPECT_EQ(k.block->local_scale(), eng::Vec3(8, 8, 1));
    EXPECT_NEAR(k.block->local_position().y, bottom + 1250.0f + 40.0f, 0.5f);
}

}  // namespace
