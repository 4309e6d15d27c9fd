/*
 * Judges each look to tell whether play goes on, is done or is stuck. `see` keeps the times of the
 * last changed look and the last ended level, and `why` words the failure from the same goal and
 * count.
 */
#include "bot/Progress.h"

#include <fmt/format.h>

#include "bot/Names.h"

namespace muster::bot {

bool firstScreenUp(const Look& look) {
    return look.ready(names::kMenuStart) || look.shown(names::kLanguageDone) ||
           look.shown(names::kAgeConfirm) || look.shown(names::kAgeUp);
}

Progress::Verdict Progress::see(const Look& look, int ended, bool recordCame) {
    uint64_t digest = look.digest();
    if (digest != digest_) {
        digest_ = digest;
        changed_ = look.t;
    }
    // A level's end restarts the limit: with 600 s allowed and a level ended at 500, the verdict
    // is `Slow` from 1100.
    if (ended != ended_) {
        ended_ = ended;
        since_ = look.t;
    }
    if (goal_.untilRecord) {
        if (recordCame) return Verdict::Done;
    } else if (ended_ >= goal_.levels && firstScreenUp(look)) {
        return Verdict::Done;
    }
    // Tested after the goal, so a finished play on a motionless menu is done, not stuck.
    if (look.t - changed_ >= kStillSeconds) return Verdict::Still;
    // `play until` counts from its start, so levels ended on the way win it no time.
    if (look.t - (goal_.untilRecord ? start_ : since_) >= goal_.seconds) return Verdict::Slow;
    return Verdict::Playing;
}

std::string Progress::why(Verdict verdict, const Look& look) const {
    std::string what;
    if (verdict == Verdict::Still)
        what = fmt::format("nothing the bot sees changed for {} s", kStillSeconds);
    else if (goal_.untilRecord)
        what = fmt::format("no {} record within {} s", goal_.record, goal_.seconds);
    else
        what = fmt::format("no level ended within {} s", goal_.seconds);
    std::string count = goal_.untilRecord ? fmt::format("{} levels ended", ended_)
                                          : fmt::format("{} of {} levels ended", ended_, goal_.levels);
    return fmt::format("{} ({}); controls last seen: {}", what, count, look.describeControls());
}

}  // namespace muster::bot
