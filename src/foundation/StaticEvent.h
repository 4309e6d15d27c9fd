#pragma once
// A multicast event that handlers join and leave at any time, also from inside a handler.
// Raising calls the handlers present at that moment, in the order they joined, over a snapshot;
// a handler that left meanwhile is skipped. Joining and leaving take the event's lock.

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace muster {

template <class... Args>
class StaticEvent {
  public:
    using Handler = std::function<void(Args...)>;

    int subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        int id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void unsubscribe(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    bool hasSubscribers() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    void raise(Args... args) {
        std::vector<std::pair<int, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (auto& [id, handler] : snapshot)
            if (stillSubscribed(id) && handler) handler(args...);
    }

  private:
    bool stillSubscribed(int id) const {
        std::lock_guard lock(mutex_);
        return std::any_of(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
    }
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace muster
