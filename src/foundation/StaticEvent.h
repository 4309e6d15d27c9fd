#pragma once
// A multicast event that handlers join and leave at any time, also from inside a handler.
// Raising calls the handlers present at that moment, in the order they joined, over a snapshot;
// a handler that left meanwhile is skipped. Each handler runs guarded: one that throws is logged
// as an exception under the event's name, and the handlers after it still hear the event.
// Joining and leaving take the event's lock.

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace muster {

namespace detail {
// Runs one handler of the event `step`, logging what it throws under that name.
void runHandlerGuarded(std::string_view step, const std::function<void()>& call);
}  // namespace detail

template <class... Args>
class StaticEvent {
  public:
    using Handler = std::function<void(Args...)>;

    // `name` is the step that a throwing handler is reported under, as "Class.Event".
    explicit StaticEvent(std::string name) : name_(std::move(name)) {}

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
            if (stillSubscribed(id) && handler) detail::runHandlerGuarded(name_, [&] { handler(args...); });
    }
    const std::string& name() const { return name_; }

  private:
    bool stillSubscribed(int id) const {
        std::lock_guard lock(mutex_);
        return std::any_of(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
    }
    std::string name_;
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace muster
