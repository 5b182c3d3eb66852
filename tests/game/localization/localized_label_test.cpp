/*
 * Checks that localized labels and text elements fill themselves from the manager, refill on a
 * language switch and stop listening once their localizer is destroyed. The helpers set up each
 * node while it is inactive, then activate it, and its start follows at the next step. A manager
 * has to exist by then, or the label reports an error and keeps its text. The listener count shows
 * who is registered, and the texts show who was called.
 */
#include <gtest/gtest.h>

#include "engine/device/log.h"
#include "tests/game/localization/localization_test_world.h"

namespace {

using eng::LogLevel;

TEST(LocalizedLabels, SwitchWrapsAndRefreshesEveryStartedLabelBeforeItReturns) {
    test::LocalizationWorld lw;
    lw.tw.device->language = "Japanese";
    LocalizationManager& m = lw.manager();
    eng::Label& label = lw.label("hello", "HELLO");
    eng::Text& text = lw.text("bye", "BYE");
    lw.tw.step();
    EXPECT_EQ(label.text(), "こんにちは");
    EXPECT_EQ(text.text(), "さようなら");

    // No step runs between the switch and the checks, so the refresh has to happen inside the
    // call. Index 1 of two wraps to 0.
    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(m.languageIndex, 0);
    EXPECT_EQ(m.currentLanguage, "English");
    EXPECT_EQ(label.text(), "Hello");
    EXPECT_EQ(text.text(), "Goodbye");

    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(label.text(), "こんにちは");
    EXPECT_EQ(text.text(), "さようなら");
}

TEST(LocalizedLabels, LabelsShownPartwayThroughAFrameHoldTheirTextBeforeTheyStart) {
    test::LocalizationWorld lw;
    LocalizationManager& m = lw.manager();
    lw.tw.step();
    // Shown as a click handler shows a panel: after this frame's starts, before its drawing.
    eng::Label& label = lw.label("hello", "HELLO", "as built");
    eng::Text& text = lw.text("bye", "BYE");
    // No step has run since the two were created, so activation alone must have replaced "as
    // built".
    EXPECT_EQ(label.text(), "Hello");
    EXPECT_EQ(text.text(), "Goodbye");

    // Their start adds no second listener: one switch refills each once, warning of nothing.
    lw.tw.step();
    // One listener for each of the two components: both activation and start have run, but they
    // registered once between them.
    EXPECT_EQ(m.onLanguageChanged.listener_count(), 2u);
    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(label.text(), "こんにちは");
    EXPECT_EQ(text.text(), "さようなら");
    EXPECT_FALSE(lw.tw.log->has(LogLevel::warn, "There is localization error"));
}

TEST(LocalizedLabels, MissingCodeEmptiesALabelAndLeavesATextAsItWas) {
    test::LocalizationWorld lw;
    lw.manager();
    eng::Label& label = lw.label("l", "MISSING_L", "label before");
    eng::Text& text = lw.text("t", "MISSING_T", "text before");
    lw.tw.step();
    // The two components treat a missing code differently: the label is emptied, while the text
    // element keeps what it held. Both log the warning.
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(text.text(), "text before");
    EXPECT_TRUE(lw.tw.log->has(LogLevel::warn, "There is localization error. CODE :MISSING_L"));
    EXPECT_TRUE(lw.tw.log->has(LogLevel::warn, "There is localization error. CODE :MISSING_T"));
}

TEST(LocalizedLabels, RemovedLabelIsNoLongerCalled) {
    test::LocalizationWorld lw;
    LocalizationManager& m = lw.manager();
    eng::World& w = *lw.tw.world;
    // Connected before the labels start, so it runs first and removes c's localizer before its turn.
    eng::Connection remover = m.AddFunctionToChangeEvent([&w] { w.destroy(*w.find("c")->get<Label_localized>()); });
    lw.label("a", "HELLO");
    eng::Label& b = lw.label("b", "HELLO");
    eng::Label& c = lw.label("c", "HELLO");
    lw.tw.step();
    // The remover and the localizers of a, b and c make four.
    ASSERT_EQ(m.onLanguageChanged.listener_count(), 4u);

    // Only the localizers go; their labels stay and must keep their texts.
    eng::Label& a = *w.find("a")->get<eng::Label>();
    w.destroy(*w.find("a")->get<Label_localized>());
    lw.tw.step();  // the removed component's memory is freed here
    EXPECT_EQ(m.onLanguageChanged.listener_count(), 3u);

    // The remover destroys c's localizer while the listeners are being called. c was registered
    // when the switch began, yet must not be called, and b, which stands between them, must still
    // be. Afterwards the remover and b are left.
    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(a.text(), "Hello");
    EXPECT_EQ(b.text(), "こんにちは");
    EXPECT_EQ(c.text(), "Hello");
    EXPECT_EQ(m.onLanguageChanged.listener_count(), 2u);
}

TEST(LocalizedLabels, CopiedLabelRegistersOnItsOwnAndLeavesTheOriginalRegistered) {
    test::LocalizationWorld lw;
    LocalizationManager& m = lw.manager();
    eng::World& w = *lw.tw.world;
    eng::Label& original = lw.label("original", "HELLO");
    lw.tw.step();
    // The source is already registered when it is copied. The copy must add a listener of its own,
    // making two, and not share or take over the first.
    eng::Node& copy = w.instantiate(*w.find("original"));
    lw.tw.step();
    ASSERT_EQ(m.onLanguageChanged.listener_count(), 2u);
    m.SwitchCurrentLocalizationData();
    EXPECT_EQ(original.text(), "こんにちは");
    EXPECT_EQ(copy.get<eng::Label>()->text(), "こんにちは");
}

TEST(LocalizedLabels, LabelsWithoutAManagerOrAnElementReportAndKeepTheirText) {
    test::LocalizationWorld lw;
    eng::Label& label = lw.label("orphan", "HELLO", "as built");
    // Built by hand because the helpers add an element next to the localizer, and this node must
    // have none.
    eng::Node& bare = lw.tw.world->create("bare");
    bare.set_active(false);
    bare.add<LocalizedTextComponent>().localizedCode = "HELLO";
    bare.set_active(true);
    lw.tw.step();
    EXPECT_EQ(label.text(), "as built");
    EXPECT_TRUE(lw.tw.log->has(LogLevel::error, "Label_localized on orphan started before any LocalizationManager"));
    EXPECT_TRUE(lw.tw.log->has(LogLevel::error, "LocalizedTextComponent on bare has no Text to fill"));
}

}  // namespace
