#include "content/sound/clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>

namespace content {

namespace {

constexpr int kRate = 22050;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A fixed noise sequence, so that the same sound comes out on every machine.
struct Noise {
    std::uint32_t s = 0x2545F491u;
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

std::vector<float> render(float seconds, const std::function<float(float, int)>& f) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<float>(i) / kRate, static_cast<int>(i));
    return out;
}

// A sine read from a table: long clips cost a lookup a sample, and the result is the same everywhere.
float sine(double cycles) {
    static const std::vector<float> table = [] {
        std::vector<float> t(4096);
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::sin(kTau * static_cast<float>(i) / 4096.0f);
        return t;
    }();
    const double f = cycles - std::floor(cycles);
    return table[static_cast<std::size_t>(f * 4096.0) & 4095];
}

// A quick rise and a smooth fall: what gives a short sound its body.
float envelope(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) * decay); }

// The hit sounds, each about a fifth of a second with an attack and a tail.
std::vector<float> crunch() {
    Noise n;
    float low = 0.0f, grit = 0.0f;
    return render(0.22f, [&](float t, int) {
        low += (n.next() - low) * 0.3f;
        // Crackles: the shell breaking in a few small steps.
        const float step = std::fmod(t, 0.045f);
        grit = n.next() * std::exp(-step * 90.0f);
        const float thump = sine(110.0 * t) * std::exp(-t * 30.0f);
        return (0.55f * low + 0.3f * grit + 0.35f * thump) * envelope(t, 0.004f, 16.0f);
    });
}

std::vector<float> squeak() {
    Noise n;
    double phase = 0.0;
    return render(0.2f, [&](float t, int) {
        // A chirp up and back down, with a little tremble, over a scratch of noise.
        const double f = 2300.0 + 1100.0 * std::sin(std::numbers::pi * t / 0.2) + 90.0 * std::sin(kTau * 38.0f * t);
        phase += f / kRate;
        return (0.6f * sine(phase) + 0.08f * n.next()) * envelope(t, 0.012f, 11.0f);
    });
}

std::vector<float> splash() {
    Noise n;
    float body = 0.0f;
    return render(0.28f, [&](float t, int) {
        body += (n.next() - body) * (0.5f - 1.4f * t);
        // Bubbles: short rising pips after the slap.
        const float bubble_t = std::fmod(t, 0.06f);
        const float bubble =
            t > 0.05f ? sine((500.0 + 900.0 * bubble_t / 0.06) * bubble_t) * std::exp(-bubble_t * 60.0f) : 0.0f;
        return (0.7f * body + 0.25f * bubble) * envelope(t, 0.003f, 9.0f);
    });
}

std::vector<float> flutter() {
    Noise n;
    float soft = 0.0f;
    return render(0.24f, [&](float t, int) {
        soft += (n.next() - soft) * 0.12f;
        // Wing beats: the air pushed in quick soft puffs.
        const float beat = 0.5f + 0.5f * sine(28.0 * t);
        return 1.4f * soft * beat * beat * envelope(t, 0.02f, 9.0f);
    });
}

std::vector<float> blip(float freq, float len) {
    return render(len,
                  [&](float t, int) { return sine(freq * t * (1.0f + t * 4.0f)) * envelope(t, 0.006f, 22.0f) * 0.5f; });
}

// A background of layers whose lengths differ (4, 6 and 8 seconds), over 24 seconds: the whole
// comes back only at the loop's end, though each layer repeats sooner. A drone under a slow pad,
// a few notes of the set's own scale picked by a fixed sequence, and a soft texture.
std::vector<float> ambience(float root, std::vector<float> steps, float brightness, float air) {
    constexpr float kLength = 24.0f;
    constexpr float kBeat = 0.75f;
    std::vector<float> notes;
    std::uint32_t pick = 0x9E3779B9u ^ static_cast<std::uint32_t>(root);
    for (int i = 0; i < 8; ++i) {
        pick = pick * 1664525u + 1013904223u;
        notes.push_back(root * std::pow(2.0f, steps[(pick >> 16) % steps.size()] / 12.0f));
    }
    const float pad_low = root * 0.5f, pad_high = pad_low * std::pow(2.0f, steps[1 % steps.size()] / 12.0f);
    Noise n;
    float hush = 0.0f;
    std::vector<float> out(static_cast<std::size_t>(kLength * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float pad_note = std::fmod(t, 8.0f) < 4.0f ? pad_low : pad_high;
        const float swell = 0.7f + 0.3f * sine(t / 8.0);
        const float pad = (sine(pad_note * t) + 0.4f * sine(1.5 * pad_note * t)) * 0.07f * swell;
        const float drone = sine(root * 0.25 * t) * 0.06f;
        const float in_bar = std::fmod(t, 6.0f);
        const auto idx = static_cast<std::size_t>(in_bar / kBeat) % notes.size();
        const float local = in_bar - static_cast<float>(idx) * kBeat;
        const float note = notes[idx];
        const float tone = (sine(note * t) + brightness * sine(2.0 * note * t)) * envelope(local, 0.02f, 3.0f) * 0.12f;
        hush += (n.next() - hush) * 0.05f;
        const float texture = hush * air * (0.6f + 0.4f * sine(t / 4.0));
        out[i] = drone + pad + tone + texture;
    }
    return out;
}

// The scare sounds loop for as long as their object walks: several takes of differing pitch and
// length over 24 seconds, so the loop never repeats within that time.
std::vector<float> takes(const std::function<float(float, float, float)>& take, std::initializer_list<float> lengths,
                         std::initializer_list<float> pitches) {
    std::vector<float> out(static_cast<std::size_t>(24.0f * kRate), 0.0f);
    float start = 0.0f;
    auto pitch = pitches.begin();
    for (float len : lengths) {
        const auto first = static_cast<std::size_t>(start * kRate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(len * kRate) && first + i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            out[first + i] += take(t, len, *pitch);
        }
        start += len + 0.35f;
        if (++pitch == pitches.end()) pitch = pitches.begin();
    }
    return out;
}

std::vector<float> groan() {
    return takes(
        [](float t, float len, float p) {
            const float f = p * (90.0f + 25.0f * std::sin(kTau * 1.3f * t));
            return (sine(f * t) + 0.5f * sine(2.02f * f * t)) * std::sin(std::numbers::pi_v<float> * t / len) * 0.4f;
        },
        {1.6f, 2.1f, 1.3f, 2.4f, 1.8f, 1.5f, 2.2f, 1.7f, 2.0f, 1.4f}, {1.0f, 0.9f, 1.12f, 0.95f, 1.05f});
}

std::vector<float> howl() {
    return takes(
        [](float t, float len, float p) {
            const float f = p * (380.0f + 260.0f * std::sin(std::numbers::pi_v<float> * t / len));
            return sine(f * t) * std::sin(std::numbers::pi_v<float> * t / len) * 0.35f;
        },
        {2.0f, 2.6f, 1.8f, 3.0f, 2.3f, 2.8f, 2.1f}, {1.0f, 0.92f, 1.08f, 0.97f});
}

std::vector<float> hiss() {
    Noise n;
    float prev = 0.0f;
    return takes(
        [&](float t, float len, float p) {
            const float v = n.next();
            const float high = v - prev * p * 0.9f;
            prev = v;
            return high * std::min(1.0f, t * 8.0f) * std::exp(-t * 3.0f / len) * 0.3f;
        },
        {1.2f, 0.8f, 1.5f, 1.0f, 1.3f, 0.9f, 1.6f, 1.1f, 1.4f, 0.7f, 1.2f, 1.0f, 1.5f}, {1.0f, 0.8f, 1.1f});
}

std::vector<float> hum() {
    Noise n;
    // One long take whose pitch wanders slowly, so the motor never sounds the same twice.
    return render(24.0f, [&](float t, int) {
        const float f = 120.0f + 6.0f * std::sin(kTau * t / 24.0f) + 3.0f * std::sin(kTau * t / 7.0f);
        return (sine(f * t) * 0.22f + sine(2.0f * f * t) * 0.09f + n.next() * 0.05f) * 0.8f;
    });
}

// Hits all peak at one level, well above the backgrounds.
std::vector<float> at_hit_level(std::vector<float> v) {
    float peak = 0.0f;
    for (float x : v) peak = std::max(peak, std::abs(x));
    if (peak > 0.0f)
        for (float& x : v) x *= 0.8f / peak;
    return v;
}

}  // namespace

const std::vector<SoundRecipe>& sound_table() {
    static const std::vector<SoundRecipe> table = {
        {"crunch", SoundKind::hit, crunch},
        {"squeak", SoundKind::hit, squeak},
        {"splash", SoundKind::hit, splash},
        {"flutter", SoundKind::hit, flutter},
        {"touch", SoundKind::cue, [] { return blip(880.0f, 0.16f); }},
        {"note", SoundKind::cue, [] { return blip(660.0f, 0.3f); }},
        {"bg_garden", SoundKind::background,
         [] {
             return ambience(262.0f, {0, 4, 7, 12}, 0.3f, 0.05f);
         }},
        {"bg_meadow", SoundKind::background,
         [] {
             return ambience(294.0f, {0, 5, 9, 5}, 0.2f, 0.06f);
         }},
        {"bg_cellar", SoundKind::background,
         [] {
             return ambience(196.0f, {0, 3, 7, 3}, 0.1f, 0.03f);
         }},
        {"bg_pond", SoundKind::background,
         [] {
             return ambience(220.0f, {0, 7, 12, 7}, 0.4f, 0.1f);
         }},
        {"bg_sky", SoundKind::background,
         [] {
             return ambience(330.0f, {0, 4, 9, 11}, 0.25f, 0.04f);
         }},
        {"bg_kitchen", SoundKind::background,
         [] {
             return ambience(247.0f, {0, 2, 4, 7}, 0.35f, 0.03f);
         }},
        {"bg_menu", SoundKind::background,
         [] {
             return ambience(262.0f, {0, 7, 4, 9, 7, 4}, 0.15f, 0.0f);
         }},
        {"groan", SoundKind::scare, groan},
        {"howl", SoundKind::scare, howl},
        {"hiss", SoundKind::scare, hiss},
        {"hum", SoundKind::scare, hum},
    };
    return table;
}

const SoundRecipe* find_sound(std::string_view name) {
    for (const SoundRecipe& s : sound_table())
        if (s.name == name) return &s;
    return nullptr;
}

namespace {

std::vector<float> make(const std::string& name) {
    const SoundRecipe* recipe = find_sound(name);
    if (!recipe) return std::vector<float>(kRate / 10, 0.0f);
    return recipe->kind == SoundKind::hit ? at_hit_level(recipe->make()) : recipe->make();
}

}  // namespace

eng::ClipRef hit_clip(const std::string& kind) {
    static std::map<std::string, eng::ClipRef> cache;
    auto it = cache.find(kind);
    if (it != cache.end()) return it->second;
    // Reported as the game's one hit sound, whichever set's it is.
    auto c = std::make_shared<eng::Clip>(eng::Clip{"crunch", kRate, {}, [kind] { return make(kind); }});
    cache[kind] = c;
    return c;
}

eng::ClipRef clip(const std::string& name) {
    static std::map<std::string, eng::ClipRef> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto c = std::make_shared<eng::Clip>(eng::Clip{name, kRate, {}, [name] { return make(name); }});
    cache[name] = c;
    return c;
}

}  // namespace content
