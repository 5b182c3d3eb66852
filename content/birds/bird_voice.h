#pragma once
// The bird heard: it chirps and now and then sings while it stands about, sings a phrase when it
// sings, calls in alarm when worried, and its moves make their small sounds (a take-off's wing
// beats, each hop, pecks, a ruffle of feathers), all through the audio source beside it. It follows
// what the bird's Animator says, as the rig does, with a fixed sequence of its own for the calls,
// so a run in the simulator sounds the same every time. Silent with the sound option off.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/node.h"

namespace content {

class BirdVoice : public eng::Behaviour<BirdVoice> {
public:
    static constexpr std::string_view kType = "BirdVoice";

    void start() override;
    void update() override;

private:
    float pick(float low, float high);
    // One of the bird's phrases, in the fixed sequence.
    std::string song();
    void say(const std::string& clip_name);

    // Flying, hopping, then the five idle animations, as last seen.
    std::array<bool, 7> was_{};
    bool seen_ = false;  // the state it comes in with (flying in) makes no sound
    float hopping_for_ = 0.0f;
    float until_call_ = 1.2f;
    std::uint32_t picks_ = 0x2F1B3C5Du;
};

}  // namespace content
