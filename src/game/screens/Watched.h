#pragma once
// A value that a view shows, remembered as last shown, so that the view redraws itself when the
// value changes under it (coins paid by the wheel, keys spent at the chest) and not every frame.

#include <optional>

namespace muster {

template <class T>
class Watched {
  public:
    // Whether `now` differs from the value last seen (always true the first time); remembers it.
    bool changed(const T& now) {
        if (seen_ && *seen_ == now) return false;
        seen_ = now;
        return true;
    }

  private:
    std::optional<T> seen_;
};

}  // namespace muster
