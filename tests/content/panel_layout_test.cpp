// Every menu panel in every shipped language, drawn with the real font: no button, picture or
// text runs into another, all stay on the panel's card, and each icon has its button's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/pictures/pictures.h"
#include "engine/backend/desktop/font.h"
#include "engine/core/world.h"
#include "engine/render/picture_font.h"
#include "engine/ui/button_message.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/catch_log/CatchLog_screen.h"
#include "game/catch_log/history_store.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

// A text's box carries its font's line spacing, so two texts may touch; a picture keeps this far,
// in UI units, from the next piece.
constexpr float kPictureGap = 4.0f;
// An icon stretched by more than this looks squashed.
constexpr float kAspectSlack = 0.02f;

struct Piece {
    std::string name;
    bool text;
    float left, right, top, bottom;
};

float gap(const Piece& a, const Piece& b) {
    return std::max(std::max(a.left, b.left) - std::min(a.right, b.right),
                    std::max(a.bottom, b.bottom) - std::min(a.top, b.top));
}

class Panels {
public:
    // With a catch log of that many sets, the last play's paws on record or none.
    Panels(eng::Font& font, const char* language, std::size_t sets = 0, bool paws = true) : font_(font) {
        Statics::reset();
        tw_.device->language = language;
        // As on the web page, where the log's screen can hand its picture on.
        tw_.device->shares = true;
        tw_.world->service<eng::PictureFont>().font = &font;
        const char* names[] = {"Ladybugs", "Mice", "Beetles", "Fish",   "Butterflies", "Flies",
                               "ZOMIBE",   "WOLF", "CAT",     "VACUUM", "Crickets"};
        CatchLog_heat heat;
        if (paws) heat.add(100, 200, tw_.platform.screen.width, tw_.platform.screen.height);
        for (std::size_t i = 0; i < sets; ++i) {
            const auto kind = i >= 6 && i < 10 ? CatchLog_kind::scare : CatchLog_kind::chase;
            const auto n = static_cast<std::int64_t>(i);
            record_catch_log_session(*tw_.platform.prefs, *tw_.log,
                                     {kind, "GamePlay_ios", names[i], 60000 * (n + 1), 9, 2 * n + 1, n + 1}, heat);
        }
        content::register_all(*tw_.world);
        tw_.world->load_scene("main_ios");
        tw_.step();
        tw_.step();
        ui_ = tw_.world->find("UIRoot")->get<eng::UIRoot>();
    }
    ~Panels() { Statics::reset(); }

    eng::World& world() { return *tw_.world; }
    void step() { tw_.step(); }

    // What the owner sees of the panel's content: its card (the content node's own picture), and
    // the pieces on it.
    std::vector<Piece> pieces(const eng::Node& content, Piece& card) {
        std::vector<Piece> out;
        walk(content, out);
        const auto it = std::ranges::find(out, std::string("content"), &Piece::name);
        if (it == out.end()) return {};
        card = *it;
        out.erase(it);
        return out;
    }

    // The buttons the owner sees under `n`: each active button node's picture.
    std::vector<Piece> buttons(const eng::Node& n) {
        std::vector<Piece> out;
        if (!n.active_self()) return out;
        const auto* picture = n.get<eng::UITexture>();
        if (picture && n.get<eng::ButtonMessage>())
            out.push_back(box(n.name(), false, ui_->ui_position(n), static_cast<float>(picture->width()),
                              static_cast<float>(picture->height())));
        for (const auto& child : n.children())
            for (Piece& p : buttons(*child)) out.push_back(std::move(p));
        return out;
    }

private:
    void walk(const eng::Node& n, std::vector<Piece>& out) {
        if (!n.active_self()) return;
        const eng::Vec2 at = ui_->ui_position(n);
        if (const auto* picture = n.get<eng::UITexture>())
            out.push_back(
                box(n.name(), false, at, static_cast<float>(picture->width()), static_cast<float>(picture->height())));
        if (const auto* label = n.get<eng::Label>(); label && !label->text().empty()) {
            const auto image = font_.render(label->text(), label->font_size(), label->width());
            out.push_back(
                box(n.name(), true, at, static_cast<float>(image->width()), static_cast<float>(image->height())));
        }
        for (const auto& child : n.children()) walk(*child, out);
    }
    static Piece box(const std::string& name, bool text, eng::Vec2 at, float w, float h) {
        return {name, text, at.x - w / 2, at.x + w / 2, at.y + h / 2, at.y - h / 2};
    }

    eng::Font& font_;
    test::TestWorld tw_;
    const eng::UIRoot* ui_ = nullptr;
};

void expect_laid_out(const std::string& where, const std::vector<Piece>& pieces, const Piece& card) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        EXPECT_TRUE(p.left >= card.left && p.right <= card.right && p.top <= card.top && p.bottom >= card.bottom)
            << where << ": " << p.name << " leaves the card";
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_GE(gap(p, pieces[j]), p.text && pieces[j].text ? 0.0f : kPictureGap)
                << where << ": " << p.name << " and " << pieces[j].name;
    }
}

void expect_icons_fit(const std::string& where, const eng::Node& n) {
    static const auto pictures = content::texture_lookup();
    if (const auto* widget = n.get<eng::UITexture>(); widget && !widget->texture().empty())
        if (const eng::Image* image = pictures(widget->texture())) {
            const float shown = static_cast<float>(widget->width()) / static_cast<float>(widget->height());
            const float drawn = static_cast<float>(image->width()) / static_cast<float>(image->height());
            EXPECT_NEAR(drawn / shown, 1.0f, kAspectSlack)
                << where << ": " << n.name() << " shows " << widget->texture() << " out of shape";
        }
    for (const auto& child : n.children()) expect_icons_fit(where, *child);
}

TEST(PanelLayout, EveryPanelKeepsItsPiecesApartOnItsCardInEveryLanguage) {
    eng::Font font;
    for (const char* language : {"English", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}) {
        Panels panels(font, language);
        eng::World& w = panels.world();
        eng::Node* options = w.find("optionUI")->child("content");
        eng::Node* first = options->child("option_page_first");
        eng::Node* more = options->child("option_page_more");
        ASSERT_TRUE(first && more);
        // The options' two pages share the card: each is looked at alone, as the owner sees it.
        auto look = [&](const std::string& page, eng::Node& content) {
            const std::string where = std::string(language) + " " + page;
            Piece card;
            expect_laid_out(where, panels.pieces(content, card), card);
            expect_icons_fit(where, content);
        };
        for (const char* panel : {"mainUI", "likeUI", "hateUI", "infoUI"})
            look(panel, *w.find(panel)->child("content"));
        look("options", *options);
        first->set_active(false);
        more->set_active(true);
        look("more options", *options);
    }
}

TEST(PanelLayout, EveryPageOfTheCatchLogKeepsItsPiecesApartOnTheCard) {
    eng::Font font;
    const std::pair<std::size_t, bool> logs[] = {{0, true}, {1, true}, {6, true}, {11, true}, {1, false}};
    for (const auto& [sets, paws] : logs) {
        for (const char* language : {"English", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}) {
            Panels panels(font, language, sets, paws);
            eng::World& w = panels.world();
            eng::Node& content = *w.find("infoUI")->child("content");
            auto& screen = *w.find("catch_log")->get<CatchLog_screen>();
            screen.onClick_catch_log();
            for (int page = 0; page < 3; ++page) {
                // The frame after the click, as the owner sees it.
                panels.step();
                const std::string where = std::string(language) + " " + std::to_string(sets) + " sets" +
                                          (paws ? "" : " no paws") + ", page " + std::to_string(page + 1);
                Piece card;
                expect_laid_out(where, panels.pieces(content, card), card);
                screen.onClick_catch_log_next();
            }
        }
    }
}

// Buttons side by side (their boxes share a height) look one size: none smaller than its neighbour.
void expect_rows_of_one_size(const std::string& where, const std::vector<Piece>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Piece& a = buttons[i];
            const Piece& b = buttons[j];
            if (std::min(a.top, b.top) <= std::max(a.bottom, b.bottom)) continue;
            EXPECT_TRUE(a.right - a.left == b.right - b.left && a.top - a.bottom == b.top - b.bottom)
                << where << ": " << a.name << " is " << a.right - a.left << "x" << a.top - a.bottom << ", " << b.name
                << " beside it " << b.right - b.left << "x" << b.top - b.bottom;
        }
}

TEST(PanelLayout, ButtonsOfOneRowAreOfOneSizeOnEveryPanel) {
    eng::Font font;
    // A log of two sets: the catch log shows its whole row, Save or share and Next page with Back.
    Panels panels(font, "English", 2);
    eng::World& w = panels.world();
    eng::Node& options = *w.find("optionUI")->child("content");
    for (const char* panel : {"mainUI", "likeUI", "hateUI", "infoUI", "optionUI"})
        expect_rows_of_one_size(panel, panels.buttons(*w.find(panel)->child("content")));
    options.child("option_page_first")->set_active(false);
    options.child("option_page_more")->set_active(true);
    expect_rows_of_one_size("more options", panels.buttons(options));
    w.find("catch_log")->get<CatchLog_screen>()->onClick_catch_log();
    panels.step();
    ASSERT_TRUE(w.find("btn_log_share") && w.find("btn_log_next"));
    expect_rows_of_one_size("catch log", panels.buttons(*w.find("infoUI")->child("content")));
}

}  // namespace
