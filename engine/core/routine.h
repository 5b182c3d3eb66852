#pragma once
// Routines: C++20 coroutines that wait a frame, scaled seconds or real seconds. A routine is
// created suspended and handed to a component (Component::start_routine), which owns it.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/portability.h"

namespace eng {

using RoutineId = std::uint64_t;
class Scheduler;

enum class WaitKind { none, frame, scaled, real, routine };

struct Wait {
    WaitKind kind = WaitKind::none;
    double seconds = 0.0;
    double began = 0.0;
    std::uint64_t pass = 0;
    RoutineId child = 0;
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        Scheduler* scheduler = nullptr;
        RoutineId id = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(port::coro::coroutine_handle<promise_type>::from_promise(*this)); }
        port::coro::suspend_always initial_suspend() noexcept { return {}; }
        port::coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = port::coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine starts it as a child of the same owner and waits until it ends; the
    // awaiting routine goes on in the same frame, at once if the child never waited.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter next_frame() { return {WaitKind::frame, 0.0}; }
inline WaitAwaiter wait_seconds(double seconds) { return {WaitKind::scaled, seconds}; }
inline WaitAwaiter wait_realtime(double seconds) { return {WaitKind::real, seconds}; }

}  // namespace eng
