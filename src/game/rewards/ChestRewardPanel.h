#pragma once
// The key chest: opened by the result screen when three keys were collected on the road. It
// shows a grid of closed chests and gives three keys; each tap on a chest spends a key and opens
// it for a coin prize. One high prize, shown on the panel, can be won once per panel. Out of
// keys, a rewarded ad gives two more. Continue leaves for a new level, paying first any prize
// whose chest is still opening.

#include <vector>

#include "game/rewards/ResultRules.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace muster {

class ChestOpenButton;
class EndGame;
class KeyDisplay;

// Which of the panel's buttons show for the keys and chests left.
struct ChestPanelButtons {
    enum class State {
        Opening,    // keys in hand and chests to open: only the chests
        OutOfKeys,  // chests left: more keys for an ad, or leave
        AllOpen,    // nothing left to open: leave
    };
    State state = State::Opening;
    static ChestPanelButtons of(int keys, int chestsLeft);
};

class ChestRewardPanel : public engine::Component {
  public:
    static constexpr const char* kMoreKeysPlacement = "getmorekey";
    static constexpr float kFirstEntrance = 0.1f;
    static constexpr float kEntranceStep = 0.08f;
    static constexpr int kHighDrawLow = 99;
    static constexpr int kHighDrawHigh = 109;  // inclusive

    std::vector<engine::Handle<ChestOpenButton>> OpenButtons;
    engine::Handle<engine::GameObject> chestHolder;
    engine::Handle<KeyDisplay> keysDisplay;
    engine::Handle<engine::Button> getMoreKeysButton, continueButton;
    engine::Handle<engine::Text> highestPrizeTxt;
    // The models of the chests, switched on only while the panel shows.
    engine::Handle<engine::GameObject> models;
    float time = 0;
    int currentkey = 0;
    int currentChest = 0;
    int highestPrize = 0;
    bool hasHighestPrice = false;
    int chanceGetHighestPrize = rewards::kStartChance;
    bool isShowReward = false;
    engine::Handle<EndGame> endGame;

    static int firstOpenChest();
    static void firstOpenChest(int value);

    void Initialize(EndGame* screen);
    void Active();
    void UpdateDisplayPanelChest();
    void DisplayCurrentKey();
    void WatchAdToGetMoreKeys();
    void OnButtonContinue();
    // A tap's prize, and what it changes on the panel and in the stored first-chest mark.
    int drawPrize();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine enterChest(int index, float delay);
    bool bound_ = false;
    bool leaving_ = false;
    int offerId_ = 0;
};

}  // namespace muster
