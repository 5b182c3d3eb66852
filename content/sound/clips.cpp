/*
 * Turns sound names into playable clips that are synthesised late. A request first looks in a
 * cache; on a miss it stores a clip that holds no samples, only a function to make them. When that
 * function runs, it finds the name's row in the table, calls the row's maker and scales the result
 * to the loudness of its kind plus the row's trim. Asking again for the same name returns the same
 * shared clip.
 */
#include "content/sound/clips.h"

#include <map>

#include "content/sound/loudness.h"
#include "content/sound/recipes.h"
#include "content/sound/synth.h"

namespace content {

namespace {

using recipes::AmbienceStyle;

// Takes the style as plain numbers to keep the table's rows short; the steps are semitones above
// the root, so 12 is its octave.
std::vector<float> ambience(float root, std::vector<float> steps, float air_hz, float air, float bright,
                            unsigned seed) {
    return recipes::ambience(AmbienceStyle{root, std::move(steps), air_hz, air, bright, seed});
}

}  // namespace

double loudness_of(SoundKind kind) {
    switch (kind) {
        case SoundKind::hit: return -18.0;
        case SoundKind::background: return -29.0;
        case SoundKind::voice: return -34.0;
        case SoundKind::scare:
        case SoundKind::cue: return -20.0;
        case SoundKind::bird: return -22.0;
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler that warns
    // about switches can point out a kind left unhandled.
    return -20.0;
}

const std::vector<SoundRecipe>& sound_table() {
    using namespace recipes;
    // Built on the first call and kept until the program ends, so row pointers from find_sound
    // stay valid. A maker is a plain function pointer, so the lambdas here must capture nothing.
    // Rows that leave out the trim get 0 dB.
    static const std::vector<SoundRecipe> table = {
        {"crunch", SoundKind::hit, crunch},
        {"squeak", SoundKind::hit, squeak},
        {"splash", SoundKind::hit, splash},
        {"flutter", SoundKind::hit, flutter},
        {"touch", SoundKind::cue, [] { return blip(880.0f, 0.16f); }},
        {"note", SoundKind::cue, [] { return blip(660.0f, 0.3f); }},
        {"bg_garden", SoundKind::background,
         [] {
             return ambience(262.0f, {0, 4, 7, 12}, 3800.0f, 0.05f, 0.2f, 1);
         }},
        {"bg_meadow", SoundKind::background,
         [] {
             return ambience(294.0f, {0, 5, 9, 2}, 5200.0f, 0.05f, 0.15f, 2);
         }},
        {"bg_cellar", SoundKind::background,
         [] {
             return ambience(196.0f, {0, 3, 7, 10}, 2400.0f, 0.04f, 0.1f, 3);
         }},
        {"bg_pond", SoundKind::background,
         [] {
             return ambience(220.0f, {0, 7, 12, 4}, 1800.0f, 0.06f, 0.25f, 4);
         }},
        {"bg_sky", SoundKind::background,
         [] {
             return ambience(330.0f, {0, 4, 9, 11}, 2800.0f, 0.05f, 0.15f, 5);
         }},
        {"bg_kitchen", SoundKind::background,
         [] {
             return ambience(247.0f, {0, 2, 4, 7}, 3200.0f, 0.04f, 0.2f, 6);
         }},
        {"bg_menu", SoundKind::background,
         [] {
             return ambience(262.0f, {0, 7, 4, 9}, 4500.0f, 0.03f, 0.1f, 7);
         }},
        {"groan", SoundKind::scare, groan},
        {"howl", SoundKind::scare, howl},
        {"hiss", SoundKind::scare, hiss},
        {"hum", SoundKind::scare, hum},
        {"rustle", SoundKind::voice, rustle},
        {"scuttle", SoundKind::voice, scuttle},
        {"scurry", SoundKind::voice, scurry},
        {"buzz", SoundKind::voice, buzz},
        {"wingbeat", SoundKind::voice, wingbeat},
        {"paddle", SoundKind::voice, paddle},
        {"chirp", SoundKind::bird, chirp},
        {"song_1", SoundKind::bird, [] { return song(1); }},
        {"song_2", SoundKind::bird, [] { return song(2); }},
        {"song_3", SoundKind::bird, [] { return song(3); }},
        {"song_4", SoundKind::bird, [] { return song(4); }},
        {"alarm", SoundKind::bird, alarm_call},
        {"peck", SoundKind::bird, peck_taps, -4.0},
        {"ruffle", SoundKind::bird, feather_ruffle, -4.0},
        {"hop", SoundKind::bird, hop_patter, -8.0},
        {"take_off", SoundKind::bird, take_off},
    };
    return table;
}

const SoundRecipe* find_sound(std::string_view name) {
    // Names should be unique: with two equal ones, the first row wins and the second can't be
    // reached.
    for (const SoundRecipe& s : sound_table())
        if (s.name == name) return &s;
    return nullptr;
}

namespace {

std::vector<float> make(const std::string& name) {
    const SoundRecipe* recipe = find_sound(name);
    // An unknown name ends here with 4800 zero samples, so a caller still gets a clip of some
    // length.
    if (!recipe) return std::vector<float>(synth::samples_for(0.1), 0.0f);
    // The trim adds to the kind's level in decibels: a hop is set to -22 - 8 = -30 LUFS.
    return at_loudness(recipe->make(), loudness_of(recipe->kind) + recipe->trim_db);
}

eng::ClipRef lazy_clip(const std::string& reported_as, const std::string& name) {
    // The name is captured by copy because the function runs later, when the caller's string may
    // be gone.
    return std::make_shared<eng::Clip>(eng::Clip{reported_as, synth::kRate, {}, [name] { return make(name); }});
}

}  // namespace

eng::ClipRef hit_clip(const std::string& kind) {
    // Kept apart from the cache in clip(): the same key, such as "squeak", reports itself as
    // "crunch" from here but under its own name from there.
    static std::map<std::string, eng::ClipRef> cache;
    auto it = cache.find(kind);
    if (it != cache.end()) return it->second;
    // Reported as the game's one hit sound, whichever set's it is.
    return cache[kind] = lazy_clip("crunch", kind);
}

eng::ClipRef clip(const std::string& name) {
    static std::map<std::string, eng::ClipRef> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    return cache[name] = lazy_clip(name, name);
}

}  // namespace content
