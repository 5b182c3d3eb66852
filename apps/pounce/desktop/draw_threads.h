#pragma once
// How many threads draw the window's frames. Waking the drawing threads costs every frame, drawn
// bands or not, while most frames redraw only what moved: a 540x960 chase frame took 0.36 ms of
// CPU on one thread and 1.0 ms on eight. One thread still lays a 540x960 ground in 7 ms, well
// within a frame at 60 a second; a 1080x1920 one took 24 ms alone and 8 ms on eight threads
// (bench/draw_threads_bench.cpp). So a frame up to kOneThreadPixels is drawn on one thread and a
// larger one on all of them.
#include <algorithm>

#include "engine/device/screen.h"

namespace pounce {

inline constexpr long kOneThreadPixels = 640L * 1024;

// The threads for a frame of `frame`'s size, out of at most `most` (the machine's, say:
// eng::BandPool::default_threads()).
constexpr int draw_threads_for(eng::Screen frame, int most) {
    const long pixels = static_cast<long>(frame.width) * frame.height;
    return pixels <= kOneThreadPixels ? 1 : std::max(most, 1);
}

}  // namespace pounce
