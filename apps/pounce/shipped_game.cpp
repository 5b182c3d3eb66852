/*
 * Joins content, stored options, catch log and translations into the few functions a front end
 * calls: setup first, then picture and word lookups while the game runs, and the leaving hook when
 * it goes away.
 */
#include "apps/pounce/shipped_game.h"

#include "content/content.h"
#include "content/pictures/pictures.h"
#include "game/catch_log/CatchLog_recorder.h"
#include "game/catch_log/picture_lookup.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/stored_options.h"

namespace pounce {

void setup_game(eng::World& w) {
    content::register_all(w);
    load_stored_options(w);
}

eng::FrameRenderer::TextureLookup game_textures(eng::World& world) {
    // The log's pictures are held by reference and searched at each call, so they must outlive
    // this lookup.
    return [&pictures = catch_log_pictures(world),
            content_pictures = content::texture_lookup()](const std::string& name) -> const eng::Image* {
        if (const eng::Image* picture = pictures.find(name)) return picture;
        return content_pictures(name);
    };
}

void game_leaving(eng::World& world) { record_running_plays(world); }

std::string game_text(std::string_view code, std::string_view fallback) {
    // The manager is looked up at each call, so words asked for early do not fix the fallback for
    // later.
    const LocalizationManager* manager = LocalizationManager::Instance.get();
    return manager ? manager->GetStringFromCode(code, fallback) : std::string(fallback);
}

}  // namespace pounce
