#pragma once
// The debug tools (debug mode only): a frame-time readout drawn over everything, a switch of the
// game's speed between 1 and 2, a test panel that jumps between levels and fills the reserve
// with one unit of every kind and level, and a button that opens the video channel's link.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace muster {

// The smoothed frame time and its rate, top left at (xShow, yShow) of the screen. It smooths
// the unscaled step, so that it reads true at time scale 0 too.
class FPSController : public engine::Component {
  public:
    static constexpr float kSmoothing = 0.1f;
    float xShow = 0, yShow = 0.5f;
    float deltaTime = 0;

    void update() override;
    void onEnable() override;
    void onDisable() override;
    // "16.7 ms (60 fps)".
    static std::string readout(float smoothedSeconds);

  private:
    int painter_ = 0;
};

// A button that switches the game's speed between 1 and 2, showing it.
class SpeedSpeedSpeed : public engine::Component {
  public:
    engine::Handle<engine::Text> display;
    int speed = 1;
    void start() override;
    void Switch();
};

class TestPanel : public engine::Component {
  public:
    static constexpr int kTopUnitLevel = 11;
    engine::Handle<engine::Button> changeSpeed;
    int timeScale = 1;
    engine::Handle<engine::Text> speedTxt;
    engine::Handle<engine::Button> nextBtn, backBtn, addBtn;

    void start() override;
    void ChangeSpeed();
    void Next();
    void Back();
    void Add();
};

class TestSub : public engine::Component {
  public:
    engine::Handle<engine::Button> button;
    std::string youtubeChannelURL = "https://sandbox.test/channel";
    void start() override;
    void Open();
};

}  // namespace muster
