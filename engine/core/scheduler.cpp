/*
 * Drives coroutines from a list of entries. A started routine runs at once up to its first wait;
 * the awaiter notes in its promise what it waits for and since when, and resume_due later holds
 * that note against the clock and the pass count. Awaiting another routine adds a child entry
 * under the same owner, and the child's end resumes the parent directly. Ended entries are only
 * marked dead; compact erases them once no routine is on the stack.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// A wait counts as over within a microsecond, so that sums of frame times such as 60 x 1/60
// end a 1 s wait on the 60th frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool Routine::await_suspend(Handle parent) {
    Scheduler* s = parent.promise().scheduler;
    parent.promise().wait = {WaitKind::routine, 0.0, 0.0, 0, 0};
    parent.promise().wait.child = s->start_child(parent.promise().id, std::move(*this));
    // False, when the child already ended in its first run, lets the parent go on without
    // suspending.
    return s->running(parent.promise().wait.child);
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    Scheduler* s = h.promise().scheduler;
    const Clock& c = s->clock();
    const double now = kind == WaitKind::real ? c.real_time : c.time;
    h.promise().wait = {kind, seconds, now, s->passes(), 0};
}

Scheduler::~Scheduler() { stop_all(); }

RoutineId Scheduler::start(const Object& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    const RoutineId id = next_id_++;
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_.push_back({id, h, owner.handle()});
    resume(entries_.size() - 1);
    return id;
}

RoutineId Scheduler::start_child(RoutineId parent, Routine child) {
    Entry* p = find(parent);
    if (!p) return 0;
    // Copied before push_back, which may move the entries and leave p dangling.
    const Handle owner = p->owner;
    Routine::Handle h = child.release();
    if (!h) return 0;
    const RoutineId id = next_id_++;
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_.push_back({id, h, owner});
    resume(entries_.size() - 1);
    return id;
}

Scheduler::Entry* Scheduler::find(RoutineId id) {
    // Ids only grow and new entries go at the end, so the list stays sorted for a binary search.
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, RoutineId v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const Scheduler::Entry* Scheduler::find(RoutineId id) const { return const_cast<Scheduler*>(this)->find(id); }

bool Scheduler::running(RoutineId id) const {
    const Entry* e = find(id);
    return e && !e->dead;
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void Scheduler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    // A routine that stops itself is still on the stack here; resume destroys its frame once
    // control is back there.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Scheduler::stop(RoutineId id) {
    if (Entry* e = find(id)) kill(*e);
}

void Scheduler::stop_owned_by(const Object& owner) {
    const Handle a = owner.handle();
    for (auto& e : entries_)
        if (e.owner.index == a.index && e.owner.generation == a.generation) kill(e);
}

void Scheduler::stop_all() {
    for (auto& e : entries_) kill(e);
    compact();
}

bool Scheduler::due(const Entry& e) const {
    const Wait& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::none: return false;
        // passes_ rises at the end of resume_due, so a wait noted at 6, even before that pass
        // starts, can end once it reads 7.
        case WaitKind::frame: return passes_ > w.pass;
        case WaitKind::scaled: return passes_ > w.pass && clock_.time - w.began + kTimeSlack >= w.seconds;
        case WaitKind::real: return passes_ > w.pass && clock_.real_time - w.began + kTimeSlack >= w.seconds;
        // Also true for a stopped child, which does not resume its parent itself.
        case WaitKind::routine: return !running(w.child);
    }
    return false;
}

void Scheduler::resume(std::size_t index) {
    Routine::Handle h = entries_[index].handle;
    entries_[index].running = true;
    ++iterating_;
    h.resume();
    --iterating_;
    // The vector may have grown while the routine ran.
    Entry& e = entries_[index];
    e.running = false;
    // Taken before destroy, which frees the promise holding it. An exception ends the routine like
    // a return, so a waiting parent still goes on.
    std::exception_ptr error = h.promise().error;
    const bool finished = !e.dead && h.done();
    if (e.dead || h.done()) {
        e.dead = true;
        h.destroy();
        e.handle = {};
    }
    if (error && on_error_) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            on_error_(ex.what());
        } catch (...) {
            on_error_("unknown error in a routine");
        }
    }
    if (finished) resume_parent_of(entries_[index].id);
}

void Scheduler::resume_parent_of(RoutineId child) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& p = entries_[i];
        if (p.dead || p.running || !p.handle || !detail::slots().resolve(p.owner)) continue;
        const Wait& w = p.handle.promise().wait;
        if (w.kind == WaitKind::routine && w.child == child) {
            resume(i);
            return;
        }
    }
}

void Scheduler::resume_due() {
    // Routines started during this pass lie beyond n; start has already run them to their first
    // wait.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead || !e.handle) continue;
        if (!detail::slots().resolve(e.owner)) {
            kill(e);
            continue;
        }
        if (due(e)) resume(i);
    }
    ++passes_;
    if (iterating_ == 0) compact();
}

void Scheduler::compact() {
    // Erasing would shift the indexes that resume calls on the stack still use.
    if (iterating_ != 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead && !e.handle; }),
                   entries_.end());
}

}  // namespace eng
