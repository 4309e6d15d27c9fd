/*
 * Keeps placement id groups and the app-open hold for a network whose boards are shown just when
 * their own loaded flag is set. The helper registers itself in awake and gives the registration up
 * in onDestroy, after the base class has cleaned up.
 */
#include "ads/ingame/billboard/networks/GoogleHelper.h"

#include "ads/core/AdKeys.h"
#include "ads/ingame/billboard/BillboardLists.h"
#include "foundation/PlayerPrefsBase.h"
#include "services/ServiceKeys.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

void GoogleObject::start() {
    isAdLoaded = false;
    isCallStart = true;
}

void GoogleObject::settleShown() {
    isLoadOther = PlayerPrefsBase::Instance().get(ad_keys::kBillboardLoadOtherGoogle) != 0;
    if (isAdLoaded)
        showAds();
    else
        hideAds();
}

void GoogleHelper::awake() {
    Registration::claim(*this);
}

void GoogleHelper::onDestroy() {
    PooledAdCanvas::onDestroy();
    Registration::release(*this);
}

void GoogleHelper::initListIds(const std::string& text) {
    // Replaces the earlier groups: "a;b#c" leaves two, {a, b} and {c}, both starting at index 0.
    listIds.clear();
    for (auto& ids : billboard::parseIdGroups(text)) listIds.push_back({std::move(ids), 0});
}

void GoogleHelper::onStart() {
    std::string stored = PlayerPrefsBase::Instance().get(service_keys::kImmersiveIds);
    initListIds(stored.empty() ? kDefaultIds : stored);
}

void GoogleHelper::onclickGoogle() {
    FIRhelper::logEvent("Google_onclick");
    // The tap is logged whatever the mask holds.
    if (PlayerPrefsBase::Instance().get(ad_keys::kBillboardClickMask) & kHoldBit) hold.begin(*this);
}

}  // namespace muster
