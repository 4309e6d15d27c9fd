#include "ads/networks/off/AdsToponMe.h"

namespace muster {

namespace {
constexpr float kAutoWaitSeconds = 0.5f;
}  // namespace

void AdsToponMe::loadGift(std::string placement, AdCallBack cb) {
    if (AdPlacementFull* record = getPlGift(placement)) answerOnce(record->cbLoad, AD_State::AD_LOAD_FAIL);
    // The caller's own callback hears the failure too, so that a walk that reaches it moves on.
    answerOnce(cb, AD_State::AD_LOAD_FAIL);
}

engine::Routine AdsToponMe::waiAutoFull() {
    co_await engine::seconds(kAutoWaitSeconds);
}

engine::Routine AdsToponMe::waiAutoGift() {
    co_await engine::seconds(kAutoWaitSeconds);
}

}  // namespace muster
