/*
 * Makes a picture lookup that asks the catch log on each call and falls back to the content's
 * lookup, fetched once when this one is made.
 */
#include "apps/pounce/game_textures.h"

#include "content/pictures/pictures.h"
#include "game/catch_log/picture_lookup.h"

namespace pounce {

eng::FrameRenderer::TextureLookup game_textures() {
    return [content_pictures = content::texture_lookup()](const std::string& name) -> const eng::Image* {
        if (const eng::Image* picture = catch_log_picture(name)) return picture;
        return content_pictures(name);
    };
}

}  // namespace pounce
