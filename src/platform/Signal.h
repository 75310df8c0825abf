#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kavela {

// A listener registration. Dropping or resetting the handle removes the listener, so a
// torn-down screen can never be called again.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::move(other.disconnect_)) { other.disconnect_ = nullptr; }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      reset();
      disconnect_ = std::move(other.disconnect_);
      other.disconnect_ = nullptr;
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { reset(); }

  void reset() {
    if (disconnect_) {
      auto d = std::move(disconnect_);
      disconnect_ = nullptr;
      d();
    }
  }
  bool connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// An event with any number of listeners. Emitting walks a snapshot of the listeners, so a
// handler may add or remove listeners (its own included) while the event is delivered; a
// listener removed during delivery is not called afterwards.
template <typename... Args>
class Signal {
  struct Slot {
    std::function<void(Args...)> fn;
    bool live = true;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    std::vector<std::shared_ptr<Slot>> snapshot;
    int depth = 0;
    void (*joined)(void*) = nullptr;  // told of each new listener
    void* joinedArg = nullptr;
  };

 public:
  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    for (auto& slot : state_->slots) slot->live = false;
  }

  [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
    state_->slots.push_back(slot);
    if (state_->joined) state_->joined(state_->joinedArg);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Connection([weakState, weakSlot] {
      auto s = weakSlot.lock();
      if (!s) return;
      s->live = false;
      if (auto st = weakState.lock()) {
        auto& v = st->slots;
        v.erase(std::remove(v.begin(), v.end(), s), v.end());
      }
    });
  }

  void emit(Args... args) {
    auto state = state_;  // keeps the listeners' state alive if the owner dies in a handler
    if (state->slots.empty()) return;
    if (state->depth > 0) {
      auto copy = state->slots;  // re-entrant delivery: rare, copy
      for (auto& slot : copy)
        if (slot->live) slot->fn(args...);
      return;
    }
    state->snapshot.assign(state->slots.begin(), state->slots.end());
    ++state->depth;
    for (size_t i = 0; i < state->snapshot.size(); ++i) {
      auto& slot = state->snapshot[i];
      if (slot->live) slot->fn(args...);
    }
    --state->depth;
    state->snapshot.clear();
  }

  // Calls hook(arg) each time a listener is connected (the stage learns what listens to ticks).
  void onListenerJoined(void (*hook)(void*), void* arg) {
    state_->joined = hook;
    state_->joinedArg = arg;
  }

  bool empty() const { return state_->slots.empty(); }
  size_t size() const { return state_->slots.size(); }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace kavela
