// Every screen the owner reads, in every shipped language at three screen shapes and with catch
// logs of none to eleven sets, as the frame draws it (the sim's texts line): no text over another,
// off its panel's card or the screen, under the banner strip, or smaller than an owner reads on a
// phone (32 px at 1080 wide, in proportion on other widths).
#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/chase/set_records.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/render/ad_overlay.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/catch_log/history_store.h"
#include "game/core/Statics.h"
#include "game/localization/Label_localized.h"
#include "game/session/Play_session.h"
#include "tests/apps/shipped_sim.h"

namespace {

struct Drawn {
    std::string name;
    float x, y, w, h;
    int px;
    std::string text;
};

struct Box {
    float left, top, right, bottom;  // screen pixels from the top left
};

// The `text` lines the trace gained since `from`.
std::vector<Drawn> drawn_since(const std::string& trace, std::size_t from) {
    std::vector<Drawn> out;
    std::istringstream in(trace.substr(from));
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string frame, kind, what;
        Drawn d;
        if (!(f >> frame >> kind >> what) || kind != "out" || what != "text") continue;
        f >> d.name >> d.x >> d.y >> d.w >> d.h >> d.px;
        std::getline(f, d.text);
        out.push_back(d);
    }
    return out;
}

// Sets of the log: every shipped one and one kept from another build, chase and scare mixed.
std::vector<CatchLog_session> played(std::size_t sets) {
    std::vector<CatchLog_session> out;
    std::vector<std::pair<CatchLog_kind, std::string>> names;
    for (const content::CreatureSetRecord& r : content::creature_set_records())
        names.emplace_back(CatchLog_kind::chase, r.name);
    for (const char* scare : {"ZOMIBE", "WOLF", "CAT", "VACUUM"}) names.emplace_back(CatchLog_kind::scare, scare);
    names.emplace_back(CatchLog_kind::chase, "Crickets");
    for (std::size_t i = 0; i < sets && i < names.size(); ++i) {
        const auto n = static_cast<std::int64_t>(i);
        out.push_back(
            {names[i].first, "GamePlay_ios", names[i].second, 61000 * (n + 1), 7 * n + 3, 5 * n + 2, 3 * n + 1});
    }
    return out;
}

using Case = std::tuple<std::pair<int, int>, const char*>;

class TextLayout : public test::ShippedSim<Case> {
protected:
    void SetUp() override {
        test::ShippedSim<Case>::SetUp();
        std::tie(shape_, language_) = GetParam();
    }

    // A simulator of this case's shape and language, the game's state afresh.
    pounce::SimRunner& start_case() {
        Statics::reset();
        pounce::SimOptions options;
        options.width = shape_.first;
        options.height = shape_.second;
        options.language = language_;
        return start(options);
    }

    // Starts the menu over a log of that many sets, the banner shown; the last play's paws on
    // record or none.
    pounce::SimRunner& menu(std::size_t sets, bool paws = true) {
        pounce::SimRunner& r = start_case();
        CatchLog_heat heat;
        if (paws) heat.add(100, 200, shape_.first, shape_.second);
        for (const CatchLog_session& s : played(sets))
            EXPECT_TRUE(record_catch_log_session(*r.platform().prefs, r.world().log(), s, heat));
        run(r, "scene main_ios\nseconds 1\n");
        return r;
    }

    void run(pounce::SimRunner& r, const std::string& script) { ASSERT_EQ(r.run(script), 0) << script; }

    // Looks at the frame now shown, as `screen` (with the banner at the bottom, or none); the
    // texts it drew.
    std::vector<Drawn> look(pounce::SimRunner& r, const std::string& screen, bool banner) {
        const std::size_t from = out.str().size();
        run(r, "texts\n");
        const std::vector<Drawn> texts = drawn_since(out.str(), from);
        const std::string where = std::string(language_) + " " + std::to_string(shape_.first) + "x" +
                                  std::to_string(shape_.second) + " " + screen + ": ";
        EXPECT_FALSE(texts.empty()) << where << "no text drawn";
        const float least = 32.0f * static_cast<float>(shape_.first) / 1080.0f;
        const eng::Screen& s = r.platform().screen;
        const float banner_top = banner ? eng::AdOverlay::banner_rect(s).y : static_cast<float>(s.height);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Drawn& t = texts[i];
            EXPECT_GE(static_cast<float>(t.px), least) << where << t.name << " is " << t.px << " px:" << t.text;
            const Box card = card_of(r.world(), t.name);
            EXPECT_TRUE(t.x >= card.left && t.y >= card.top && t.x + t.w <= card.right && t.y + t.h <= card.bottom)
                << where << t.name << " leaves its panel:" << t.text;
            EXPECT_LE(t.y + t.h, banner_top) << where << t.name << " is under the banner:" << t.text;
            if (const float button = button_width(r.world(), t.name); button > 0.0f) {
                EXPECT_LE(t.w, button + 1.0f) << where << t.name << " is wider than its button:" << t.text;
            }
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Drawn& u = texts[j];
                const float across = std::min(t.x + t.w, u.x + u.w) - std::max(t.x, u.x);
                const float down = std::min(t.y + t.h, u.y + u.h) - std::max(t.y, u.y);
                EXPECT_FALSE(across > 0.0f && down > 0.0f)
                    << where << t.name << " and " << u.name << " overlap:" << t.text << " /" << u.text;
            }
        }
        return texts;
    }

    // How wide on the screen the button under a caption is drawn, or 0 for a text that is no
    // button's caption.
    float button_width(eng::World& w, const std::string& name) const {
        const std::string suffix = "_caption";
        if (!name.ends_with(suffix)) return 0.0f;
        const eng::Node* n = w.find(name.substr(0, name.size() - suffix.size()));
        const auto* picture = n ? n->get<eng::UITexture>() : nullptr;
        if (!picture) return 0.0f;
        const auto& ui = *w.find("UIRoot")->get<eng::UIRoot>();
        const float scale = n->lossy_scale().x / ui.node().lossy_scale().x;
        return static_cast<float>(picture->width()) * scale * ui.pixels_per_unit_x();
    }

    // The card of the menu panel that holds the text, or the whole screen for a text on no panel.
    Box card_of(eng::World& w, const std::string& name) const {
        const eng::Screen& s = w.platform().screen;
        Box screen{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
        const eng::Node* n = w.find(name);
        for (; n; n = n->parent()) {
            const auto* card = n->get<eng::UITexture>();
            if (!card || card->texture() != "panel_card") continue;
            const auto& ui = *w.find("UIRoot")->get<eng::UIRoot>();
            const float scale = n->lossy_scale().x / ui.node().lossy_scale().x;
            const eng::Vec2 centre = ui.to_screen(ui.ui_position(*n));
            const float half_w = 0.5f * static_cast<float>(card->width()) * scale * ui.pixels_per_unit_x();
            const float half_h = 0.5f * static_cast<float>(card->height()) * scale * ui.pixels_per_unit_y();
            const float top = static_cast<float>(s.height) - centre.y - half_h;
            // A text may touch the card's edge pixel as the rounding lands.
            return {centre.x - half_w - 1.0f, top - 1.0f, centre.x + half_w + 1.0f, top + 2 * half_h + 1.0f};
        }
        return screen;
    }

    // The play's end screen over the play, its count and words as the play leaves them.
    void look_at_session_end(const std::string& setup, const char* count, const char* words) {
        pounce::SimRunner& r = start_case();
        // From the menu, as the owner comes: it brings the translations.
        run(r, "scene main_ios\nframes 2\n" + setup + "seconds 1\n");
        auto* session = r.world().find("PlaySession")->get<Play_session>();
        ASSERT_NE(session, nullptr);
        session->label_catches->set_text(count);
        session->label_catches->node().set_active(std::string(count) != "0");
        session->label_words->localizedCode = words;
        session->label_words->UpdateContent();
        session->session_end->set_active(true);
        look(r, std::string("session end ") + words, false);
    }

    std::pair<int, int> shape_;
    const char* language_ = "";
};

TEST_P(TextLayout, EveryPanelOfTheMenu) {
    pounce::SimRunner& r = menu(11);
    look(r, "main", true);
    run(r, "press btn_like\nseconds 1\n");
    look(r, "like", true);
    run(r, "press btn_like_options\nseconds 1\n");
    look(r, "options", true);
    run(r, "press btn_option_more\nframes 2\n");
    look(r, "more options", true);
    run(r, "key back\nframes 2\nkey back\nseconds 1\nkey back\nseconds 1\npress btn_scare\nseconds 1\n");
    look(r, "hate", true);
    run(r, "key back\nseconds 1\npress btn_info\nseconds 1\n");
    look(r, "info", true);
}

TEST_P(TextLayout, EveryPageOfTheCatchLog) {
    const std::pair<std::size_t, bool> logs[] = {{0, true}, {1, true}, {6, true}, {11, true}, {1, false}};
    for (const auto& [sets, paws] : logs) {
        pounce::SimRunner& r = menu(sets, paws);
        const std::string log = std::to_string(sets) + " sets" + (paws ? "" : " no paws") + ", page ";
        run(r, "press btn_info\nseconds 1\npress btn_catch_log\nframes 2\n");
        const std::vector<Drawn> first = look(r, log + "1", true);
        if (sets == 0) continue;
        // The title keeps clear of the page count by at least its own height.
        const auto title = std::ranges::find(first, std::string("title_log"), &Drawn::name);
        const auto count = std::ranges::find(first, std::string("label_log_page"), &Drawn::name);
        ASSERT_TRUE(title != first.end() && count != first.end()) << log;
        EXPECT_GE(count->x - (title->x + title->w), title->h) << language_ << " " << log << "1:" << title->text;
        for (const char* page : {"2", "3"}) {
            run(r, "press btn_log_next\nframes 2\n");
            look(r, log + page, true);
        }
    }
}

TEST_P(TextLayout, TheEndOfAPlay) {
    look_at_session_end("set target_obj_set_info Ladybugs\nscene GamePlay_ios\n", "12", "SESSION_CAUGHT");
    look_at_session_end("set target_obj_set_info Ladybugs\nscene GamePlay_ios\n", "0", "SESSION_CAUGHT_NONE");
    look_at_session_end("set hate_MODE WOLF\nscene HatePlay\n", "3", "SESSION_SCARED");
    look_at_session_end("set hate_MODE WOLF\nscene HatePlay\n", "0", "SESSION_SCARED_NONE");
}

std::string case_name(const ::testing::TestParamInfo<Case>& c) {
    const auto& [shape, language] = c.param;
    return std::to_string(shape.first) + "x" + std::to_string(shape.second) + "_" + language;
}

INSTANTIATE_TEST_SUITE_P(
    ShapesAndLanguages, TextLayout,
    ::testing::Combine(::testing::Values(std::pair{1080, 1920}, std::pair{750, 1334}, std::pair{768, 1024}),
                       ::testing::Values("English", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional")),
    case_name);

}  // namespace
