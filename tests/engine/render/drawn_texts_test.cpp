// The boxes the renderer reports for the texts it drew hold the pixels it drew for them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/desktop/font.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

constexpr int kSide = 400;
// Two pixels a UI unit, so a text's pixel size is not its font size.
constexpr int kUiWidth = kSide / 2;

// A square screen with nothing but a UI on it. The UI's origin is the screen's centre, so x runs
// from -100 to 100 units, and a text's pixel position is 200 plus twice its offset.
struct Screen2d {
    Screen2d() {
        tw.platform.screen = {kSide, kSide};
        tw.enter_scene("Texts");
        ui = &tw.world->create("ui").add<UIRoot>();
        ui->set_manual_width(kUiWidth);
    }
    Label& label(const std::string& name, Vec2 at, const std::string& text, int size) {
        Node& n = ui->node().add_child(name);
        n.set_local_position({at.x, at.y, 0});
        Label& l = n.add<Label>();
        l.set_text(text);
        l.set_font_size(size);
        return l;
    }
    // Reads the names through the reported elements, so call it while their nodes are still in the
    // world.
    std::vector<std::string> names(const std::vector<DrawnText>& texts) const {
        std::vector<std::string> out;
        for (const DrawnText& t : texts) out.push_back(t.element->node().name());
        return out;
    }
    test::TestWorld tw;
    UIRoot* ui = nullptr;
    Font font;
    // Declared after the font, so that the font is built first and outlives the renderer holding
    // its address.
    FrameRenderer renderer{&font};
};

// Any channel above zero counts, so the faintest smoothed edge of a letter must lie in a box too.
// This relies on a black background.
bool inked(Rgba8 p) { return p.r + p.g + p.b > 0; }

// A pixel the box only partly covers still counts: a box from 10.4 to 15.6 holds columns 10 to 15.
bool holds(const DrawnText& t, int x, int y) {
    return x >= std::floor(t.x) && x < std::ceil(t.x + t.width) && y >= std::floor(t.y) &&
           y < std::ceil(t.y + t.height);
}

TEST(DrawnTexts, EveryInkedPixelLiesInTheBoxOfOneTextAndEveryBoxHoldsInk) {
    Screen2d s;
    s.label("plain", {-50, 70}, "Pounce", 15);
    s.label("wrapped", {0, 10}, "one two three four five", 12).set_width(75);
    s.label("edge", {-100, -40}, "half off", 15);
    // A turned text still gets an upright box, which has to enclose all its slanted pixels.
    Node& turned = s.ui->node().add_child("turned");
    turned.set_local_position({40, -75, 0});
    turned.set_local_euler({0, 0, 30});
    Text& text = turned.add<Text>();
    text.set_text("turned");
    text.set_size(12);

    const Image& frame = s.renderer.render(*s.tw.world);
    const std::vector<DrawnText> texts = s.renderer.drawn_texts();
    // Stops here on a mismatch, because the checks below pick texts by their index in this order.
    ASSERT_EQ(s.names(texts), (std::vector<std::string>{"plain", "wrapped", "edge", "turned"}));

    std::vector<int> ink(texts.size(), 0);
    int stray = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (!inked(frame.row(y)[x])) continue;
            int owners = 0;
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (holds(texts[i], x, y)) ++owners, ++ink[i];
            // Stray pixels are those in no box and those in more than one, so the texts above must
            // be placed with their boxes apart.
            if (owners != 1) ++stray;
        }
    EXPECT_EQ(stray, 0);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_GT(ink[i], 0) << s.names(texts)[i];

    // 15 units at two pixels a unit.
    EXPECT_EQ(texts[0].pixel_size, 30);
    // The wrapped label is one box over all its lines, no wider than its width.
    EXPECT_GE(texts[1].height, 2.0f * static_cast<float>(texts[1].pixel_size));
    // 75 units at two pixels a unit. The height check above asks for at least two lines of 24
    // pixels.
    EXPECT_LE(texts[1].width, 150.0f);
    // The text is centred on the screen's left edge, and its box is reported whole, not cut at the
    // frame.
    EXPECT_LT(texts[2].x, 0.0f);
}

TEST(DrawnTexts, OnlyTextsDrawnOnTheFrameAreListedByDepthThenHierarchy) {
    Screen2d s;
    // Made first but with the greater depth, so it must be listed after "back".
    s.label("front", {0, 50}, "front", 15).set_depth(1);
    s.label("back", {0, 0}, "back", 15);
    s.label("inactive", {0, -50}, "inactive", 15).node().set_active(false);
    s.label("disabled", {0, -50}, "disabled", 15).set_enabled(false);
    s.label("clear", {0, -50}, "clear", 15).set_alpha(0.0f);
    s.label("empty", {0, -50}, "", 15);
    // 200 units right of the centre, while the screen ends at 100.
    s.label("away", {kUiWidth, 0}, "away", 15);
    s.label("flat", {0, -50}, "flat", 15).node().set_local_scale({0, 0, 0});
    Node& faded = s.ui->node().add_child("faded");
    faded.add<Panel>().set_alpha(0.0f);
    // The label's own alpha is left alone; the panel above it is what makes it invisible.
    Label& under = faded.add_child("under").add<Label>();
    under.set_text("under");

    s.renderer.render(*s.tw.world);
    EXPECT_EQ(s.names(s.renderer.drawn_texts()), (std::vector<std::string>{"back", "front"}));
}

}  // namespace
}  // namespace eng
