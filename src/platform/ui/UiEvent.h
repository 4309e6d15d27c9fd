#pragma once
// A list of listeners that a control calls when something happens to it (a click, a new
// value). Listeners are called over a snapshot, so one may add or remove listeners, or destroy
// the control, while the event is raised; an exception in one is logged and the rest still run.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return int(listeners_.size()); }

    // `step` names the event in the log when a listener throws.
    void invoke(std::string_view step, Args... args) const {
        auto snapshot = listeners_;
        for (auto& entry : snapshot) Engine::guarded(step, [&] { entry.call(args...); });
    }

  private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
