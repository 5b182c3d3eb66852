#pragma once
// Draws and shows the played world's frames in a window: on the GPU where the window has an
// OpenGL ES context and the GPU renderer starts there, otherwise in memory with the software
// renderer. A frame that would show what the window shows already is neither drawn nor shown.
#include <memory>
#include <vector>

#include "apps/pounce/desktop/frame_shake.h"
#include "apps/pounce/desktop/window.h"
#include "apps/pounce/played_world.h"
#include "engine/backend/gl/gl_renderer.h"
#include "engine/device/log.h"
#include "engine/render/layer.h"

namespace pounce {

class FramePresenter {
public:
    // Chooses the renderer and logs which one draws, with the reason where it is the software one.
    // Unless `software_gl` allows it, a GL that draws in software itself (Mesa's llvmpipe in a
    // virtual display) leaves the drawing to the game's own renderer, which costs less there.
    FramePresenter(Window& window, PlayedWorld& played, eng::Log& log, bool software_gl = true);

    // Shows the frame with the layers over it at `at`; with `again` even if nothing changed (the
    // window lost what it showed).
    void present(std::vector<eng::Layer> layers, ShakeOffset at, bool again);
    // The software renderer was replaced: its last frame is gone.
    void forget() { frame_ = nullptr; }
    bool on_gpu() const { return gl_ != nullptr; }
    // Draws the frame on the GPU and in memory and gives the share of pixels whose colours lie
    // within `levels` of each other, or -1 where the GPU does not draw: the page's tests compare
    // the two renderers on one and the same frame. The next frame is shown whole.
    double agreement(int levels);

private:
    Window& window_;
    PlayedWorld& played_;
    std::unique_ptr<eng::GlRenderer> gl_;
    const eng::Image* frame_ = nullptr;
    std::vector<eng::Layer> layers_;
    ShakeOffset shown_at_;
    bool shown_ = false;
};

}  // namespace pounce
