/*
 * Finds buckets by key; bucket adds an empty one when the key is new, building a std::string only
 * then.
 */
#include "engine/core/node_index.h"

namespace eng {

NodeBucket& NodeIndex::bucket(std::string_view key) {
    auto it = buckets_.find(key);
    if (it == buckets_.end()) it = buckets_.emplace(std::string(key), NodeBucket{}).first;
    return it->second;
}

NodeBucket* NodeIndex::find(std::string_view key) const {
    auto it = buckets_.find(key);
    return it == buckets_.end() ? nullptr : &it->second;
}

}  // namespace eng
