#pragma once
// The makers of the sound table's rows, by family. Each returns mono samples at synth::kRate;
// the table sets their levels.
#include <vector>

namespace content::recipes {

// A paw's hits, each about a fifth of a second.
std::vector<float> crunch();
std::vector<float> squeak();
std::vector<float> splash();
std::vector<float> flutter();

// A short rising sign.
std::vector<float> blip(float hz, float seconds);

// The loop under a play or the menu.
struct AmbienceStyle {
    float root;                // Hz, the key
    std::vector<float> steps;  // the tune's notes, in semitones above the key
    float air_hz;              // the centre of the set's air: leaves, wind, water
    float air;                 // its level beside the tune
    float bright;              // the tune's second harmonic
    unsigned seed;             // which tune
};
std::vector<float> ambience(const AmbienceStyle& style);

// The scare objects' loops.
std::vector<float> groan();
std::vector<float> howl();
std::vector<float> hiss();
std::vector<float> hum();

// A creature's voice while it moves: loops of small sounds, most of their energy in 2-10 kHz.
std::vector<float> rustle();
std::vector<float> scuttle();
std::vector<float> scurry();
std::vector<float> buzz();
std::vector<float> wingbeat();
std::vector<float> paddle();

// The bird's sounds: calls and chirps in 2-8 kHz, and the small noises of its moves.
std::vector<float> chirp();
std::vector<float> song(unsigned seed);
std::vector<float> alarm_call();
std::vector<float> peck_taps();
std::vector<float> feather_ruffle();
std::vector<float> hop_patter();
std::vector<float> take_off();

}  // namespace content::recipes
