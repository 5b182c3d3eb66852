#pragma once
// Base of nodes and components, and Ref<T>: a weak handle that reads as none once its object is gone.
#include <memory>
#include <vector>

namespace eng {

class Object;

struct Anchor {
    Object* object = nullptr;
};

class Object {
public:
    Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { anchor_->object = nullptr; }

    bool alive() const { return !destroyed_; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

private:
    friend class World;
    // Logical destruction: refs read as none at once, memory goes at the end of the frame.
    void mark_destroyed() {
        destroyed_ = true;
        anchor_->object = nullptr;
    }

    std::shared_ptr<Anchor> anchor_;
    bool destroyed_ = false;
};

// Thrown when a missing object is used, as the engine's error: the calling step stops there.
[[noreturn]] void throw_missing(const char* what);

namespace detail {
// While a tree is being copied, every copied ref registers here so that refs into the copied
// tree can be pointed at the copy afterwards.
struct RefFixups {
    std::vector<std::shared_ptr<Anchor>*> refs;
};
RefFixups*& active_fixups();
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : anchor_(object ? object->anchor() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : anchor_(other.anchor()) {}
    Ref(const Ref& other) : anchor_(other.anchor_) { track(); }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const { return anchor_ && anchor_->object ? static_cast<T*>(anchor_->object) : nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* checked() const {
        T* t = get();
        if (!t) throw_missing("a missing object was used");
        return t;
    }
    void track() {
        if (auto* fixups = detail::active_fixups()) fixups->refs.push_back(&anchor_);
    }
    std::shared_ptr<Anchor> anchor_;
};

}  // namespace eng
