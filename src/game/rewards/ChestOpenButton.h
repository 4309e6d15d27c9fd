#pragma once
// One chest of the key chest panel. A tap spends one of the panel's keys: the chest shakes, its
// lid flips open, light and coins burst out, and at the clip's reveal moment (its event
// "OpenReward") the prize shows and is paid. The chest is a small low-poly model drawn in the
// panel's UI; its box and lid are the model's children 0 and 1.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace muster {

class ChestRewardPanel;

class ChestOpenButton : public engine::Component {
  public:
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kRevealEvent = "OpenReward";
    static constexpr float kUnlockDelay = 0.5f;

    engine::Handle<engine::GameObject> objChest;
    engine::Handle<engine::Button> ClickBtn;
    engine::Handle<engine::Animator> anim;
    // The light that flashes behind a chest as it opens.
    engine::Handle<engine::GameObject> OpenEffect;
    engine::Handle<engine::GameObject> chest;
    engine::Handle<engine::Text> coinRewardText;
    engine::Handle<engine::GameObject> coinItem;
    bool canOpen = false;
    int coinReward = 0;
    engine::Handle<ChestRewardPanel> chestRewardPanel;
    float scaleTime = 0.4f;
    float rotateTime = 1;
    float distance = 10;

    void Init();
    void PlayAnim(ChestRewardPanel* panel);
    void OnPointerClick();
    // The reveal: the prize shows and is paid, once per opening.
    void OpenReward();
    void StopAnim();

    // A prize was drawn for this chest and is not yet paid.
    bool prizeDue() const { return drawn_ && !paid_; }

    void onEnable() override;
    bool receiveMessage(std::string_view method, std::string_view argument) override;

  private:
    void resetAnimator();
    void whiten();
    void flash();
    engine::Routine unlockSoon();
    bool bound_ = false;
    bool drawn_ = false;
    bool paid_ = false;
    engine::Tween pop_, flash_, flashFade_;
};

// On a chest's model, where its animator plays: hands the clip's reveal event to the chest.
class ChestRevealRelay : public engine::Component {
  public:
    engine::Handle<ChestOpenButton> target;
    bool receiveMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace muster
