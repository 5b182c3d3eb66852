#include "content/sound/clips.h"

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

std::vector<float> crunch() {
    Noise n;
    float low = 0.0f;
    return render(0.25f, [&](float t, int) {
        low += (n.next() - low) * 0.35f;
        return low * std::exp(-t * 18.0f) * 0.9f;
    });
}

std::vector<float> blip(float freq, float len) {
    return render(len, [&](float t, int) { return std::sin(kTau * freq * t * (1.0f + t * 4.0f)) * std::exp(-t * 30.0f) * 0.6f; });
}

// A soft loop of a few notes over a drone: the background of one object set.
std::vector<float> ambience(float root, std::vector<float> steps, float brightness) {
    const float len = 4.0f;
    return render(len, [=](float t, int) {
        const float beat = len / static_cast<float>(steps.size());
        const auto idx = static_cast<std::size_t>(t / beat) % steps.size();
        const float local = std::fmod(t, beat);
        const float note = root * std::pow(2.0f, steps[idx] / 12.0f);
        const float env = std::exp(-local * 2.5f);
        const float drone = std::sin(kTau * root * 0.5f * t) * 0.12f;
        const float tone = (std::sin(kTau * note * t) + brightness * std::sin(2.0f * kTau * note * t)) * env * 0.18f;
        return drone + tone;
    });
}

std::vector<float> groan() {
    return render(1.6f, [](float t, int) {
        const float f = 90.0f + 25.0f * std::sin(kTau * 1.3f * t);
        return (std::sin(kTau * f * t) + 0.5f * std::sin(kTau * 2.02f * f * t)) * std::sin(std::numbers::pi_v<float> * t / 1.6f) * 0.4f;
    });
}

std::vector<float> howl() {
    return render(2.0f, [](float t, int) {
        const float f = 380.0f + 260.0f * std::sin(std::numbers::pi_v<float> * t / 2.0f);
        return std::sin(kTau * f * t) * std::sin(std::numbers::pi_v<float> * t / 2.0f) * 0.35f;
    });
}

std::vector<float> hiss() {
    Noise n;
    float prev = 0.0f;
    return render(1.2f, [&](float t, int) {
        const float v = n.next();
        const float high = v - prev;
        prev = v;
        return high * std::min(1.0f, t * 8.0f) * std::exp(-t * 1.5f) * 0.35f;
    });
}

std::vector<float> hum() {
    Noise n;
    return render(2.0f, [&](float t, int) {
        return (std::sin(kTau * 120.0f * t) * 0.25f + std::sin(kTau * 240.0f * t) * 0.1f + n.next() * 0.06f) * 0.8f;
    });
}

std::vector<float> make(const std::string& name) {
    if (name == "crunch") return crunch();
    if (name == "touch") return blip(880.0f, 0.12f);
    if (name == "note") return blip(660.0f, 0.3f);
    if (name == "bg_garden") return ambience(262.0f, {0, 4, 7, 12}, 0.3f);
    if (name == "bg_meadow") return ambience(294.0f, {0, 5, 9, 5}, 0.2f);
    if (name == "bg_cellar") return ambience(196.0f, {0, 3, 7, 3}, 0.1f);
    if (name == "bg_pond") return ambience(220.0f, {0, 7, 12, 7}, 0.4f);
    if (name == "bg_sky") return ambience(330.0f, {0, 4, 9, 11}, 0.25f);
    if (name == "bg_kitchen") return ambience(247.0f, {0, 2, 4, 7}, 0.35f);
    if (name == "bg_menu") return ambience(262.0f, {0, 7, 4, 9, 7, 4}, 0.15f);
    if (name == "groan") return groan();
    if (name == "howl") return howl();
    if (name == "hiss") return hiss();
    if (name == "hum") return hum();
    return std::vector<float>(kRate / 10, 0.0f);
}

}  // namespace

eng::ClipRef clip(const std::string& name) {
    static std::map<std::string, eng::ClipRef> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto c = std::make_shared<eng::Clip>(eng::Clip{name, kRate, make(name)});
    cache[name] = c;
    return c;
}

}  // namespace content
