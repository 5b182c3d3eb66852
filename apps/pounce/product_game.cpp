/*
 * Assembles the game the simulator plays: the same setup, pictures, words and leaving hook as the
 * window uses, plus read-outs for scripts. Fields of the game state are listed and written as
 * text; a write resolves node and set names in the world it is given.
 */
#include "apps/pounce/product_game.h"

#include "apps/pounce/shipped_game.h"
#include "content/chase/sets.h"
#include "content/content.h"
#include "content/pictures/pictures.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/catch_log/history_store.h"
#include "game/catch_log/report.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/button_values.h"
#include "game/core/statics_fields.h"

namespace pounce {

namespace {

// Both lambdas hold `w` by reference, so the lookup must not outlive the world; set_static makes a
// fresh one for each write.
StaticsLookup lookup_in(eng::World& w) {
    StaticsLookup l;
    l.node = [&w](std::string_view name) { return w.find(name); };
    // An unknown set name and a template without an Obj_set_manager both give null.
    l.obj_set = [&w](std::string_view name) -> Obj_set_manager* {
        eng::Node* set = w.platform().resources.template_at(content::kObjectSetsFolder + std::string(name));
        return set ? set->get<Obj_set_manager>() : nullptr;
    };
    return l;
}

// Each part brings its own leading space, so the result can be appended as it is. A button with no
// single target set and the value 3 gives " set=mixed val=3"; a node with neither component gives
// an empty string.
std::string button_values(eng::Node& n) {
    std::string extra;
    if (auto* t = n.get<TargetSet_info>())
        extra += t->target_anim_set ? " set=" + t->target_anim_set->name() : " set=mixed";
    if (auto* v = n.get<Btn_targetVal>()) extra += " val=" + std::to_string(v->val);
    return extra;
}

}  // namespace

SimGame product_game() {
    SimGame g;
    g.setup = setup_game;
    g.statics = [](eng::World&) {
        std::vector<std::string> lines;
        for (const StaticsField& f : statics_fields()) lines.push_back(std::string(f.name) + "=" + f.print());
        return lines;
    };
    g.set_static = [](eng::World& w, const std::string& field, const std::string& value) {
        return set_statics_field(field, value, lookup_in(w));
    };
    g.button_extra = button_values;
    g.textures = game_textures;
    g.text = game_text;
    g.leaving = game_leaving;
    // The log is loaded from the settings store at each call, so the summary shows what is stored
    // at that moment.
    g.report = [](eng::World& w) {
        return catch_log_summary(make_catch_log_report(load_catch_log(*w.platform().prefs).history));
    };
    return g;
}

}  // namespace pounce
