/*
 * Makes a clip's samples on first use and drops the maker, so later calls return the same buffer.
 */
#include "engine/device/mixer.h"

namespace eng {

const std::vector<float>& ready(const Clip& clip) {
    if (clip.make) {
        clip.samples = clip.make();
        clip.make = nullptr;
    }
    return clip.samples;
}

}  // namespace eng
