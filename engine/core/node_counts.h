#pragma once
// How many effects of a service each node has, by the node's handle: asking whether a node has
// any, or skipping a node with none, costs one look instead of a walk over every effect.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class NodeCounts {
public:
    void add(Handle node) {
        if (node.index >= counts_.size()) counts_.resize(node.index + 1);
        Entry& e = counts_[node.index];
        if (e.generation != node.generation) e = {node.generation, 0};
        ++e.count;
    }
    void remove(Handle node) {
        if (node.index >= counts_.size()) return;
        Entry& e = counts_[node.index];
        if (e.generation == node.generation && e.count > 0) --e.count;
    }
    bool any(Handle node) const {
        if (node.index >= counts_.size()) return false;
        const Entry& e = counts_[node.index];
        return e.generation == node.generation && e.count > 0;
    }

private:
    struct Entry {
        std::uint32_t generation = 0;
        std::uint32_t count = 0;
    };
    std::vector<Entry> counts_;
};

}  // namespace eng
