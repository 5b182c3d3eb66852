#pragma once
// Base of nodes and components, and Ref<T>: a weak handle that reads as none once its object is
// gone. A handle is a slot and a generation; destroying an object bumps its slot's generation,
// so every stale handle is detected with one look into a compact table.
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

struct Handle {
    std::uint32_t index = 0;  // slot 0 is never used: a default handle is none
    std::uint32_t generation = 0;
};

namespace detail {

class SlotTable {
public:
    Handle acquire(Object* object);
    void release(Handle h);
    // Handles come only from acquire (or are the default, slot 0), so every index is in the
    // table: one look at the generation tells a live object from a gone one. Most refs asked
    // are live; said so, the compiler also lays out a walk past gone ones without a detour.
    Object* resolve(Handle h) const {
        if (!live(h)) [[unlikely]]
            return nullptr;
        return slots_[h.index].object;
    }
    // Whether the object a handle was made for is still there, without reading its slot.
    bool live(Handle h) const { return generation_at_[h.index] == h.generation; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t next_free = 0;
    };
    // Generations apart from the rest: a walk over many stale handles reads only these.
    std::vector<std::uint32_t> generations_;
    // Slot 0's generation before any slot exists: no default handle matches it.
    static constexpr std::uint32_t kNoSlots[1] = {1};
    // generations_.data(), or kNoSlots while the table is empty.
    const std::uint32_t* generation_at_ = kNoSlots;
    std::vector<Slot> slots_;
    std::uint32_t free_head_ = 0;
};

// One table for the process: handles are plain values, and the main thread is the only user.
// Initialised before any other global, so no object can be made before it exists.
extern SlotTable slot_table;
inline SlotTable& slots() { return slot_table; }

// Grows whenever whether a component runs may have changed (a component destroyed, enabled,
// disabled, added or started, a node turned on or off or moved to another parent): a list of the
// components that run, made while it held still, still holds.
inline std::uint64_t run_changes = 0;

// While a tree is being copied, every copied ref registers here so that refs into the copied
// tree can be pointed at the copy afterwards.
struct RefFixups {
    std::vector<Handle*> refs;
};
RefFixups*& active_fixups();

}  // namespace detail

class Object {
public:
    Object() : handle_(detail::slots().acquire(this)) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (!destroyed_) detail::slots().release(handle_);
    }

    bool alive() const { return !destroyed_; }
    Handle handle() const { return handle_; }

private:
    friend class World;
    // Logical destruction: refs read as none at once, memory goes at the end of the frame.
    void mark_destroyed() {
        destroyed_ = true;
        detail::slots().release(handle_);
    }

    Handle handle_;
    bool destroyed_ = false;
};

// The engine's error for a missing object: the calling step stops there. When a reference was
// followed, `ref` is its address, by which the world finds the component field that holds it.
class MissingObject : public std::runtime_error {
public:
    MissingObject(const char* what, const void* ref) : std::runtime_error(what), ref_(ref) {}
    const void* ref() const { return ref_; }

private:
    const void* ref_;
};
[[noreturn]] void throw_missing(const char* what, const void* ref = nullptr);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}
    Ref(const Ref& other) : handle_(other.handle_) { track(); }
    Ref& operator=(const Ref&) = default;

    T* get() const { return static_cast<T*>(detail::slots().resolve(handle_)); }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* checked() const {
        T* t = get();
        if (!t) throw_missing("a missing object was used", this);
        return t;
    }
    void track() {
        if (auto* fixups = detail::active_fixups()) fixups->refs.push_back(&handle_);
    }
    Handle handle_;
};

// A weak handle that keeps its object's address beside it: one look at the generation, then the
// address, with no read of the slot table. For lists walked every frame (the update walk, the
// tweens); not for refs a template holds, since copying a tree does not point these at the copy.
template <class T>
class AddressedRef {
public:
    explicit AddressedRef(T& object) : handle_(object.handle()), object_(&object) {}

    T* get() const { return detail::slots().live(handle_) ? object_ : nullptr; }
    Handle handle() const { return handle_; }

private:
    Handle handle_;
    T* object_;
};

}  // namespace eng
