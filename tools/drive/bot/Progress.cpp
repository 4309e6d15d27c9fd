#include "bot/Progress.h"

#include <fmt/format.h>

namespace muster::bot {

Progress::Verdict Progress::see(const Look& look) {
    uint64_t digest = look.digest();
    if (digest != digest_) {
        digest_ = digest;
        changed_ = look.t;
    }
    if (!look.anyReachable() && look.count("runner") > 0) running_ = true;
    if (running_ && look.ready("startButton")) {
        running_ = false;
        ++ended_;
        since_ = look.t;
    }
    if (ended_ >= levels_) return Verdict::Done;
    if (look.t - changed_ >= kStillSeconds) return Verdict::Still;
    if (look.t - since_ >= kLevelSeconds) return Verdict::Slow;
    return Verdict::Playing;
}

std::string Progress::why(Verdict verdict, const Look& look) const {
    std::string what = verdict == Verdict::Still
                           ? fmt::format("nothing the bot sees changed for {} s", kStillSeconds)
                           : fmt::format("no level ended within {} s", kLevelSeconds);
    return fmt::format("{} ({} of {} levels ended); controls last seen: {}", what, ended_, levels_,
                       look.describeControls());
}

}  // namespace muster::bot
