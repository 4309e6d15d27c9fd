#pragma once
// The Yandex plug-in bridge: the slot bridge under Yandex's names. Its object is
// "AdsMyYandexBridge"; its proxy makes the plug-in object of class
// "rozaro.plugin.myads.myyandex.AdsMyYandex" and implements the callback interface
// "rozaro.plugin.myads.myyandex.IFAdsMyYandex".

#include "ads/networks/waterfall/SlotPluginAndroid.h"
#include "ads/networks/waterfall/SlotPluginBridge.h"
#include "ads/networks/waterfall/SlotPluginIF.h"

namespace muster {

struct AdsMyYandexNames {
    static constexpr const char* kObjectName = "AdsMyYandexBridge";
    static constexpr const char* kClass = "rozaro.plugin.myads.myyandex.AdsMyYandex";
    static constexpr const char* kInterface = "rozaro.plugin.myads.myyandex.IFAdsMyYandex";
};

// The call-outs and the proxy are the slot plug-ins' own.
using AdsMyYandexIF = SlotPluginIF;
using AdsMyYandexAndroid = SlotPluginAndroid;
inline constexpr const char* AdsMyYandexName = AdsMyYandexNames::kClass;
inline constexpr const char* IFAdsMyYandexName = AdsMyYandexNames::kInterface;

class AdsMyYandexBridge final : public RegisteredSlotBridge<AdsMyYandexNames> {};

}  // namespace muster
