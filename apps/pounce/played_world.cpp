/*
 * Builds the played world in the order its parts need each other: the font, the overlay that draws
 * with it, the world, the renderer with the world's pictures, the click hook, and last the game's
 * setup, which finds the rest in place.
 */
#include "apps/pounce/played_world.h"

#include <stdexcept>

#include "engine/core/platform.h"
#include "engine/render/picture_font.h"

namespace pounce {

PlayedWorld::PlayedWorld(eng::Platform& platform, eng::SimAdService& ads, const std::string& font_path,
                         const FrontEndGame& game, int draw_threads) {
    try {
        font = std::make_unique<eng::Font>(font_path);
    } catch (const std::runtime_error& e) {
        // `font` stays null from here, and that null is what the overlay, the world's picture font
        // and the renderer receive.
        platform.log->warn(std::string("no text: ") + e.what());
    }
    overlay = std::make_unique<eng::AdOverlay>(ads, font.get(), ad_texts(game.text));
    world = std::make_unique<eng::World>(platform);
    world->service<eng::PictureFont>().font = font.get();
    if (game.textures) textures_ = game.textures(*world);
    draw_on(draw_threads);
    world->set_input_hook([this] { router.route(*world); });
    if (game.setup) game.setup(*world);
}

void PlayedWorld::draw_on(int threads) {
    // The test on `renderer` lets the constructor's first call through whatever the count.
    if (renderer && threads == draw_threads_) return;
    // The old renderer goes before the new one is made, so the two do not exist side by side.
    renderer.reset();
    renderer = std::make_unique<eng::FrameRenderer>(font.get(), textures_, threads);
    draw_threads_ = threads;
}

}  // namespace pounce
