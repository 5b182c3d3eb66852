// The script's one table of commands: every kind of command has a verb that parses to it, and the
// usage lists each verb with its arguments.
#include <gtest/gtest.h>

#include "apps/pounce/sim/script.h"

namespace {

// One well-formed line per kind of command, in Action's order.
const char* const kLineOfEachKind[] = {
    "scene main_ios", "frames 3", "seconds 1.5",   "timescale 0.5", "touch 1 2 3 4", "release",
    "click 5 6",      "key back", "press btn",     "buttons",       "dump ticker",   "count object",
    "labels",         "statics",  "set max_obj 4", "prefs",         "ads",           "screenshot a.png",
    "report",         "seed 5",   "texts",         "hide",
};

TEST(Script, EveryKindOfCommandHasAVerbAndAUsageLine) {
    // With equal sizes, the index check in the loop proves that every kind has its line, in order:
    // "frames 3" comes second and must parse to index 1.
    ASSERT_EQ(std::size(kLineOfEachKind), std::variant_size_v<pounce::Action>) << "a new kind needs a line here";
    // The newline in front lets the first line of the usage match too, as the search below wants a
    // line break, two spaces, the verb and a space.
    const std::string help = "\n" + pounce::script_help();
    for (std::size_t kind = 0; kind < std::size(kLineOfEachKind); ++kind) {
        const std::string line = kLineOfEachKind[kind];
        const pounce::Script script = pounce::parse_script(line + "\n");
        ASSERT_FALSE(script.error) << line << ": " << script.error->message;
        ASSERT_EQ(script.commands.size(), 1u) << line;
        EXPECT_EQ(script.commands[0].action.index(), kind) << line;
        // For a verb without arguments find gives npos, and substr then takes the whole line.
        const std::string verb = line.substr(0, line.find(' '));
        EXPECT_NE(help.find("\n  " + verb + " "), std::string::npos) << "no usage line for " << verb << ":\n" << help;
    }
}

TEST(Script, ArgumentsArriveTyped) {
    const pounce::Script s = pounce::parse_script("touch 1 2 3.5 4\nkey r\nset target_obj_set_info Ladybugs  many\n");
    ASSERT_FALSE(s.error);
    const auto& touch = std::get<pounce::cmd::Touch>(s.commands[0].action);
    // Four numbers make two x, y pairs, so the second point is 3.5 and 4, both exact as floats.
    ASSERT_EQ(touch.points.size(), 2u);
    EXPECT_EQ(touch.points[1].x, 3.5f);
    EXPECT_EQ(touch.points[1].y, 4.0f);
    EXPECT_EQ(std::get<pounce::cmd::Key>(s.commands[1].action).key, eng::Key::r);
    const auto& set = std::get<pounce::cmd::Set>(s.commands[2].action);
    EXPECT_EQ(set.field, "target_obj_set_info");
    // The two spaces in the script arrive as one.
    EXPECT_EQ(set.value, "Ladybugs many");
    EXPECT_EQ(s.commands[2].line, 3);
}

}  // namespace
