// The info panel in every shipped language, drawn with the real font: from the title down to the
// last line of help, each paragraph keeps clear of the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/content.h"
#include "engine/backend/desktop/font.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

// Closer than this, in UI units, two paragraphs read as one.
constexpr float kMinGap = 16.0f;

struct Box {
    std::string name;
    float top, bottom;
};

TEST(InfoLayout, ParagraphsKeepTheirSpacingInEveryLanguage) {
    eng::Font font;
    const char* column[] = {"title_info",         "label_howto",        "label_lock",        "label_info_option1",
                            "label_info_option2", "label_info_option3", "label_info_option4"};
    for (const char* language : {"English", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}) {
        Statics::reset();
        test::TestWorld tw;
        tw.device->language = language;
        content::register_all(*tw.world);
        tw.world->load_scene("main_ios");
        tw.step();
        tw.step();
        auto& ui = *tw.world->find("UIRoot")->get<eng::UIRoot>();
        std::vector<Box> boxes;
        for (const char* name : column) {
            eng::Node* n = tw.world->find(name);
            ASSERT_NE(n, nullptr) << name;
            const auto& label = *n->get<eng::Label>();
            ASSERT_FALSE(label.text().empty()) << language << " " << name;
            const float h = static_cast<float>(font.render(label.text(), label.font_size(), label.width())->height());
            const float y = ui.ui_position(*n).y;
            boxes.push_back({name, y + h / 2, y - h / 2});
        }
        for (std::size_t i = 1; i < boxes.size(); ++i)
            EXPECT_GE(boxes[i - 1].bottom - boxes[i].top, kMinGap)
                << language << ": " << boxes[i - 1].name << " and " << boxes[i].name;
    }
    Statics::reset();
}

}  // namespace
