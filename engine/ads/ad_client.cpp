/*
 * Derives a banner's pixel height from the screen width, at least 24 (a width of 1080 gives 150),
 * and prints a request as one line.
 */
#include "engine/ads/ad_client.h"

#include <algorithm>
#include <cmath>

namespace eng {

int standard_banner_height(const Screen& screen) {
    return static_cast<int>(std::round(std::max(24.0f, static_cast<float>(screen.width) * 50.0f / 360.0f)));
}

std::string AdRequest::describe() const {
    std::string s = std::string("child=") + (child_directed ? "true" : "false");
    for (const auto& [k, v] : extras) s += " " + k + "=" + v;
    return s;
}

}  // namespace eng
