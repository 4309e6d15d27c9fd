/*
 * Runs queued callbacks on a single thread that sleeps until the main thread gives it a time
 * horizon. Queueing only inserts into a map sorted by due time. Settling sets the horizon, wakes
 * the thread and blocks until it is idle with nothing left due. One mutex guards the queue and
 * flags, and it is released while a callback runs, so the callback can queue more.
 */
#include "host/sandbox/ServiceWorker.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/time/Clocks.h"

namespace host {
namespace {
// The due time of the delivery running on this thread, if any: deliveries that queue further
// deliveries, on this worker or another, count from it.
thread_local const int64_t* tDeliveringAt = nullptr;
}  // namespace

ServiceWorker::ServiceWorker(std::string name, const engine::WallClock& clock)
    : name_(std::move(name)), clock_(clock) {
    thread_ = std::thread([this] { run(); });
}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ServiceWorker::after(int64_t delayMillis, std::function<void()> delivery) {
    if (!delivery) return;
    if (delayMillis < 0) delayMillis = 0;
    // A delivery due at 1000 that queues another with delay 200 makes it due at 1200, even if the
    // clock reads 5000, so a settle at 5000 runs both.
    int64_t now = tDeliveringAt ? *tDeliveringAt : clock_.utcMillis();
    std::lock_guard lock(mutex_);
    queue_.emplace(std::make_pair(now + delayMillis, nextOrder_++), std::move(delivery));
    // One queued from a delivery may already be due: the worker takes it in the same settle.
    wake_.notify_all();
}

void ServiceWorker::settleUntil(int64_t utcMillis) {
    std::unique_lock lock(mutex_);
    horizon_ = utcMillis;
    released_ = true;
    wake_.notify_all();
    // An empty queue is not enough: an entry leaves the queue before it runs, and only busy_ shows
    // that it is still running.
    done_.wait(lock, [&] { return !busy_ && (queue_.empty() || queue_.begin()->first.first > horizon_); });
    released_ = false;
}

void ServiceWorker::settle() {
    settleUntil(clock_.utcMillis());
}

bool ServiceWorker::hasDue(int64_t utcMillis) const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() && queue_.begin()->first.first <= utcMillis;
}

std::size_t ServiceWorker::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void ServiceWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] {
            return stopping_ || (released_ && !queue_.empty() && queue_.begin()->first.first <= horizon_);
        });
        if (stopping_) return;
        auto entry = queue_.extract(queue_.begin());
        const int64_t dueAt = entry.key().first;
        busy_ = true;
        lock.unlock();
        tDeliveringAt = &dueAt;
        try {
            entry.mapped()();
        } catch (const std::exception& e) {
            engine::Log::error(name_ + ": a delivery failed: " + e.what());
        } catch (...) {
            engine::Log::error(name_ + ": a delivery failed");
        }
        tDeliveringAt = nullptr;
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
}

}  // namespace host
