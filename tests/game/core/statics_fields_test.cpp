/*
 * Checks the table of static settings: how each field prints, which texts it accepts or refuses,
 * and that Statics::reset brings back the values held at program start. print_all turns the table
 * into a list of strings, and kAtStart is such a list made during static initialization, so later
 * states can be compared with it in one step. Statics is global and would carry values from one
 * test into the next, so the fixture resets it around each test. The fixture also supplies the
 * lookup that turns object names into pointers for the two reference fields.
 */
#include "game/core/statics_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

// Builds one "name=value" string per field in the order statics_fields() yields them, so comparing
// two results also catches a changed order.
std::vector<std::string> print_all() {
    std::vector<std::string> out;
    for (const StaticsField& f : statics_fields()) out.push_back(std::string(f.name) + "=" + f.print());
    return out;
}

// Taken before any test runs: the values at program start.
const std::vector<std::string> kAtStart = print_all();

class StaticsFields : public testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so references into the world are
    // dropped while that world still exists.
    void SetUp() override { Statics::reset(); }
    void TearDown() override { Statics::reset(); }

    // Members are initialized in declaration order: the nodes below need tw, and set needs
    // set_node. The world is also the last of them to be destroyed.
    test::TestWorld tw;
    eng::Node& rotation = tw.world->create("TotalSet_manager_obj");
    eng::Node& set_node = tw.world->make_template("Set_bugs");
    Obj_set_manager& set = set_node.add<Obj_set_manager>();
    // The first function finds a node in the world by name. The second knows a single name, that
    // of set_node, and gives nullptr for others, so a node's name is no valid value for
    // target_obj_set_info.
    StaticsLookup lookup{
        [this](std::string_view name) { return tw.world->find(name); },
        [this](std::string_view name) { return name == set_node.name() ? &set : nullptr; },
    };
};

TEST_F(StaticsFields, StartWithTheirInitialValuesInDeclarationOrder) {
    // Vector equality compares length and order too, so a field that is added, removed or moved
    // must be changed here as well.
    const std::vector<std::string> expected{
        "is_admob_test=false",
        "LangTest=NOTHING",
        "hate_MODE=ZOMIBE",
        "last_UI_mode=MAIN_UI",
        "is_using_sound=false",
        "is_using_vib=false",
        "anim_speed=0",
        "max_obj=3",
        "game_mode=NORMAL",
        "total_set_obj=none",
        "is_mobile=true",
        "target_objs_count=1",
        "priority_index=0",
        "object_speed_factor=15.88",
        "object_rotation_factor=1.88",
        "arraylist_objs_in_field=[0 entries, 0 none]",
        "target_obj_set_info=none",
        "is_go_to_option_directly=false",
        "is_to_show_interAD=false",
    };
    // Uses the early snapshot and not a fresh print_all(), because SetUp has already called reset
    // and a fresh list would show what reset wrote.
    EXPECT_EQ(kAtStart, expected);
}

TEST_F(StaticsFields, EveryPrintedFormSetsBackAndResetRestoresAll) {
    // Each value differs from the initial one, so a setter that did nothing would fail. The two
    // ten-digit numbers are the ends of the 32-bit int range. The list field is left out because
    // it refuses text.
    const std::vector<std::pair<std::string, std::string>> values{
        {"is_admob_test", "true"},
        {"LangTest", "CN_TW"},
        {"hate_MODE", "VACUUM"},
        {"last_UI_mode", "INFO_UI"},
        {"is_using_sound", "true"},
        {"is_using_vib", "true"},
        {"anim_speed", "5"},
        {"max_obj", "-7"},
        {"game_mode", "MIXED"},
        {"total_set_obj", "TotalSet_manager_obj"},
        {"is_mobile", "false"},
        {"target_objs_count", "2147483647"},
        {"priority_index", "-2147483648"},
        {"object_speed_factor", "0.1"},
        {"object_rotation_factor", "1e-07"},
        {"target_obj_set_info", "Set_bugs"},
        {"is_go_to_option_directly", "true"},
        {"is_to_show_interAD", "true"},
    };
    for (const auto& [name, text] : values) {
        EXPECT_EQ(set_statics_field(name, text, lookup), std::nullopt) << name;
        // The printed text must equal the input exactly: 0.1 has to come back as "0.1" and not
        // with the extra digits of the nearest float.
        EXPECT_EQ(find_statics_field(name)->print(), text) << name;
    }
    // Reading the variables directly shows that the text reached the typed values and not just the
    // printed form.
    EXPECT_EQ(Statics::hate_MODE, HATE_MODE::VACUUM);
    EXPECT_EQ(Statics::total_set_obj.get(), &rotation);
    EXPECT_EQ(Statics::target_obj_set_info.get(), &set);
    EXPECT_EQ(Statics::object_speed_factor, 0.1f);
    EXPECT_EQ(Statics::object_rotation_factor, 1e-7f);

    // The list cannot be set from text, so it is filled directly to give reset something to clear
    // there.
    Statics::arraylist_objs_in_field.emplace_back(&rotation);
    Statics::reset();
    EXPECT_EQ(print_all(), kAtStart);
}

TEST_F(StaticsFields, ReferencesPrintNoneOnceTheirObjectIsGone) {
    eng::Node& a = tw.world->create("a");
    eng::Node& b = tw.world->create("b");
    Statics::arraylist_objs_in_field = {&a, &b, &rotation};
    Statics::total_set_obj = &rotation;
    EXPECT_EQ(find_statics_field("total_set_obj")->print(), "TotalSet_manager_obj");

    // Destroying b and rotation leaves a alive. The entries stay in the list and print as none,
    // hence 3 entries with 2 none, and total_set_obj loses its target in the same way.
    tw.world->destroy(b);
    tw.world->destroy(rotation);
    EXPECT_EQ(find_statics_field("arraylist_objs_in_field")->print(), "[3 entries, 2 none]");
    EXPECT_EQ(find_statics_field("total_set_obj")->print(), "none");
}

TEST_F(StaticsFields, NoneClearsAReference) {
    Statics::total_set_obj = &rotation;
    Statics::target_obj_set_info = &set;
    // The empty lookup shows that "none" clears a reference without a name having to be resolved.
    EXPECT_EQ(set_statics_field("total_set_obj", "none", {}), std::nullopt);
    EXPECT_EQ(set_statics_field("target_obj_set_info", "none", {}), std::nullopt);
    EXPECT_FALSE(Statics::total_set_obj);
    EXPECT_FALSE(Statics::target_obj_set_info);
}

TEST_F(StaticsFields, BadValuesAreRefusedWithAReasonAndChangeNothing) {
    // Texts must match a whole value exactly: other case, outer spaces, a plus sign or a suffix
    // are refused. 2147483648 is one above the largest int, and 1e50 is too large for a float. The
    // last entry passes its length, since building the string from the pointer alone would stop at
    // the zero byte and give empty text.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"is_admob_test", "TRUE"},
        {"is_admob_test", "1"},
        {"is_admob_test", ""},
        {"hate_MODE", "zomibe"},
        {"hate_MODE", "ZOMBIE"},
        {"hate_MODE", "1"},
        {"hate_MODE", "WOLF "},
        {"anim_speed", "2147483648"},
        {"anim_speed", "1.5"},
        {"anim_speed", "+1"},
        {"anim_speed", " 1"},
        {"anim_speed", "0x10"},
        {"anim_speed", ""},
        {"object_speed_factor", "nan"},
        {"object_speed_factor", "-inf"},
        {"object_speed_factor", "1e50"},
        {"object_speed_factor", "1.0f"},
        {"object_speed_factor", "."},
        {"total_set_obj", "Nobody"},
        {"total_set_obj", ""},
        {"target_obj_set_info", "TotalSet_manager_obj"},
        {"arraylist_objs_in_field", "[0 entries, 0 none]"},
        {"max_obj", std::string("\0\xff", 2)},
    };
    for (const auto& [name, text] : bad) {
        const auto error = set_statics_field(name, text, lookup);
        // An ASSERT, because the next line dereferences the error.
        ASSERT_TRUE(error.has_value()) << name << " " << text;
        EXPECT_NE(error->find(name), std::string::npos) << *error;
        // Compares the whole table, so a refused value may not disturb another field either.
        EXPECT_EQ(print_all(), kAtStart) << name << " " << text;
    }
}

TEST_F(StaticsFields, UnknownFieldsAndMissingLookupsAreErrors) {
    // "true" is a valid value for is_admob_test, so the first name fails purely because of its
    // capital letter.
    for (std::string_view name : {"Is_admob_test", "", "statics"}) {
        const auto error = set_statics_field(name, "true", lookup);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("unknown"), std::string::npos) << *error;
    }
    // Both names resolve with the fixture's lookup, so the error here comes from the empty one,
    // which must be reported and not called.
    EXPECT_TRUE(set_statics_field("total_set_obj", "TotalSet_manager_obj", {}).has_value());
    EXPECT_TRUE(set_statics_field("target_obj_set_info", "Set_bugs", {}).has_value());
    EXPECT_EQ(print_all(), kAtStart);
}

}  // namespace
