#pragma once
// The handlers an adapter has joined to a bridge's static events, so that it can leave every one
// of them again: each join keeps the way back out. Main thread only.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/StaticEvent.h"

namespace muster {

class AdmobSubscriptions {
  public:
    template <class... Args, class Handler>
    void join(StaticEvent<Args...>& event, Handler&& handler) {
        const int id = event.subscribe(std::forward<Handler>(handler));
        leave_.emplace_back([&event, id] { event.unsubscribe(id); });
    }
    // Leaves every event joined, in the order joined.
    void leaveAll() {
        std::vector<std::function<void()>> leave = std::move(leave_);
        leave_.clear();
        for (const auto& step : leave) step();
    }
    size_t size() const { return leave_.size(); }

  private:
    std::vector<std::function<void()>> leave_;
};

}  // namespace muster
