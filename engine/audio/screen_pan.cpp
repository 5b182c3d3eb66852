/*
 * Projects the node through the main camera on each update, turns the screen x into a pan and
 * measures the distance to the camera. Each value goes to the source only once it differs enough
 * from the one stored there, so slow drift adds up until it passes the step.
 */
#include "engine/audio/screen_pan.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/camera.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"

namespace eng {

namespace {
// Smaller moves than this are not heard; they would only keep the mixer busy.
constexpr float kAudibleStep = 0.01f;
constexpr float kNearnessStep = 0.05f;  // world units
}  // namespace

float screen_pan(float x, int screen_width) {
    if (screen_width <= 0 || !std::isfinite(x)) return 0.0f;
    // On a screen 800 wide, x = 200 gives 2 * 200 / 800 - 1 = -0.5; points off the screen stay at
    // the nearer edge.
    return std::clamp(2.0f * x / static_cast<float>(screen_width) - 1.0f, -1.0f, 1.0f);
}

void ScreenPan::update() {
    const Mixer* mixer = world().platform().mixer.get();
    if (!mixer || !mixer->places_voices()) return;
    auto* source = node().get<AudioSource>();
    const Camera* cam = Camera::main(world());
    if (!source || !cam) return;
    const Screen& screen = world().platform().screen;
    const float pan = screen_pan(cam->world_to_screen(node().position(), screen.width, screen.height).x, screen.width);
    if (std::abs(pan - source->pan) > kAudibleStep) source->set_pan(pan);
    const float distance = glm::distance(node().position(), cam->node().position());
    // The source starts at -1, so the first measured distance always passes the step.
    if (std::abs(distance - source->distance) > kNearnessStep) source->set_distance(distance);
}

}  // namespace eng
