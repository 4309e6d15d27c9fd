#pragma once
// Which start-up gate shows after the splash, and how a gate ends. Remote configuration asks for
// the gates with the bit mask "cf_show_langage" (bit 0 the language gate, bit 1 the age gate);
// "mem_show_langage" remembers, from the moment a gate is made, that it was shown, so each
// appears once per install. A closing gate shows the "full_chooseage" interstitial when its rule
// allows and hands over to the game at once, without waiting for the ad.

#include <string>

namespace engine {
class GameObject;
}

namespace muster {

class SDKManager;

namespace GateChooser {

constexpr const char* kLanguageGate = "Popup/UIChooseLanguage";
constexpr const char* kAgeGate = "Popup/UIChooseAge";
constexpr const char* kGateAdPlacement = "full_chooseage";
// The rule of the gate interstitial is made with this show flag when the ads layer has none.
constexpr int kGateAdDefaultFlag = 3;

// The splash is done: shows the gate that is due, or hands over at once.
void chooseAtSplashEnd(SDKManager& sdk);
// Makes the age gate (after the language gate, or at the splash's end); false when its template
// is missing, in which case the hand-over has happened.
bool showAgeGate(SDKManager& sdk);
// The last gate closes (flag 1 the language gate, 2 the age gate): the interstitial when its
// rule allows, then the hand-over.
void closeWithAd(SDKManager& sdk, int flag);
// Whether the age gate follows the language gate.
bool ageGateWanted();

}  // namespace GateChooser

}  // namespace muster
