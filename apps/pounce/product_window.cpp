/*
 * Starts the desktop window on the shipped game, passing its parts by position in the field order
 * of FrontEndGame.
 */
#include "apps/pounce/product_window.h"

#include "apps/pounce/desktop/desktop_app.h"
#include "apps/pounce/shipped_game.h"
#include "content/content.h"

namespace pounce {

int run_desktop(const std::vector<std::string>& args) {
    return run_desktop_app(args, {setup_game, content::start_scene(), game_textures, game_text, game_leaving});
}

}  // namespace pounce
