#pragma once
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Signal.h"

namespace kavela {

// Listeners that end together, for example when a screen tears down. A handler may take the
// event's arguments or none.
class ListenerGroup {
 public:
  template <typename... Args, typename F>
  void on(Signal<Args...>& signal, F&& handler) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
      connections_.push_back(signal.connect(std::forward<F>(handler)));
    } else {
      connections_.push_back(signal.connect([h = std::forward<F>(handler)](Args...) mutable { h(); }));
    }
  }
  void add(Connection connection) { connections_.push_back(std::move(connection)); }
  // Ends every listener of the group.
  void clear() { connections_.clear(); }
  bool empty() const { return connections_.empty(); }

 private:
  std::vector<Connection> connections_;
};

}  // namespace kavela
