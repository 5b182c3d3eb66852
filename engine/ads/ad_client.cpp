#include "engine/ads/ad_client.h"

namespace eng {

std::string AdRequest::describe() const {
    std::string s = std::string("child=") + (child_directed ? "true" : "false");
    for (const auto& [k, v] : extras) s += " " + k + "=" + v;
    return s;
}

}  // namespace eng
