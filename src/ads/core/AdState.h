#pragma once
// The state of one ad event, and the callback through which every load and show of the ads
// layer answers, always on the main thread, at most once for the request that stored it.

#include <functional>
#include <utility>

namespace muster {

enum class AD_State {
    AD_NONE = 0,
    AD_LOAD_FAIL = 1,
    AD_LOAD_OK = 2,
    AD_LOAD_OK_WAIT = 3,
    AD_SHOW_FAIL = 4,
    AD_SHOW = 5,
    AD_SHOW_MISS_CB = 6,
    AD_REWARD_FAIL = 7,
    AD_REWARD_OK = 8,
    AD_CLOSE = 9,
    AD_LOAD_FROM_EXIST = 10,
    AD_SHOW_FAIL2 = 11,
    AD_SHOW2 = 12,
    AD_CLOSE2 = 13
};

using AdCallBack = std::function<void(AD_State)>;

// Answers a stored callback and forgets it. It is cleared before it runs, so that a callback that
// asks for the next ad (and so stores a new one in the same place) keeps that request.
inline void answerOnce(AdCallBack& stored, AD_State state) {
    AdCallBack cb = std::move(stored);
    stored = nullptr;
    if (cb) cb(state);
}

}  // namespace muster
