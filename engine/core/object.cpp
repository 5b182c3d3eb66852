/*
 * Hands out slots to objects and takes them back. Freed slots form a list through next_free, with
 * 0 as its end, and acquire reuses the last one freed before it grows the table.
 */
#include "engine/core/object.h"

#include "engine/core/portability.h"

namespace eng {

void throw_missing(const char* what, const void* ref) { throw MissingObject(what, ref); }

namespace detail {

Handle SlotTable::acquire(Object* object) {
    if (slots_.empty()) {  // slot 0 stays unused
        slots_.push_back({});
        generations_.push_back(0);
    }
    std::uint32_t index = free_head_;
    if (index != 0) {
        free_head_ = slots_[index].next_free;
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
        generations_.push_back(0);
    }
    // Growth may have moved the vector's data, so the pointer live() reads is set again.
    generation_at_ = generations_.data();
    slots_[index].object = object;
    std::uint32_t& generation = generations_[index];
    // Generation 0 never names a live object, so a zeroed handle can't match a reused slot.
    if (generation == 0) generation = 1;
    return {index, generation};
}

void SlotTable::release(Handle h) {
    Slot& s = slots_[h.index];
    std::uint32_t& generation = generations_[h.index];
    if (generation != h.generation || !s.object) return;
    s.object = nullptr;
    // Raising the generation makes the old handles stale; from UINT32_MAX it wraps to 1, past the
    // reserved 0.
    generation = generation == UINT32_MAX ? 1 : generation + 1;
    s.next_free = free_head_;
    free_head_ = h.index;
}

POUNCE_EARLY_GLOBAL SlotTable slot_table;

RefFixups*& active_fixups() {
    thread_local RefFixups* fixups = nullptr;
    return fixups;
}

}  // namespace detail

}  // namespace eng
