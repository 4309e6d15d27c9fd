#pragma once
// The rules that decide whether an interstitial request may go on: the call-count rule (every
// n-th request of a level range, or of an active-day range, shows), the loss rule (a lost level
// shows only at every d-th loss and stays due until an ad shows) and the timing gate (start
// rules, today's allowance, the interval between interstitials and the shorter interval of an
// image replacement). Pure rules over the policy in force; times are device-clock milliseconds.

#include <cstdint>
#include <optional>

namespace muster {

struct ObjectAdsCf;

// The call count a request must reach. With `withDayRule`, an active-day rule's own count wins
// when it is 1 or more; none when that rule switches interstitials off (a million calls or more).
// Otherwise the first interval entry holding the level, else the policy's default.
std::optional<int> fullCallThreshold(const ObjectAdsCf& policy, int level, bool withDayRule);

// The loss rule's memory: the level it counts for and whether that level is due.
struct LossRule {
    int fullMemLv4CountLose = -1;
    int fullStoreCountLose = 0;

    // Whether a request with `countLose` losses on `level` passes, for every `deltaLose`-th loss.
    // A level that passed once stays due (until `shown()`).
    bool pass(int level, int countLose, int deltaLose);
    void shown() { fullStoreCountLose = 0; }
};

// What the timing gate answers.
enum class FullTiming : int {
    NotToday = -1,  // no allowance left today, or a day rule switches interstitials off
    NotYet = 0,     // the start rules, or a splash request within 5 s of the last interstitial
    Show = 1,
    LoadOnly = 2,  // the interval has not passed: only load ahead
    Image = 3,     // the interval has not passed but the image interval has: an image replacement
};

// What the timing gate reads, besides the policy.
struct FullTimingInputs {
    bool isSplash = false;
    int level = 0;
    bool isCheckDeltaTime = true;
    int64_t now = 0;
    int64_t sinceFirstOpen = 0;  // now - the install's first-open time
    int sessions = 0;            // app sessions so far
    int64_t tFullShow = 0;       // last interstitial show or close
    int64_t tFullImgShow = 0;    // last interstitial or image-replacement show or close
    int leftToday = 0;           // interstitials still allowed today
    int interval = 0;            // the interval in force (ms), before a day rule's
};

FullTiming fullTiming(const ObjectAdsCf& policy, const FullTimingInputs& in);

}  // namespace muster
