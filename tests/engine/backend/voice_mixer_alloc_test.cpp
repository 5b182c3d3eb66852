// The audio thread must not wait inside malloc, so mixing may neither allocate nor free. This
// binary replaces the global operator new and delete to count both while mixing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/desktop/voice_mixer.h"
#include "tests/engine/backend/allocation_count.h"

namespace {

constexpr int kRate = 8000;

eng::ClipRef level(float value, int samples) {
    auto c = std::make_shared<eng::Clip>();
    c->rate = kRate;
    c->samples.assign(static_cast<std::size_t>(samples), value);
    return c;
}

// Everything a callback meets: more creatures than are heard (moving, so who is heard changes),
// a one-shot that ends and a released voice that fades out, each holding the last reference to
// its clip.
TEST(VoiceMixerCallback, NeitherAllocatesNorFrees) {
    int sources[6];
    eng::VoiceMixer m(kRate);
    for (int i = 0; i < 6; ++i) {
        m.set_distance(&sources[i], 10.0f + static_cast<float>(i));
        m.play(&sources[i], "creature", level(0.01f, kRate), true, 1.0f, false);
    }
    m.play_once(&sources[0], "hit", level(0.1f, 100), 1.0f, false);
    std::vector<float> out(2 * 512);
    m.mix_stereo(out.data(), 256);
    m.release(&sources[1]);
    m.set_distance(&sources[5], 1.0f);

    allocation_count::counting = true;
    for (int i = 0; i < 8; ++i) {
        m.mix(out.data(), 512);
        m.mix_stereo(out.data(), 512);
    }
    allocation_count::counting = false;
    EXPECT_EQ(allocation_count::allocations, 0);
    EXPECT_EQ(allocation_count::frees, 0);
    EXPECT_EQ(m.voice_count(), 5u) << "the one-shot and the released voice have ended";

    m.play(&sources[1], "creature", level(0.01f, kRate), true, 1.0f, false);
    EXPECT_EQ(m.voice_count(), 6u);
}

}  // namespace
