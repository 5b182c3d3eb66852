/*
 * Settles once, at construction, whether the GPU or the software renderer draws, and keeps to it.
 * Each present() then asks that renderer whether the world still matches its last picture and
 * compares layers and offset with those last shown, so an unchanged frame costs no drawing.
 * agreement() steps outside that path and therefore clears what present() remembers.
 */
#include "apps/pounce/desktop/frame_presenter.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/world.h"

namespace pounce {

namespace {

// Looks for the name anywhere in the driver's text, with upper and lower case told apart.
bool drawn_in_software(const std::string& driver) {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"})
        if (driver.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

FramePresenter::FramePresenter(Window& window, PlayedWorld& played, eng::Log& log, bool software_gl)
    : window_(window), played_(played) {
    // Has to come before the GPU renderer is made: drop_gl() deletes the context, and on_gl() is
    // then false below.
    if (window_.on_gl() && !software_gl && drawn_in_software(eng::GlRenderer::driver_name()))
        window_.drop_gl("OpenGL ES drawn in software here (" + eng::GlRenderer::driver_name() +
                        "); --renderer gpu uses it");
    if (window_.on_gl()) {
        try {
            // One thread draws the UI layer: it changes seldom, and the GPU does the rest.
            gl_ = std::make_unique<eng::GlRenderer>(played_.font.get(), played_.textures(), 1);
            log.log("renderer: GPU, OpenGL ES (" + eng::GlRenderer::driver_name() + ")");
            return;
        } catch (const std::runtime_error& e) {
            // gl_ is still empty here, and that is what sends every later frame to the software
            // renderer.
            window_.drop_gl(e.what());
        }
    }
    log.log("renderer: CPU (" + window_.gl_problem() + ")");
}

void FramePresenter::present(std::vector<eng::Layer> layers, ShakeOffset at, bool again) {
    const eng::World& world = *played_.world;
    // A null frame_ (before the first frame or after forget()) counts as fresh, so the pointer is
    // set before it is used below.
    const bool fresh = gl_ ? !gl_->up_to_date(world) : !frame_ || !played_.renderer->up_to_date(world);
    // Only the software frame is drawn here; the GPU draws inside window_.present().
    if (fresh && !gl_) frame_ = &played_.renderer->render(world);
    if (shown_ && !fresh && !again && layers == layers_ && at == shown_at_) return;
    if (gl_)
        window_.present(*gl_, world, layers, at);
    else
        window_.present(*frame_, layers, at);
    layers_ = std::move(layers);
    shown_at_ = at;
    shown_ = true;
}

double FramePresenter::agreement(int levels) {
    if (!gl_) return -1.0;
    const eng::World& world = *played_.world;
    const eng::Image& soft = played_.renderer->render(world);
    // The GPU picture drawn below is never swapped in, so the next present() must not take the
    // window for up to date.
    frame_ = nullptr;
    shown_ = false;
    const int w = soft.width(), h = soft.height();
    if (w < 1 || h < 1) return -1.0;
    // Drawn at the window's top left corner, whose rows GL counts from the bottom.
    const int bottom = window_.pixel_size().height - h;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_->draw(world, 0, bottom);
    std::vector<eng::Rgba8> hard(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, bottom, w, h, GL_RGBA, GL_UNSIGNED_BYTE, hard.data());
    long close = 0;
    for (int y = 0; y < h; ++y) {
        // glReadPixels gives the bottom row first: with h = 960, image row 0 is row 959 of what
        // was read.
        const eng::Rgba8* row = hard.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            const eng::Rgba8 a = soft.at(x, y), b = row[x];
            // Adds 1 for a pixel whose red, green and blue are all within `levels`; alpha is not
            // compared.
            close += std::abs(a.r - b.r) <= levels && std::abs(a.g - b.g) <= levels && std::abs(a.b - b.b) <= levels;
        }
    }
    return static_cast<double>(close) / (static_cast<double>(w) * static_cast<double>(h));
}

}  // namespace pounce
