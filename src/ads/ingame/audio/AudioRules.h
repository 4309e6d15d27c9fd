#pragma once
// The audio-ad manager's rules as pure functions: whether a request may go on (the interstitial
// gate and the switch), whether enough time has passed since the last audio ad (UTC
// milliseconds, 64-bit), the rotation list built from its "," text, and the choice of the next
// network over that list.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace muster {

// An audio ad needs strictly more interstitial shows than `need`, and the switch exactly 1.
inline bool audioGateOpen(int fullShown, int need, int enable) {
    return fullShown > need && enable == 1;
}

// True once `intervalSeconds` have passed since `lastMillis`; the first request of a run
// (last 0) passes.
inline bool audioIntervalPassed(int64_t nowMillis, int64_t lastMillis, int intervalSeconds) {
    return nowMillis - lastMillis >= int64_t(intervalSeconds) * 1000;
}

// The rotation list of the text: each piece that parses and names a registered type, in order,
// repeats kept. A text that is empty or only separators gives `sceneTypes` instead; a text whose
// pieces are all skipped gives an empty list.
std::vector<int> audioRotation(std::string_view text, const std::function<bool(int)>& registered,
                               std::span<const int> sceneTypes);

struct AudioChoice {
    int type = -1;   // the chosen network's type; -1: none accepted
    int cursor = 0;  // where the next choice starts
};

// At most one try per entry from `cursor`: each try moves the cursor on (wrapping) and takes the
// entry when its network accepts. Refused entries are used up.
AudioChoice chooseAudio(std::span<const int> rotation, int cursor, const std::function<bool(int)>& accepts);

}  // namespace muster
