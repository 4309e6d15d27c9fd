/*
 * Ties the settings panel's buttons to the stored preferences and to the audio. Once awake has
 * bound the buttons, Show copies the stored values into two flags and draws the switches from
 * them. A tap on a switch flips its flag, stores it and redraws the picture. The flags are as
 * fresh as the last Show, so Show must run before the taps, or a tap may flip a stale value.
 */
#include "game/screens/SettingCtrl.h"

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/flow/AudioManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace muster {

namespace {
// The switch picture is the switch button's third child.
constexpr size_t kSwitchPictureChild = 2;

void click() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("button_click", 1);
}
}  // namespace

void SettingCtrl::awake() {
    engine::Handle<SettingCtrl> self(this);
    // A button missing from the scene is skipped. The listener copies the handle and the method
    // pointer because it outlives this function.
    auto bind = [&](engine::Button* button, void (SettingCtrl::*action)()) {
        if (button)
            button->onClick.addListener([self, action] {
                if (self) ((*self).*action)();
            });
    };
    bind(audioButton.get(), &SettingCtrl::SettingMusic);
    bind(vibrationButton.get(), &SettingCtrl::SettingVibration);
    bind(closeButton.get(), &SettingCtrl::Close);
    bind(rattingButton.get(), &SettingCtrl::Ratting);
}

void SettingCtrl::showSwitch(engine::Button* button, bool on) {
    if (!button) return;
    const auto& children = button->gameObject().children();
    // The picture needs at least three children on the button; with fewer, the button stays as it
    // is.
    if (children.size() <= kSwitchPictureChild) return;
    if (auto* picture = children[kSwitchPictureChild]->getComponent<engine::Image>())
        picture->setSprite(on ? onSprite : offSprite);
}

void SettingCtrl::Show() {
    // Exactly 1 means on; any other stored value is read as off.
    isTurnMusicOn = PlayerPrefsUtil::MusicSetting() == 1;
    isTurnVibrationOn = PlayerPrefsUtil::VibrationSetting() == 1;
    if (HolderNative) HolderNative->setActive(PlayerPrefsUtil::nativeSettingcf() != 0);
    gameObject().setActive(true);
    showSwitch(audioButton.get(), isTurnMusicOn);
    showSwitch(vibrationButton.get(), isTurnVibrationOn);
}

void SettingCtrl::SettingMusic() {
    isTurnMusicOn = !isTurnMusicOn;
    PlayerPrefsUtil::MusicSetting(isTurnMusicOn ? 1 : 0);
    click();  // heard only when the music was switched on
    showSwitch(audioButton.get(), isTurnMusicOn);
    if (auto* audio = AudioManager::Instance()) {
        if (isTurnMusicOn)
            audio->Play("music_menu", true);
        else
            audio->Stop();
    }
}

void SettingCtrl::SettingVibration() {
    // The click can come first here, since this switch leaves the music setting alone.
    click();
    isTurnVibrationOn = !isTurnVibrationOn;
    PlayerPrefsUtil::VibrationSetting(isTurnVibrationOn ? 1 : 0);
    showSwitch(vibrationButton.get(), isTurnVibrationOn);
}

void SettingCtrl::Close() {
    if (auto* ads = AdsHelper::Instance()) ads->hideBannerRect();
    click();
    gameObject().setActive(false);
}

void SettingCtrl::Ratting() {
    // The panel is closed before the rating prompt is asked for. Close also plays the click, so
    // none is played here.
    Close();
    if (auto* sdk = SDKManager::Instance()) sdk->showRate();
}

}  // namespace muster
