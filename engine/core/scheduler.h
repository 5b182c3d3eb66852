#pragma once
// Owns every running routine and resumes them at their frame step. A routine ends when it
// returns or when its owner stops it; a frame is never destroyed while it runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/time/clock.h"

namespace eng {

class Scheduler {
public:
    using ErrorHook = std::function<void(const std::string&)>;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;

    void set_error_hook(ErrorHook hook) { on_error_ = std::move(hook); }

    // Adopts the routine for `owner` and runs it up to its first wait.
    RoutineId start(const Object& owner, Routine routine);
    void stop(RoutineId id);
    void stop_owned_by(const Object& owner);
    void stop_all();

    // Frame step: resumes routines whose wait is over.
    void resume_due();
    bool running(RoutineId id) const;
    std::size_t count() const;

    const Clock& clock() const { return clock_; }
    // How many resume passes have finished; a wait never ends in the pass it began in.
    std::uint64_t passes() const { return passes_; }
    // Used by awaiters: the routine that awaits another starts it as a child.
    RoutineId start_child(RoutineId parent, Routine child);

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Handle owner;
        bool dead = false;
        bool running = false;
    };
    Entry* find(RoutineId id);
    const Entry* find(RoutineId id) const;
    bool due(const Entry& e) const;
    void resume(std::size_t index);
    // A routine that awaited `child` goes on in the frame the child ends.
    void resume_parent_of(RoutineId child);
    void kill(Entry& e);
    void compact();

    const Clock& clock_;
    ErrorHook on_error_;
    std::vector<Entry> entries_;
    RoutineId next_id_ = 1;
    int iterating_ = 0;
    std::uint64_t passes_ = 0;
};

}  // namespace eng
