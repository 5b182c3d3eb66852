#include "content/scare/scare_records.h"

#include "content/common/record_gaps.h"
#include "content/pictures/symbols.h"
#include "content/scare/scare_sets.h"
#include "content/sound/clips.h"

namespace content {

const std::vector<ScareSetRecord>& scare_set_records() {
    namespace sym = symbols;
    using M = SceneManager_HATE;
    // The cat button stores the vacuum and the vacuum button the cat; each shows what it brings.
    static const std::vector<ScareSetRecord> records = {
        {HATE_MODE::ZOMIBE, make_zombies, &M::zombie_set, "groan", "btn_scare_zombie", "onClick_hate_zombie",
         "ic_zombie", sym::zombie, "HATE_ZOMBIE", "docs/gallery/zombie.png", &kMoonlitYard},
        {HATE_MODE::WOLF, make_wolves, &M::wolf_set, "howl", "btn_scare_wolf", "onClick_hate_wolf", "ic_wolf",
         sym::wolf, "HATE_WOLF", "docs/gallery/wolf.png", &kMoonlitYard},
        {HATE_MODE::VACUUM, make_vacuums, &M::vacuum_set, "hum", "btn_scare_vacuum", "onClick_hate_cat", "ic_vacuum",
         sym::vacuum, "HATE_VACUUM", "docs/gallery/vacuum.png", &kLitRoom},
        {HATE_MODE::CAT, make_cats, &M::cat_set, "hiss", "btn_scare_cat", "onClick_hate_vacuum", "ic_cat", sym::cat,
         "HATE_CAT", "docs/gallery/cat.png", &kLitRoom},
    };
    return records;
}

const ScareSetRecord* scare_set_record(HATE_MODE mode) {
    for (const ScareSetRecord& r : scare_set_records())
        if (r.mode == mode) return &r;
    return nullptr;
}

std::vector<std::string> scare_set_gaps(const ScareSetRecord& r) {
    RecordGaps gaps("scare set \"" + r.button + "\"");
    gaps.lacks(r.button.empty(), "no menu button");
    gaps.lacks(!r.looks, "no looks");
    gaps.lacks(!r.slot, "no place in the play");
    const SoundRecipe* sound = find_sound(r.sound);
    gaps.lacks(!sound || sound->kind != SoundKind::scare, "no scare sound \"" + r.sound + "\"");
    gaps.lacks(r.handler.empty(), "no menu handler");
    gaps.lacks(r.icon.empty() || !r.draw_icon, "no menu icon");
    gaps.lacks(r.caption.empty(), "no caption");
    gaps.lacks(r.gallery.empty(), "no gallery picture");
    gaps.lacks(!r.setting || !r.setting->build, "no setting");
    return gaps.take();
}

}  // namespace content
