/*
 * Holds the table of creature sets, each row tying a template maker to its ground, sounds, icon
 * and gallery picture, and checks a row for what it lacks. Pictures and sounds are given by name,
 * so a misspelt one compiles and comes to light only through creature_set_gaps.
 */
#include "content/chase/set_records.h"

#include "content/chase/creatures.h"
#include "content/common/record_gaps.h"
#include "content/pictures/grounds.h"
#include "content/pictures/symbols.h"
#include "content/sound/clips.h"
#include "game/core/set_code.h"

namespace content {

namespace {

bool is_ground(const std::string& name) {
    for (const std::string& g : ground_names())
        if (g == name) return true;
    return false;
}

bool is_sound(const std::string& name, SoundKind kind) {
    // find_sound gives null for an unknown name. A known sound of another kind fails too, so a
    // voice can't pass as a hit sound.
    const SoundRecipe* s = find_sound(name);
    return s && s->kind == kind;
}

}  // namespace

const std::vector<CreatureSetRecord>& creature_set_records() {
    namespace sym = symbols;
    // Built on the first call and kept, so the returned reference stays valid. Values are matched
    // to fields by position.
    static const std::vector<CreatureSetRecord> records = {
        {"Ladybugs", make_ladybugs, "ground_grass", "bg_garden", "crunch", "rustle", "ic_ladybug", sym::ladybug,
         "docs/gallery/ladybugs.png"},
        {"Mice", make_mice, "ground_wood", "bg_kitchen", "squeak", "scurry", "ic_mouse", sym::mouse,
         "docs/gallery/mice.png"},
        {"Beetles", make_beetles, "ground_dry_grass", "bg_cellar", "crunch", "scuttle", "ic_beetle", sym::beetle,
         "docs/gallery/beetles.png"},
        {"Fish", make_fish, "ground_water", "bg_pond", "splash", "paddle", "ic_fish", sym::fish,
         "docs/gallery/fish.png"},
        {"Butterflies", make_butterflies, "ground_meadow", "bg_meadow", "flutter", "wingbeat", "ic_butterfly",
         sym::butterfly, "docs/gallery/butterflies.png"},
        {"Flies", make_flies, "ground_counter", "bg_sky", "flutter", "buzz", "ic_fly", sym::fly,
         "docs/gallery/flies.png"},
    };
    return records;
}

std::vector<std::string> creature_set_gaps(const CreatureSetRecord& r) {
    RecordGaps gaps("creature set \"" + r.name + "\"");
    // The first argument is true when something is missing, hence the negated lookups; each check
    // runs, so one call reports all the gaps.
    gaps.lacks(r.name.empty(), "no name");
    gaps.lacks(!r.creatures, "no creatures");
    gaps.lacks(!is_ground(r.ground), "no ground picture \"" + r.ground + "\"");
    gaps.lacks(!is_sound(r.background, SoundKind::background), "no background sound \"" + r.background + "\"");
    gaps.lacks(!is_sound(r.hit, SoundKind::hit), "no hit sound \"" + r.hit + "\"");
    gaps.lacks(!is_sound(r.voice, SoundKind::voice), "no voice \"" + r.voice + "\"");
    gaps.lacks(r.icon.empty() || !r.draw_icon, "no menu icon");
    gaps.lacks(r.gallery.empty(), "no gallery picture");
    return gaps.take();
}

std::string text_code(const CreatureSetRecord& record) { return set_code(record.name); }

}  // namespace content
