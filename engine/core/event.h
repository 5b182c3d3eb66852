#pragma once
// An event without arguments. Listeners are called in the order they were connected; each is held
// by a Connection that disconnects it when the Connection goes, so an owner that keeps its
// Connection is never called after it is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Connection;

class Event {
public:
    Event();
    // A copy has no listeners: connections belong to the event they were made on.
    Event(const Event&);
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection connect(std::function<void()> listener);
    // Disconnects `connection` when it was made on this event; otherwise nothing happens.
    void disconnect(Connection& connection);
    // Calls every listener connected before the call and still connected when its turn comes.
    void emit();
    std::size_t listener_count() const { return state_->slots.size(); }

private:
    friend class Connection;
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<const std::function<void()>> call;
    };
    struct State {
        std::vector<Slot> slots;
        std::uint64_t next_id = 1;
        void remove(std::uint64_t id);
    };
    std::shared_ptr<State> state_;
};

class Connection {
public:
    Connection() = default;
    // A copied owner starts unconnected; it connects on its own.
    Connection(const Connection&) {}
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    void disconnect();

private:
    friend class Event;
    Connection(std::weak_ptr<Event::State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<Event::State> state_;
    std::uint64_t id_ = 0;
};

}  // namespace eng
