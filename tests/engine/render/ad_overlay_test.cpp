/*
 * Drives the ad overlay against a simulated ad service, with handmade input and no window. Ads
 * holds the service and can put an interstitial on show; the tests then pass Input values through
 * filter() to see which clicks, keys and fingers are taken out, or call layers() and look at the
 * images. Overlay and tests act on the same service, so a click the overlay handles shows up in
 * the service's state, and an ad closed through the service vanishes from the layers.
 */
#include "engine/render/ad_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr eng::Screen kScreen{540, 960};

// Declared ahead of the overlay in each test, so the service is destroyed after the overlay built
// on it.
struct Ads {
    Ads() : service(0.0, false, [](const std::string&) {}) {}
    // A loaded interstitial on show, its events counted.
    void show_interstitial() {
        inter = service.create_interstitial("unit");
        // The handler keeps this pointer, so an Ads must not be copied or moved once an
        // interstitial has been made.
        inter->on_event([this](eng::AdEvent e) { events.push_back(e); });
        inter->load({});
        // The service gets its turn between load() and show(). An advance of 0.0 is enough for the
        // ad to be ready, as the first test asserts.
        service.advance(0.0);
        inter->show();
    }
    eng::SimAdService service;
    std::shared_ptr<eng::InterstitialAd> inter;
    std::vector<eng::AdEvent> events;
};

// The centre of the close button in screen pixels (origin bottom left).
eng::Vec2 on_close() {
    const eng::Rect r = eng::AdOverlay::close_rect(kScreen);
    // close_rect() counts y from the top and the mouse from the bottom, hence the flip. On this
    // 960-row screen a button with y 20 and height 40 would have its centre at 960 - 40 = 920.
    return {r.x + r.width / 2, static_cast<float>(kScreen.height) - (r.y + r.height / 2)};
}

eng::Input click(eng::Vec2 at) {
    eng::Input in;
    in.mouse_down = in.mouse_held = true;
    in.mouse_position = at;
    return in;
}

TEST(AdOverlay, AShownInterstitialTakesEveryClickAndItsButtonClosesIt) {
    Ads ads;
    eng::AdOverlay overlay(ads.service, nullptr);
    ads.show_interstitial();
    ASSERT_TRUE(ads.service.state().inter_showing);

    // The middle of the 540 by 960 screen, away from the close button: the click is swallowed and
    // the ad stays up.
    eng::Input elsewhere = click({270.0f, 480.0f});
    elsewhere.keys_down = {eng::Key::r};
    overlay.filter(elsewhere, kScreen);
    EXPECT_FALSE(elsewhere.mouse_down);
    EXPECT_FALSE(elsewhere.mouse_held);
    EXPECT_TRUE(elsewhere.keys_down.empty());
    EXPECT_TRUE(ads.service.state().inter_showing);

    eng::Input close = click(on_close());
    overlay.filter(close, kScreen);
    EXPECT_FALSE(close.mouse_down) << "the click that closes the ad is not the game's";
    EXPECT_FALSE(ads.service.state().inter_showing);
    EXPECT_EQ(ads.events.back(), eng::AdEvent::closed);

    // The same point as the first click, so only the ad's absence can explain the different
    // outcome.
    eng::Input later = click({270.0f, 480.0f});
    overlay.filter(later, kScreen);
    EXPECT_TRUE(later.mouse_down) << "with the ad gone the game has its clicks again";
}

TEST(AdOverlay, TheBackKeyClosesItAndFingersOnItStayWithItUntilLifted) {
    Ads ads;
    eng::AdOverlay overlay(ads.service, nullptr);
    ads.show_interstitial();

    // Finger 0 comes down while the ad is up, which ties it to the ad for the frames that follow.
    eng::Input touch;
    touch.touches = {{0, {100.0f, 100.0f}}};
    overlay.filter(touch, kScreen);
    EXPECT_TRUE(touch.touches.empty());

    eng::Input back;
    back.touches = {{0, {100.0f, 100.0f}}};
    back.keys_down = {eng::Key::back};
    overlay.filter(back, kScreen);
    EXPECT_FALSE(ads.service.state().inter_showing);
    EXPECT_TRUE(back.keys_down.empty());

    eng::Input still;
    // The ad is gone, but finger 0 has merely moved 20 pixels without lifting, so it is still
    // withheld. Finger 1 is new and passes through.
    still.touches = {{0, {120.0f, 100.0f}}, {1, {300.0f, 300.0f}}};
    overlay.filter(still, kScreen);
    ASSERT_EQ(still.touches.size(), 1u) << "finger 0 came down on the ad";
    EXPECT_EQ(still.touches[0].finger, 1);

    // A frame without touches tells the overlay that finger 0 has lifted. Without it, the next
    // frame would look like the same touch going on.
    eng::Input lifted;
    overlay.filter(lifted, kScreen);
    eng::Input again;
    again.touches = {{0, {120.0f, 100.0f}}};
    overlay.filter(again, kScreen);
    EXPECT_EQ(again.touches.size(), 1u);
}

TEST(AdOverlay, PlaceholdersShowWhileTheAdsDo) {
    Ads ads;
    eng::AdOverlay overlay(ads.service, nullptr);
    EXPECT_TRUE(overlay.layers(kScreen).empty());

    auto banner = ads.service.create_banner("banner", eng::AdSize::standard, eng::AdPosition::bottom);
    banner->load({});
    ads.service.advance(0.0);
    ASSERT_TRUE(ads.service.state().banner_visible);
    std::vector<eng::Layer> layers = overlay.layers(kScreen);
    ASSERT_EQ(layers.size(), 1u);
    const eng::Image& strip = *layers[0].image;
    EXPECT_EQ(strip.width(), kScreen.width);
    // Layer positions count from the top, so the strip's y plus its height must come to 960.
    EXPECT_EQ(layers[0].y + strip.height(), kScreen.height) << "at the bottom";
    EXPECT_EQ(strip.at(10, strip.height() - 2).a, 255) << "opaque";

    ads.show_interstitial();
    layers = overlay.layers(kScreen);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].image->width(), kScreen.width);
    EXPECT_EQ(layers[1].image->height(), kScreen.height);
    const eng::Rect c = eng::AdOverlay::close_rect(kScreen);
    // Sampled two rows below the button's top edge. No flip is needed here, since image rows and
    // close_rect() both count from the top.
    const eng::Rgba8 button = layers[1].image->at(static_cast<int>(c.x + c.width / 2), static_cast<int>(c.y + 2));
    const eng::Rgba8 backdrop = layers[1].image->at(10, 10);
    EXPECT_NE(button, backdrop) << "the close button stands out";

    banner->hide();
    ads.service.close_interstitial();
    EXPECT_TRUE(overlay.layers(kScreen).empty());
}

// A font that notes what it is asked to draw.
struct NotingFont : eng::TextRenderer {
    std::shared_ptr<const eng::Image> render(std::string_view utf8, int, int) override {
        drawn.emplace_back(utf8);
        // The size asked for is ignored; a single pixel gives the overlay an image to work with.
        return std::make_shared<eng::Image>(1, 1);
    }
    std::vector<std::string> drawn;
};

TEST(AdOverlay, PlaceholdersSpeakTheWordsTheyAreGivenAndFollowAChange) {
    Ads ads;
    NotingFont font;
    eng::AdTexts words{"広告", "全画面広告の見本"};
    // Captures words by reference, so assigning to it later reaches the overlay without building a
    // new one.
    eng::AdOverlay overlay(ads.service, &font, [&words] { return words; });
    auto banner = ads.service.create_banner("banner", eng::AdSize::standard, eng::AdPosition::bottom);
    banner->load({});
    ads.service.advance(0.0);
    ads.show_interstitial();

    overlay.layers(kScreen);
    // With both ads showing, the first text is asked for twice and the second once, followed by
    // the close button's X.
    EXPECT_EQ(font.drawn, (std::vector<std::string>{"広告", "広告", "全画面広告の見本", "X"}));
    font.drawn.clear();
    overlay.layers(kScreen);
    EXPECT_TRUE(font.drawn.empty()) << "the same words are not drawn again";

    words = {"광고", "전체 화면 광고 자리"};
    overlay.layers(kScreen);
    // A change of words has the unchanged X drawn again too.
    EXPECT_EQ(font.drawn, (std::vector<std::string>{"광고", "광고", "전체 화면 광고 자리", "X"}));

    NotingFont plain;
    // Given no text function, the overlay falls back on its own English words. Both ads are still
    // showing on the shared service.
    eng::AdOverlay without(ads.service, &plain);
    without.layers(kScreen);
    EXPECT_EQ(plain.drawn,
              (std::vector<std::string>{"Advertisement", "Advertisement", "full-screen placeholder", "X"}));
}

}  // namespace
