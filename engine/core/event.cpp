/*
 * Keeps the listeners in a State that the event owns and each Connection only watches through a
 * weak pointer. Connecting appends a slot under a fresh id, emitting walks those ids, and dropping
 * a Connection erases its slot, or does nothing when the event is already gone.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <utility>

namespace eng {

void Event::State::remove(std::uint64_t id) {
    std::erase_if(slots, [id](const Slot& s) { return s.id == id; });
}

Event::Event() : state_(std::make_shared<State>()) {}

Event::Event(const Event&) : Event() {}

Connection Event::connect(std::function<void()> listener) {
    const std::uint64_t id = state_->next_id++;
    state_->slots.push_back({id, std::make_shared<const std::function<void()>>(std::move(listener))});
    return Connection(state_, id);
}

void Event::disconnect(Connection& connection) {
    if (connection.state_.lock() == state_) connection.disconnect();
}

void Event::emit() {
    // Listeners may connect, disconnect or destroy owners while this runs: walk a snapshot of ids
    // and hold each callable while it runs, so a listener that disconnects itself stays intact.
    const std::shared_ptr<State> state = state_;
    // The local state pointer keeps the slots alive if a listener destroys this event.
    std::vector<std::uint64_t> ids;
    ids.reserve(state->slots.size());
    for (const Slot& s : state->slots) ids.push_back(s.id);
    for (const std::uint64_t id : ids) {
        const auto it =
            std::find_if(state->slots.begin(), state->slots.end(), [id](const Slot& s) { return s.id == id; });
        // With ids 1, 2 and 3, if 1 disconnects 2, then 2 is skipped and 3 still runs.
        if (it == state->slots.end()) continue;
        const std::shared_ptr<const std::function<void()>> call = it->call;
        (*call)();
    }
}

Connection::Connection(Connection&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Without this the old listener's slot would stay with no Connection left to remove it.
        disconnect();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Connection::disconnect() {
    if (const std::shared_ptr<Event::State> state = state_.lock()) state->remove(id_);
    state_.reset();
    id_ = 0;
}

}  // namespace eng
