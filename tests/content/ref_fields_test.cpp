// Every reference field of a component in the shipped scenes is listed by name, so that a
// missing-object error says which field it was. Copying a component shows where its references
// sit: each copied reference reports its address while a copy is being made.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace {

// The classes holding a reference inside the object that their ref_fields() does not name.
void unnamed_refs(const eng::Node& node, std::set<std::string>& out) {
    for (const auto& c : node.components()) {
        eng::detail::RefFixups fixups;
        eng::detail::RefFixups* outer = eng::detail::active_fixups();
        eng::detail::active_fixups() = &fixups;
        const std::unique_ptr<eng::Component> copy = c->clone();
        eng::detail::active_fixups() = outer;
        for (const eng::Handle* ref : fixups.refs)
            if (const auto field = copy->field_at(ref); field && field->empty())
                out.insert(std::string(c->type_name()));
    }
    for (const auto& child : node.children()) unnamed_refs(*child, out);
}

class RefFields : public ::testing::TestWithParam<const char*> {};

TEST_P(RefFields, EveryReferenceOfTheScenesComponentsIsNamed) {
    Statics::reset();
    test::TestWorld tw;
    content::register_all(*tw.world);
    tw.world->load_scene(GetParam());
    tw.steps(240);  // creatures have come on
    std::set<std::string> unnamed;
    for (const auto& root : tw.world->roots()) unnamed_refs(*root, unnamed);
    for (const std::string& type : unnamed)
        ADD_FAILURE() << type << " holds a reference its ref_fields() does not list";
    Statics::reset();
}

INSTANTIATE_TEST_SUITE_P(Scenes, RefFields, ::testing::Values("main_ios", "GamePlay_ios", "HatePlay", "BirdPlay"));

}  // namespace
