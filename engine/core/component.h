#pragma once
// A behaviour attached to a node. The world calls awake() when it is created on an active node,
// start() before its first frame, update() every frame while enabled, on_destroy() when it goes.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/handlers.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class Node;
class World;

namespace detail {
// An address unique to each type: what a component lookup compares instead of a dynamic cast.
template <class T>
struct KindTag {
    static constexpr char id = 0;
};
template <class T>
constexpr const void* kind_id() {
    return &KindTag<std::remove_cv_t<T>>::id;
}
template <class T>
concept HasKinds = requires {
    T::kKinds;
};
}  // namespace detail

// A reference field of a component class under its name, so that a missing-object error can say
// which field it was. A class lists its own:
//   static constexpr auto ref_fields() { return std::tuple{eng::RefField{"target", &Chaser::target}, ...}; }
// A field may be a Ref or a std::vector of Refs. The tests check that the shipped scenes' components
// list every reference they hold.
template <class M>
struct RefField {
    std::string_view name;
    M member;
};
// Spelled out for the web build's compiler, which deduces no aggregate's arguments by itself.
template <class M>
RefField(std::string_view, M) -> RefField<M>;

namespace detail {
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};

template <class T, class M>
void name_field(const T& object, const RefField<M>& field, const void* at, std::optional<std::string>& out) {
    if (out) return;
    const auto& value = object.*field.member;
    if constexpr (IsRefList<std::remove_cvref_t<decltype(value)>>::value) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (static_cast<const void*>(&value[i]) == at)
                out = std::string(field.name) + "[" + std::to_string(i) + "]";
    } else if (static_cast<const void*>(&value) == at) {
        out = std::string(field.name);
    }
}
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other)
        : Object(other), kinds_(other.kinds_), updates_(other.updates_), enabled_(other.enabled_) {}
    ~Component() override = default;

    virtual std::unique_ptr<Component> clone() const = 0;
    virtual std::string_view type_name() const = 0;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_destroy() {}
    virtual void on_enabled_changed(bool) {}
    virtual const HandlerTable& handlers() const;
    // When this component holds the reference at `at`: the field's name if its class lists it in
    // ref_fields(), else empty. None when the reference is not this component's.
    virtual std::optional<std::string> field_at(const void*) const { return std::nullopt; }

    Node& node() const { return *node_; }
    // Inline in node.h, which every user of the world includes: asked for on every frame.
    inline World& world() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on) {
        if (on == enabled_) return;
        shown_changed();
        enabled_ = on;
        ++detail::run_changes;
        on_enabled_changed(on);
    }
    // Enabled and on a node that is active in the hierarchy.
    bool active_and_enabled() const;

    // Runs the routine at once up to its first wait; it then belongs to this component.
    RoutineId start_routine(Routine routine);
    void stop_routine(RoutineId id);
    void stop_all_routines();
    // Calls the named handler; returns false when this component has none of that name.
    bool call_handler(std::string_view name, Node* arg = nullptr);

    // True when this component is a T: its own class or one of the classes it derives from.
    template <class T>
    bool is() const {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
            return true;
        } else {
            static_assert(detail::HasKinds<T>, "look components up by a Behaviour or Kind class");
            for (const void* k : kinds_)
                if (k == detail::kind_id<T>()) return true;
            return false;
        }
    }
    template <class T>
    T* as() {
        return is<T>() ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* as() const {
        return is<T>() ? static_cast<const T*>(this) : nullptr;
    }

protected:
    // Tells the world that what a frame shows may have changed: every setter of a drawn value calls it.
    void shown_changed();
    // Writes a drawn value, telling the world when it changes.
    template <class T>
    void set_shown(T& field, T value) {
        bool differs;
        if constexpr (std::is_trivially_copyable_v<T>)
            differs = bits_differ(field, value);
        else
            differs = field != value;
        if (!differs) return;
        field = std::move(value);
        shown_changed();
    }

    // The class of the most derived component first, then the classes it derives from.
    std::span<const void* const> kinds_;
    bool updates_ = true;

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

namespace detail {
template <class T, class Base>
constexpr auto kinds_of() {
    if constexpr (std::is_same_v<Base, Component>) {
        return std::array<const void*, 1>{kind_id<T>()};
    } else {
        static_assert(HasKinds<Base>, "derive a component's base class from eng::Kind or eng::Behaviour");
        std::array<const void*, Base::kKinds.size() + 1> out{kind_id<T>()};
        for (std::size_t i = 0; i < Base::kKinds.size(); ++i) out[i + 1] = Base::kKinds[i];
        return out;
    }
}
}  // namespace detail

// A component class that others derive from without being made itself (an abstract base).
template <class T, class Base = Component>
class Kind : public Base {
public:
    static constexpr auto kKinds = detail::kinds_of<T, Base>();
};

// Gives a component class its copy, its type name (T::kType) and its place among the classes
// lookups know; Base may be another component class.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    static constexpr auto kKinds = detail::kinds_of<T, Base>();
    Behaviour() { mark(); }
    Behaviour(const Behaviour& other) : Base(other) { mark(); }
    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
    std::string_view type_name() const override { return T::kType; }
    std::optional<std::string> field_at(const void* at) const override {
        const T& self = static_cast<const T&>(*this);
        std::optional<std::string> out;
        if constexpr (requires { T::ref_fields(); })
            std::apply([&](const auto&... f) { (detail::name_field(self, f, at, out), ...); }, T::ref_fields());
        const char* first = reinterpret_cast<const char*>(&self);
        const char* p = static_cast<const char*>(at);
        if (!out && p >= first && p < first + sizeof(T)) out = std::string();
        return out;
    }

private:
    void mark() {
        this->kinds_ = kKinds;
        // A class that keeps the empty per-frame call is left out of the frame's update walk.
        this->updates_ = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    }
};

}  // namespace eng
