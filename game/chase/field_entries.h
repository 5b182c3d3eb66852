#pragma once
// The live entries of Statics::arraylist_objs_in_field, kept by the world: in list order, and by
// place on the ground, so that a crawler asking who is near looks only at the few close by. The
// list only grows and keeps destroyed entries; what is derived from it is made again exactly when
// the list changed or something was destroyed, and the places follow every move of an entry.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Node;
class World;
}  // namespace eng

class FieldEntries {
public:
    // The live entries in list order.
    const std::vector<eng::Node*>& live(eng::World& world);

    // True when `near(entry, its world position)` holds for a live entry. Every entry closer
    // than `range` to `here` is asked (others may be too), so `near` keeps the exact rule. The
    // position handed over is the entry's own, kept here so that far ones cost no look at them.
    template <class F>
    bool any_near(eng::World& world, eng::Vec3 here, float range, F&& near) {
        if (!follow(world, here, range)) {
            for (eng::Node* n : live(world))
                if (near(*n, position_of(*n))) return true;
            return false;
        }
        const Box box = box_around(here, range);
        for (std::int64_t z = box.z0; z <= box.z1; ++z)
            for (std::int64_t x = box.x0; x <= box.x1; ++x)
                for (const Placed& e : buckets_[static_cast<std::size_t>(z * width_ + x)])
                    if (near(*e.node, e.at)) return true;
        for (const Placed& e : outside_)
            if (near(*e.node, e.at)) return true;
        return false;
    }

private:
    struct Placed {
        eng::Node* node;
        eng::Vec3 at;
    };
    struct Box {
        std::int64_t x0, x1, z0, z1;
    };
    static constexpr int kNowhere = -1;
    static constexpr int kOutside = -2;

    void refresh(eng::World& world);
    // Brings the places up to date; false when `here` cannot be placed and every entry is asked.
    bool follow(eng::World& world, eng::Vec3 here, float range);
    void place_all(float cell);
    int bucket_of(eng::Vec3 p) const;
    static eng::Vec3 position_of(const eng::Node& n);
    std::vector<Placed>* bucket_list(int bucket);
    void put(eng::Node& n, eng::Vec3 at, int bucket);
    void take_out(eng::Node& n, int bucket);
    Box box_around(eng::Vec3 here, float range) const;

    bool fresh_ = false;
    std::uint64_t changes_ = 0;
    std::uint64_t destructions_ = 0;
    std::vector<eng::Node*> live_;

    // A dense grid of square cells around the entries as they were when it was laid out, and the
    // entries that have since gone beyond it.
    float cell_ = 0.0f;
    std::int64_t origin_x_ = 0, origin_z_ = 0, width_ = 0, depth_ = 0;
    std::vector<std::vector<Placed>> buckets_;
    std::vector<Placed> outside_;
    std::unordered_map<const eng::Node*, int> where_;
};

// The world's field entries.
FieldEntries& field_entries(eng::World& world);
