#pragma once
// The settings panel of the menu: the music and vibration switches, the rate button and the
// close button. The switches write the user's own settings ("key_config_music",
// "key_config_vibrate"), read back each time the panel opens; music and sound are silent and the
// device does not vibrate while they are off.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace muster {

class SettingCtrl : public engine::Component {
  public:
    engine::Handle<engine::GameObject> HolderNative;
    std::string onSprite = "ui/switch-on.svg", offSprite = "ui/switch-off.svg";
    engine::Handle<engine::Button> audioButton, vibrationButton, rattingButton, closeButton;
    bool isTurnMusicOn = true;
    bool isTurnVibrationOn = true;
    bool isLoadNative = false;

    void awake() override;
    void Show();
    void SettingMusic();
    void SettingVibration();
    void Close();
    void Ratting();

  private:
    void showSwitch(engine::Button* button, bool on);
};

}  // namespace muster
