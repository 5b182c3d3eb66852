/*
 * Keeps a list of open joysticks in step with SDL's device events and sends each pulse to all of
 * them. If the joystick subsystem did not start, events are ignored and the list stays empty.
 */
#include "engine/backend/desktop/rumble.h"

namespace eng {

namespace {
constexpr Uint16 kStrength = 0xC000;
}  // namespace

Rumble::Rumble() : subsystem_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

Rumble::~Rumble() {
    // Sticks are closed while the subsystem is still up.
    for (SDL_Joystick* j : sticks_) SDL_JoystickClose(j);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::handle(const SDL_Event& e) {
    if (!subsystem_) return;
    if (e.type == SDL_JOYDEVICEADDED) {
        // Here which is a device index; in the removal event it is an instance id.
        if (SDL_Joystick* j = SDL_JoystickOpen(e.jdevice.which)) sticks_.push_back(j);
    } else if (e.type == SDL_JOYDEVICEREMOVED) {
        std::erase_if(sticks_, [&](SDL_Joystick* j) {
            if (SDL_JoystickInstanceID(j) != e.jdevice.which) return false;
            SDL_JoystickClose(j);
            return true;
        });
    }
}

void Rumble::pulse(Uint32 milliseconds) {
    // Devices without rumble answer -1; there is nothing else to do for them.
    for (SDL_Joystick* j : sticks_) SDL_JoystickRumble(j, kStrength, kStrength, milliseconds);
}

}  // namespace eng
