// Every picture that a scene, an effect or the play screen names is drawn, and none is blank.
#include "content/pictures/pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/catch_log/picture_lookup.h"
#include "game/chase/TouchEffect_manager.h"
#include "game/play_ui/catGame_ui_manager.h"
#include "tests/support/game_fixture.h"

namespace {

void collect(const eng::Node& n, std::set<std::string>& names) {
    for (const auto& c : n.components()) {
        if (const auto* t = dynamic_cast<const eng::UITexture*>(c.get())) names.insert(t->texture());
        if (const auto* t = dynamic_cast<const TouchEffect_manager*>(c.get())) {
            if (t->prefab_click_effect) collect(*t->prefab_click_effect, names);
            for (const auto& h : t->prefab_hit_effects)
                if (h) collect(*h, names);
        }
        if (const auto* ui = dynamic_cast<const catGame_ui_manager*>(c.get()))
            names.insert({ui->img_lock, ui->img_unlock, ui->img_sound_on, ui->img_sound_off});
    }
    for (const auto& child : n.children()) collect(*child, names);
}

class Pictures : public test::GameFixture {};

TEST_F(Pictures, EveryNameInTheScenesIsDrawnAndNotBlank) {
    choose_set("Ladybugs");
    std::set<std::string> names;
    for (const std::string& scene : tw.world->scene_names()) {
        load(scene);
        for (const auto& root : tw.world->roots()) collect(*root, names);
    }
    // Guards against a walk that finds next to nothing and lets the loop below pass.
    EXPECT_GT(names.size(), 30u);
    const auto lookup = content::texture_lookup();
    for (const std::string& name : names) {
        // The catch log draws its two report pictures itself, from the history it keeps.
        if (catch_log_pictures(*tw.world).find(name)) continue;
        const eng::Image* image = lookup(name);
        ASSERT_NE(image, nullptr) << name;
        // Counts only fully opaque pixels, by adding a bool for each. More than a twentieth must
        // be opaque: over 500 for a picture of 100 by 100.
        int opaque = 0;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) opaque += image->at(x, y).a == 255;
        EXPECT_GT(opaque, image->width() * image->height() / 20) << name;
        // Compares pointers, so the second lookup must return the very same image.
        EXPECT_EQ(lookup(name), image) << "drawn once and kept";
    }
    EXPECT_EQ(lookup("no_such_picture"), nullptr);
}

// The ring round the held lock grows by the same length of outline every step, corners included.
TEST(HoldRing, EachStepAddsAnEvenShareAndTheLastIsWhole) {
    const auto lookup = content::texture_lookup();
    std::vector<double> cover;
    for (const std::string& name : content::hold_ring_pictures()) {
        const eng::Image* image = lookup(name);
        ASSERT_NE(image, nullptr) << name;
        double sum = 0.0;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) sum += image->at(x, y).a / 255.0;
        cover.push_back(sum);
    }
    ASSERT_GT(cover.size(), 8u);
    // The partial rings carry two round ends that the whole one lacks, so steps are compared among
    // themselves.
    const double even = (cover[cover.size() - 2] - cover[0]) / static_cast<double>(cover.size() - 2);
    for (std::size_t i = 1; i + 1 < cover.size(); ++i) EXPECT_NEAR(cover[i] - cover[i - 1], even, 0.15 * even) << i;
    EXPECT_GT(cover.back(), cover[cover.size() - 2]);
    EXPECT_LT(cover.front(), 2.0 * even) << "the first step is a sliver";
}

}  // namespace
