/*
 * Answers which live entries are near a point without looking at all of them. Each question goes
 * through follow, which first lets refresh rebuild the live list if the source list changed or
 * something was destroyed. Then it either lays out the whole grid for a new range or moves just
 * the entries that have moved since. where_ records the bucket each entry is in and must agree
 * with buckets_ and outside_, as take_out searches only the bucket it is given.
 */
#include "game/chase/field_entries.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "game/core/Statics.h"

namespace {

// Cells are a little wider than the range asked about, and a box a little wider than the range,
// so that rounding never leaves out an entry the exact rule would count.
constexpr double kMargin = 1.01;
// Empty cells on each side of the grid, so that entries can wander a little before they land in
// outside_.
constexpr std::int64_t kSpareCells = 8;
constexpr double kLimit = 1 << 30;

// Rounds down, not towards zero: -0.5 with a cell of 2 is in cell -1. The clamp comes before the
// cast because a double too large for the integer has no defined result.
std::int64_t cell_at(double v, double cell) {
    return static_cast<std::int64_t>(std::clamp(std::floor(v / cell), -kLimit, kLimit));
}

bool placeable(eng::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.z); }

}  // namespace

FieldEntries& field_entries(eng::World& world) { return world.service<FieldEntries>(); }

void FieldEntries::refresh(eng::World& world) {
    const auto& list = Statics::arraylist_objs_in_field;
    // live_ holds plain pointers, so a destruction anywhere in the world makes it stale just as a
    // change of the list does.
    if (fresh_ && changes_ == list.changes() && destructions_ == world.destructions()) return;
    fresh_ = true;
    changes_ = list.changes();
    destructions_ = world.destructions();
    live_.clear();
    for (const auto& entry : list)
        if (eng::Node* n = entry.get()) live_.push_back(n);
    for (eng::Node* n : live_) world.watch_moves(*n);
    // Places are laid out again on the next question, from where everything is then.
    cell_ = 0.0f;
}

const std::vector<eng::Node*>& FieldEntries::live(eng::World& world) {
    refresh(world);
    return live_;
}

bool FieldEntries::follow(eng::World& world, eng::Vec3 here, float range) {
    refresh(world);
    // Written as !(range > 0) so that a NaN range is refused too; any_near then asks every live
    // entry.
    if (!placeable(here) || !(range > 0.0f) || !std::isfinite(range)) return false;
    const float cell = static_cast<float>(range * kMargin);
    if (cell_ != cell) {
        // Throws away the moves noted so far, since place_all reads every position afresh.
        world.take_moves([](eng::Node&) {});
        place_all(cell);
        return true;
    }
    world.take_moves([&](eng::Node& n) {
        const auto it = where_.find(&n);
        if (it == where_.end()) return;
        const eng::Vec3 at = n.position();
        const int now = bucket_of(at);
        // Taken out of the old bucket before where_ is updated; even a move within one cell must
        // pass here, to renew the stored position.
        take_out(n, it->second);
        put(n, at, now);
        it->second = now;
    });
    return true;
}

void FieldEntries::place_all(float cell) {
    cell_ = cell;
    where_.clear();
    outside_.clear();
    // An end below its start means no entry has been placed yet; the first one sets both.
    std::int64_t x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    for (eng::Node* n : live_) {
        const eng::Vec3 p = n->position();
        if (!placeable(p)) continue;
        const std::int64_t cx = cell_at(p.x, cell), cz = cell_at(p.z, cell);
        if (x1 < x0) {
            x0 = x1 = cx;
            z0 = z1 = cz;
        }
        x0 = std::min(x0, cx), x1 = std::max(x1, cx), z0 = std::min(z0, cz), z1 = std::max(z1, cz);
    }
    // Entries in cells 3 to 10 give an origin of -5 and a width of 8 + 16 = 24. Beyond 256 cells a
    // side the grid stops growing and the rest go to outside_.
    origin_x_ = x0 - kSpareCells;
    origin_z_ = z0 - kSpareCells;
    width_ = std::min<std::int64_t>(x1 - x0 + 1 + 2 * kSpareCells, 256);
    depth_ = std::min<std::int64_t>(z1 - z0 + 1 + 2 * kSpareCells, 256);
    buckets_.assign(static_cast<std::size_t>(width_ * depth_), {});
    for (eng::Node* n : live_) {
        // An entry listed twice is placed once.
        if (where_.count(n)) continue;
        const eng::Vec3 at = n->position();
        const int b = bucket_of(at);
        where_.emplace(n, b);
        put(*n, at, b);
    }
}

int FieldEntries::bucket_of(eng::Vec3 p) const {
    // An entry without a finite place is in no bucket, so grid questions pass it over until it
    // moves to a finite one.
    if (!placeable(p)) return kNowhere;
    const std::int64_t x = cell_at(p.x, cell_) - origin_x_, z = cell_at(p.z, cell_) - origin_z_;
    if (x < 0 || z < 0 || x >= width_ || z >= depth_) return kOutside;
    return static_cast<int>(z * width_ + x);
}

eng::Vec3 FieldEntries::position_of(const eng::Node& n) { return n.position(); }

std::vector<FieldEntries::Placed>* FieldEntries::bucket_list(int bucket) {
    if (bucket >= 0) return &buckets_[static_cast<std::size_t>(bucket)];
    return bucket == kOutside ? &outside_ : nullptr;
}

void FieldEntries::put(eng::Node& n, eng::Vec3 at, int bucket) {
    if (auto* to = bucket_list(bucket)) to->push_back({&n, at});
}

void FieldEntries::take_out(eng::Node& n, int bucket) {
    std::vector<Placed>* from = bucket_list(bucket);
    if (!from) return;
    const auto it = std::find_if(from->begin(), from->end(), [&](const Placed& e) { return e.node == &n; });
    if (it == from->end()) return;
    *it = from->back();
    // The last one fills the gap, so removal is cheap but a bucket keeps no order.
    from->pop_back();
}

// For a range of 10 the cell is 10.1, and x = 25 reaches from 14.9 to 35.1, cells 1 to 3. A box
// beyond the grid is clamped to its edge cells, which costs a few needless questions.
FieldEntries::Box FieldEntries::box_around(eng::Vec3 here, float range) const {
    const double reach = range * kMargin;
    auto clamp_to = [](std::int64_t v, std::int64_t size) { return std::clamp<std::int64_t>(v, 0, size - 1); };
    return {clamp_to(cell_at(here.x - reach, cell_) - origin_x_, width_),
            clamp_to(cell_at(here.x + reach, cell_) - origin_x_, width_),
            clamp_to(cell_at(here.z - reach, cell_) - origin_z_, depth_),
            clamp_to(cell_at(here.z + reach, cell_) - origin_z_, depth_)};
}
