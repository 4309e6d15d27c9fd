#pragma once
// A multicast event that handlers join and leave at any time, also from inside a handler.
// Raising calls the handlers present at that moment, in the order they joined, over a snapshot;
// a handler that left meanwhile is skipped. Each handler runs guarded: one that throws is logged
// as an exception under the event's name, and the handlers after it still hear the event.
// Joining and leaving take the event's lock and replace the list; a raise copies none. Whether
// anybody listens is answered without the lock, so a plug-in thread can ask it cheaply.

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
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
        auto next = std::make_shared<List>(*handlers_);
        next->emplace_back(id, std::move(handler));
        handlers_ = std::move(next);
        count_.store(handlers_->size(), std::memory_order_release);
        return id;
    }
    void unsubscribe(int id) {
        std::lock_guard lock(mutex_);
        if (!listed(*handlers_, id)) return;
        auto next = std::make_shared<List>(*handlers_);
        std::erase_if(*next, [id](const auto& h) { return h.first == id; });
        handlers_ = std::move(next);
        count_.store(handlers_->size(), std::memory_order_release);
    }
    bool hasSubscribers() const { return count_.load(std::memory_order_acquire) != 0; }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_ = std::make_shared<const List>();
        count_.store(0, std::memory_order_release);
    }
    void raise(Args... args) {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (auto& [id, handler] : *snapshot) {
            if (!stillSubscribed(id) || !handler) continue;
            auto call = [&] { handler(args...); };
            detail::runHandlerGuarded(name_, [&call] { call(); });  // small enough to need no heap
        }
    }
    const std::string& name() const { return name_; }

  private:
    using List = std::vector<std::pair<int, Handler>>;
    static bool listed(const List& list, int id) {
        return std::any_of(list.begin(), list.end(), [id](const auto& h) { return h.first == id; });
    }
    bool stillSubscribed(int id) const {
        std::lock_guard lock(mutex_);
        return listed(*handlers_, id);
    }
    std::string name_;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
    std::atomic<size_t> count_{0};  // handlers_->size(), readable without the lock
    int nextId_ = 1;
};

}  // namespace muster
