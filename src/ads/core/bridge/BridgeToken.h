#pragma once
// Whether a plug-in bridge is registered, as the plug-in's threads may ask: the bridge's creation
// step sets it when that bridge claims its place, its destruction step clears it. A proxy tests it
// before routing a callback, so that a callback after its bridge is gone (or before one exists) is
// dropped. It holds no pointer anybody follows; it only answers yes or no, from any thread.

#include <atomic>

namespace muster {

class BridgeToken {
  public:
    // The bridge `self` is now registered.
    void registerBridge(const void* self) { bridge_.store(self, std::memory_order_release); }
    // `self` leaves; the token clears only when `self` is the one registered.
    void release(const void* self) {
        const void* expected = self;
        bridge_.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
    }
    bool live() const { return bridge_.load(std::memory_order_acquire) != nullptr; }

  private:
    std::atomic<const void*> bridge_{nullptr};
};

}  // namespace muster
