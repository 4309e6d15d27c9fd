#include "ads/admob/AdsAdmob.h"

namespace muster {

bool AdsAdmob::showBanner(std::string, int, int, int, AdCallBack cb, float, bool) {
    answerOnce(cb, AD_State::AD_LOAD_FAIL);
    return false;
}

bool AdsAdmob::showFull(std::string, float, bool isShow2, AdCallBack) {
    isFull2 = isShow2;
    return false;
}

}  // namespace muster
