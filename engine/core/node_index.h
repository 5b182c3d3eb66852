#pragma once
// Nodes by name and by tag, so that a lookup asks only the nodes that carry the key. A lookup
// keeps the tree walk's answer: only nodes active in the loaded scene, in hierarchy order.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

// The nodes of a world that carry one name (or one tag): live, dead until the sweep, in
// templates or in the scene. Kept in hierarchy order when asked.
struct NodeBucket {
    std::vector<Node*> nodes;
    // The world's order count when the nodes were last put in hierarchy order.
    std::uint64_t ordered_at = ~std::uint64_t{0};
    bool has_dead = false;
};

class NodeIndex {
public:
    NodeBucket& bucket(std::string_view key);
    NodeBucket* find(std::string_view key) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Node-based: a bucket stays where it is while others are added.
    mutable std::unordered_map<std::string, NodeBucket, KeyHash, std::equal_to<>> buckets_;
};

}  // namespace eng
