#pragma once
// Waits on the real clock for something another thread or process brings about. The bound is a
// minute: far beyond what any machine, however busy, takes, so only a fault (it never comes)
// reaches it. Never a fixed sleep that must be long enough.

#include <chrono>
#include <functional>
#include <thread>

namespace host::testing {

inline constexpr std::chrono::seconds kEventualBound{60};
// The same bound in seconds, for calls that do the waiting themselves (`Web::settle`).
inline constexpr double kEventualSeconds = double(kEventualBound.count());

// True as soon as `condition` holds; false when it still does not after `bound`.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds bound = kEventualBound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace host::testing
