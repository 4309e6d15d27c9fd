#include "app/gates/GateChooser.h"

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace muster::GateChooser {

namespace {
constexpr int kLanguageBit = 1;
constexpr int kAgeBit = 2;
constexpr int kNothingShown = 0;
constexpr int kLanguageShown = 1;
constexpr int kAgeShown = 2;  // also: no gate is configured
constexpr int kLanguageFlag = 1;
constexpr int kAgeFlag = 2;

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// The rule of the gate interstitial, made when the ads layer has none; null without ads.
const AdCfPlacement* gateAdRule() {
    AdsHelper* ads = AdsHelper::Instance();
    return ads ? ads->getCfAdsPlacement(kGateAdPlacement, kGateAdDefaultFlag) : nullptr;
}

// Makes a gate over the controller's popup parent, stretched; false (logged, handed over) when
// its template is missing.
bool makeGate(SDKManager& sdk, const char* placement, const char* resource, int shownValue, int flag) {
    engine::Engine& e = engine::Engine::current();
    if (!e.hasTemplate(resource)) {
        // Without the gate the start-up must not stall: hand over as though it had closed.
        engine::Log::error(std::string("mysdk: sdkmanager no gate at ") + resource);
        sdk.onCloseLangAge(flag);
        return false;
    }
    sdk.onChangePlacement(placement);
    engine::GameObject* gate = e.instantiate(resource, &sdk.popupParent());
    prefs().set(shell_keys::kGatesShown, shownValue);
    if (gate)
        if (auto* rect = gate->getComponent<engine::RectTransform>()) rect->stretch(0);
    return true;
}

// After a gate is made at the splash's end: preload the interstitial its close may show.
void preloadGateAd() {
    const AdCfPlacement* rule = gateAdRule();
    if (!rule || rule->flagShow <= 0) return;
    AdsHelper::Instance()->loadFull4ThisTurn(kGateAdPlacement, false, GameRes::GetLevel(Level_type::Common),
                                             rule->flagShow - 1, true, nullptr);
}
}  // namespace

bool ageGateWanted() {
    return (prefs().get(shell_keys::kGateMask) & kAgeBit) != 0;
}

void chooseAtSplashEnd(SDKManager& sdk) {
    const int wanted = prefs().get(shell_keys::kGateMask);
    const int shown = prefs().get(shell_keys::kGatesShown);
    if (wanted <= 0) {
        // Gates switched on later skip installs that started without them.
        prefs().set(shell_keys::kGatesShown, kAgeShown);
        sdk.onCloseLangAge(0);
        return;
    }
    bool made = false;
    if ((wanted & kLanguageBit) && shown == kNothingShown)
        made = makeGate(sdk, "choose_lang", kLanguageGate, kLanguageShown, kLanguageFlag);
    else if ((wanted & kAgeBit) && shown <= kLanguageShown)
        made = makeGate(sdk, "choose_age", kAgeGate, kAgeShown, kAgeFlag);
    else {
        sdk.onCloseLangAge(0);
        return;
    }
    if (made) preloadGateAd();
}

bool showAgeGate(SDKManager& sdk) {
    return makeGate(sdk, "choose_age", kAgeGate, kAgeShown, kAgeFlag);
}

void closeWithAd(SDKManager& sdk, int flag) {
    const AdCfPlacement* rule = gateAdRule();
    if (rule && rule->flagShow > 0)
        AdsHelper::Instance()->showFull(kGateAdPlacement, GameRes::LevelCommon(), 0, rule->flagShow - 1, 0,
                                        false, false, false, nullptr, false, false);
    // The hand-over does not wait for the ad.
    sdk.onCloseLangAge(flag);
}

}  // namespace muster::GateChooser
