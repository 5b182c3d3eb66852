#pragma once
// The game's sounds, synthesised in code so that every asset is our own, each when it is first
// played (eng::ready), at 48 kHz. One table holds them all: what the mixer's lookups find and the
// sound checks measure. Each kind has its loudness, so hits of every set sound alike loud, well
// over the backgrounds, and voices stay under them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/mixer.h"

namespace content {

enum class SoundKind {
    hit,         // a paw's hit: short, at one level well above the backgrounds
    background,  // the loop under a play or the menu
    scare,       // a scare object's own loop while it walks
    cue,         // a short sign (a touch, a note)
    voice,       // a creature's loop while it moves, quiet under the background
    bird,        // the bird's calls and the sounds of its moves
};

struct SoundRecipe {
    std::string_view name;
    SoundKind kind;
    std::vector<float> (*make)();
    double trim_db = 0.0;  // its loudness beside its kind's: a hop's patter is quieter than a call
};

const std::vector<SoundRecipe>& sound_table();
// Where the table sets each kind, in LUFS.
double loudness_of(SoundKind kind);
// The table's row of that name, or null.
const SoundRecipe* find_sound(std::string_view name);

// A sound of the table; an unknown name gives a short silence.
eng::ClipRef clip(const std::string& name);
// The hit sound of one kind (a hit of the table); every kind reports itself as "crunch", the hit
// sound's name in traces, so a set's own hit changes what is heard only.
eng::ClipRef hit_clip(const std::string& kind);

}  // namespace content
