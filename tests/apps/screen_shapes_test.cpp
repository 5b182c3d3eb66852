// The game at every screen shape, as the simulator runs it: the portrait area, the lock in view
// and answering a click where it shows, the menu whole on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/ads/ad_client.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "tests/apps/shipped_sim.h"

namespace {

// One surface size to test. The name becomes the test's suffix, so it holds only letters, digits
// and underscores.
struct Shape {
    const char* name;
    int width, height;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in Shape's namespace; without it
// a failure prints the parameter's raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// A widget's extent in surface pixels (origin bottom left).
struct Box {
    float left, bottom, right, top;
    eng::Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

Box surface_box(const eng::Node& n, const eng::ScreenFit& fit) {
    const eng::UIRoot* root = nullptr;
    for (const eng::Node* p = &n; p && !root; p = p->parent()) root = p->get<eng::UIRoot>();
    const auto* w = n.get<eng::Widget>();
    EXPECT_TRUE(root && w) << n.name();
    // EXPECT does not stop the function, so this return keeps a null root or widget from being
    // used; the caller gets a zero box.
    if (!root || !w) return {};
    const eng::Vec3 rs = root->node().lossy_scale(), s = n.lossy_scale();
    // Dividing the node's scale by the root's leaves the scale between the two, and the root's
    // pixels per unit does the rest: 100 units at relative scale 1 and 2 pixels per unit reach 100
    // pixels each side of the centre.
    const float half_w = 0.5f * static_cast<float>(w->width()) * std::abs(s.x / rs.x) * root->pixels_per_unit_x();
    const float half_h = 0.5f * static_cast<float>(w->height()) * std::abs(s.y / rs.y) * root->pixels_per_unit_y();
    const eng::Vec2 c = fit.to_surface(root->to_screen(root->ui_position(n)));
    return {c.x - half_w, c.y - half_h, c.x + half_w, c.y + half_h};
}

// A node's position as a zero-size box in surface pixels.
Box surface_box_of_point(const eng::Node& n, const eng::ScreenFit& fit) {
    const eng::UIRoot* root = nullptr;
    for (const eng::Node* p = &n; p && !root; p = p->parent()) root = p->get<eng::UIRoot>();
    const eng::Vec2 c = fit.to_surface(root->to_screen(root->ui_position(n)));
    return {c.x, c.y, c.x, c.y};
}

// Screen pixels per unit of the node's own size, upwards.
float pixels_per_unit(const eng::Node& n) {
    const eng::UIRoot* root = nullptr;
    for (const eng::Node* p = &n; p && !root; p = p->parent()) root = p->get<eng::UIRoot>();
    return std::abs(n.lossy_scale().y / root->node().lossy_scale().y) * root->pixels_per_unit_y();
}

// Inside the game's area, which lies inside the surface.
void expect_in_view(const Box& b, const eng::ScreenFit& fit, const std::string& what) {
    // The bars lie only at the sides, so x starts at the area's left edge and y at 0. Touching an
    // edge still counts as inside.
    const auto x0 = static_cast<float>(fit.area().x);
    const auto x1 = x0 + static_cast<float>(fit.area().width);
    const auto top = static_cast<float>(fit.area().height);
    EXPECT_TRUE(b.left >= x0 && b.right <= x1 && b.bottom >= 0 && b.top <= top)
        << what << " lies at x " << b.left << ".." << b.right << ", y " << b.bottom << ".." << b.top
        << " outside the area x " << x0 << ".." << x1 << ", y 0.." << top;
}

// Starts the shipped game at the parameter's surface size on the first call of runner(). Later
// scripts in the same test run on that same game, so scenes and panels carry over between run()
// calls. fit_ is given the same size, and box() uses it to turn the game's layout into the surface
// pixels that click commands take.
class ScreenShape : public test::ShippedSim<Shape> {
protected:
    pounce::SimRunner& runner() {
        if (!runner_) {
            fit_.set_surface({GetParam().width, GetParam().height});
            runner_ = &start(GetParam().width, GetParam().height);
        }
        return *runner_;
    }
    // A failed ASSERT leaves only this helper, so the test that called it goes on.
    void run(const std::string& script) { ASSERT_EQ(runner().run(script), 0) << out.str(); }
    Box box(const std::string& name) {
        eng::Node* n = runner().world().find(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? surface_box(*n, fit_) : Box{};
    }

    eng::ScreenFit fit_;
    pounce::SimRunner* runner_ = nullptr;
};

TEST_P(ScreenShape, TheGameIsPortraitWithBarsBesideIt) {
    runner();
    const eng::Screen s = runner().platform().screen;
    EXPECT_LE(static_cast<double>(s.width) / s.height, 0.75 + 1e-9);
    EXPECT_EQ(s.height, GetParam().height);
    // The height is kept and the width is at most three quarters of it: 1920x1080 gives 1080 * 3 /
    // 4 = 810, while 1080x1920 would allow 1440 and keeps its 1080.
    EXPECT_EQ(s.width, std::min(GetParam().width, GetParam().height * 3 / 4));
    run("scene GamePlay_ios\nframes 2\n");
    const eng::Image& shot = runner().render();
    EXPECT_EQ(shot.width(), GetParam().width) << "a screenshot shows the whole surface";
    EXPECT_EQ(shot.height(), GetParam().height);
    // Only surfaces wider than 3:4 have bars; half of the area's left offset is the middle of the
    // left bar.
    if (fit_.area().x > 0) {
        const eng::Rgba8 bar = shot.at(fit_.area().x / 2, shot.height() / 2);
        EXPECT_EQ(bar, (eng::Rgba8{0, 0, 0, 255})) << "the bars are black";
    }
}

TEST_P(ScreenShape, ThePlaysLockIsInViewAndAClickOnItUnlocks) {
    for (const char* scene : {"GamePlay_ios", "HatePlay"}) {
        SCOPED_TRACE(scene);
        run(std::string("scene ") + scene + "\nseconds 1\n");
        const Box lock = box("btn_play_lock");
        expect_in_view(lock, fit_, "the lock");
        // The click goes to the centre just measured, in surface pixels, so a wrong mapping from
        // screen to surface would miss the lock.
        std::ostringstream click;
        click << "click " << lock.centre().x << " " << lock.centre().y << "\nframes 2\n";
        run(click.str());
        eng::Node* group = runner().world().find("rightUP_btns");
        ASSERT_NE(group, nullptr) << "a click where the lock shows unlocks the controls";
        expect_in_view(box("btn_play_close"), fit_, "the close button");
        expect_in_view(box("btn_play_option"), fit_, "the options button");
    }
}

TEST_P(ScreenShape, TheMainMenuIsWholeOnTheScreen) {
    run("scene main_ios\nseconds 2\n");
    for (const char* name : {"btn_like", "btn_scare", "btn_info", "btn_bird", "btn_quit"})
        expect_in_view(box(name), fit_, name);
}

// The main panel's title picture (a cat pouncing, under the game's name) is drawn whole in the
// room between the name and the first button, where the panel was bare.
TEST_P(ScreenShape, TheTitlePictureFillsTheRoomUnderTheName) {
    run("scene main_ios\nseconds 2\n");
    const Box art = box("title_art"), name = box("title_main"), first = box("btn_like");
    expect_in_view(art, fit_, "the title picture");
    // Box y grows upwards, so under the name means a smaller y; one pixel of overlap is allowed.
    EXPECT_LE(art.top, name.bottom + 1.0f) << "over the name";
    EXPECT_GE(art.bottom, first.top - 1.0f) << "over the first button";
    // Kept by value so the next render cannot change it. No frames run between the two renders, so
    // the pixels that differ are those the picture drew; a spot with the same colour as what lies
    // behind it does not count.
    const eng::Image with = runner().render();
    test::hide_all(runner().world(), "title_art");
    const eng::Image& without = runner().render();
    long drawn = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) drawn += with.at(x, y) == without.at(x, y) ? 0 : 1;
    // Surface rows run up from the bottom, so the box's area is all that matters here.
    EXPECT_GE(static_cast<float>(drawn), 0.2f * (art.right - art.left) * (art.top - art.bottom)) << "a bare title";
}

// The banner shows in the menu: every panel's buttons and their captions stay above its strip, and
// a click where Quit shows quits.
TEST_P(ScreenShape, TheMenuKeepsClearOfTheBannersStrip) {
    run("scene main_ios\nseconds 2\n");
    // The strip is measured from the bottom of the game's screen, where surface y is 0 too, so a
    // box's bottom compares with it directly.
    const float strip = static_cast<float>(eng::standard_banner_height(runner().platform().screen));
    ASSERT_TRUE(runner().platform().ads->shown_banner_height(runner().platform().screen) > 0) << "the banner shows";
    struct Panel {
        const char* open;   // the button that brings it into view, none for the main panel
        const char* close;  // the button that takes it out again
        std::vector<const char*> buttons;
    };
    // Each panel is closed before the next one opens, so they all open from the main panel, and
    // the main panel is back for the click on Quit at the end.
    const Panel panels[] = {
        {nullptr, nullptr, {"btn_like", "btn_scare", "btn_info", "btn_bird", "btn_quit"}},
        {"btn_like", "btn_like_back", {"btn_like_mixed", "btn_like_options", "btn_like_back"}},
        {"btn_scare", "btn_hate_back", {"btn_hate_back"}},
        {"btn_info", "btn_info_close", {"btn_language", "btn_info_close"}},
    };
    for (const Panel& p : panels) {
        if (p.open) run(std::string("press ") + p.open + "\nseconds 1.5\n");
        for (const char* name : p.buttons) {
            SCOPED_TRACE(name);
            const Box b = box(name);
            expect_in_view(b, fit_, name);
            EXPECT_GE(b.bottom, strip) << name << " reaches into the banner's strip";
            if (eng::Node* caption = runner().world().find(std::string(name) + "_caption")) {
                const auto* label = caption->get<eng::Label>();
                const Box c = surface_box_of_point(*caption, fit_);
                // A caption is measured from its centre and font size, not from a widget box: size
                // 30 at 2 pixels per unit reaches 30 pixels below the centre.
                const float half_text = 0.5f * static_cast<float>(label->font_size()) * pixels_per_unit(*caption);
                EXPECT_GE(c.bottom - half_text, strip) << name << "'s caption reaches into the banner's strip";
            }
        }
        if (p.close) run(std::string("press ") + p.close + "\nseconds 1.5\n");
    }
    const Box quit = box("btn_quit");
    std::ostringstream click;
    click << "click " << quit.centre().x << " " << quit.centre().y << "\nframes 2\n";
    // Clears the trace, so the quit found below comes from this click.
    out.str("");
    run(click.str());
    EXPECT_NE(out.str().find(" quit"), std::string::npos) << "a click where Quit shows quits";
}

TEST_P(ScreenShape, AScreenshotShowsTheBannerAsTheWindowDoes) {
    run("scene main_ios\nseconds 2\n");
    const eng::Image& shot = runner().render();
    // Four pixels in from the area's left edge, clear of the side bar. Image rows run down, so
    // height - 2 is the row next to the bottom one.
    const int x = fit_.area().x + 4;
    const eng::Rgba8 strip = shot.at(x, shot.height() - 2);
    EXPECT_EQ(strip, (eng::Rgba8{41, 41, 48, 255})) << "the banner's strip at the bottom of the game's screen";
    run("press btn_like\nseconds 1\npress btn_like_Fish\nseconds 2\n");
    EXPECT_NE(runner().render().at(x, shot.height() - 2), strip) << "no banner in a play";
}

// The first three are wider than 3:4 and get bars, with the game 405, 810 and 750 pixels wide;
// 768x1024 is exactly 3:4, and the last three are narrower and keep their full width.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape,
                         testing::Values(Shape{"landscape_960x540", 960, 540}, Shape{"landscape_1920x1080", 1920, 1080},
                                         Shape{"square_1000", 1000, 1000}, Shape{"tablet_768x1024", 768, 1024},
                                         Shape{"phone_1080x1920", 1080, 1920}, Shape{"phone_1080x2520", 1080, 2520},
                                         Shape{"narrow_600x2400", 600, 2400}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
