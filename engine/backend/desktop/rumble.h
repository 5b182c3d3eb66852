#pragma once
// Rumble on whatever game controllers and joysticks are plugged in and offer it.
#include <SDL.h>

#include <vector>

namespace eng {

class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    // Follows SDL_JOYDEVICEADDED and SDL_JOYDEVICEREMOVED; other events pass.
    void handle(const SDL_Event& e);
    // A short buzz on every device that can; the rest stay still.
    void pulse(Uint32 milliseconds);

private:
    bool subsystem_ = false;
    std::vector<SDL_Joystick*> sticks_;
};

}  // namespace eng
