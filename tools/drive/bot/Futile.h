#pragma once
// What the bot learns from its own taps: a tap that changed nothing it sees is not made again.
// After a tap on a control the bot watches the looks that follow; when none of them differs
// from the look it tapped in, for `kSettleSeconds`, the control is spent in that look. It stays
// spent as long as the look is that same one, and is tried again once anything changes (a
// countdown ended, a popup went, the coins counted up).

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bot/Look.h"

namespace muster::bot {

class Futile {
  public:
    // How long a tap has to show an effect.
    static constexpr double kSettleSeconds = 2;

    // Marks the spent controls of the look, and judges the last tap by it.
    void see(Look& look);
    // A tap on this control of the look.
    void tapped(const Look& look, const engine::VisibleControl& control);
    // Taps judged to have done nothing so far.
    int spentTaps() const { return spentTaps_; }

  private:
    struct Pending {
        std::string key;
        uint64_t digest;
        double t;
    };
    std::vector<Pending> pending_;  // taps not judged yet
    std::set<std::pair<std::string, uint64_t>> spent_;
    int spentTaps_ = 0;
};

}  // namespace muster::bot
