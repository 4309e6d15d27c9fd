#pragma once
// The myTarget plug-in bridge: the slot bridge under myTarget's names. Its object is
// "AdsMyTargetBridge"; its proxy makes the plug-in object of class
// "rozaro.plugin.myads.mytarget.AdsMyTarget" and implements the callback interface
// "rozaro.plugin.myads.mytarget.IFAdsMyTarget".

#include "ads/networks/waterfall/SlotPluginAndroid.h"
#include "ads/networks/waterfall/SlotPluginBridge.h"
#include "ads/networks/waterfall/SlotPluginIF.h"

namespace muster {

struct AdsMyTargetNames {
    static constexpr const char* kObjectName = "AdsMyTargetBridge";
    static constexpr const char* kClass = "rozaro.plugin.myads.mytarget.AdsMyTarget";
    static constexpr const char* kInterface = "rozaro.plugin.myads.mytarget.IFAdsMyTarget";
};

// The call-outs and the proxy are the slot plug-ins' own.
using AdsMyTargetIF = SlotPluginIF;
using AdsMyTargetAndroid = SlotPluginAndroid;
inline constexpr const char* AdsMyTargetName = AdsMyTargetNames::kClass;
inline constexpr const char* IFAdsMyTargetName = AdsMyTargetNames::kInterface;

class AdsMyTargetBridge final : public RegisteredSlotBridge<AdsMyTargetNames> {};

}  // namespace muster
