/*
 * Collects what lies under a folder from three separate maps and merges it into one list in path
 * order.
 */
#include "engine/device/resources.h"

#include <algorithm>
#include <utility>

namespace eng {

std::vector<Node*> Resources::load_all(const std::string& folder) const {
    // The added slash keeps "ui" from matching "uikit/a"; an empty folder matches every path.
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::pair<std::string, Node*>> found;
    auto collect = [&](const auto& entries, auto node_of) {
        // Sorted keys put the matches in one unbroken run, so the first mismatch ends the scan.
        for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it)
            found.emplace_back(it->first, node_of(it->second));
    };
    collect(templates_, [](Node* n) { return n; });
    collect(texts_, [](const std::string&) { return static_cast<Node*>(nullptr); });
    collect(textures_, [](const Texture&) { return static_cast<Node*>(nullptr); });
    // Each map is ordered only within itself.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Node*> out;
    out.reserve(found.size());
    for (const auto& [path, node] : found) out.push_back(node);
    return out;
}

}  // namespace eng
