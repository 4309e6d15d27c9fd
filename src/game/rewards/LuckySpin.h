#pragma once
// The lucky wheel of the menu: equal slots of coins or units, spun for free once every five
// minutes or at any time after a rewarded ad. The prize is drawn by weight among the slots
// whose requirements today's spins meet, the wheel turns six times and a little more so that
// it stops under the pointer, ticking once per slot, and the prize is paid: coins with the coin
// fly, or units into the saved board's reserve. The daily counters reset when the local
// calendar day changes.

#include <optional>
#include <string>
#include <vector>

#include "game/rewards/WheelPiece.h"
#include "game/rewards/WheelRules.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace muster {

class MainMenu;

// The view of one slot: its picture and its amount.
class Piece : public engine::Component {
  public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> levelText;  // a unit slot's level, over its picture
};

class LuckySpin : public engine::Component {
  public:
    // The unit prize's card stays long enough to read where the units went.
    static constexpr float kCardHold = 2.5f, kCardFlight = 1;
    static constexpr int kAdLevel = 99;

    engine::Handle<engine::GameObject> HolderNative;
    std::vector<WheelPiece> wheelPieces;
    std::vector<engine::Handle<Piece>> pieces;
    std::string lineTemplate = "UI/WheelLine", pieceTemplate = "UI/WheelPiece";
    engine::Handle<engine::GameObject> wheelCircle, pieceHolder, lineHolder;
    engine::Handle<engine::Button> spinWithAD, spinFree, close;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::GameObject> holder, notify;
    bool isSpinning = false;
    float pieceAngle = 0, halfPieceAngle = 0, halfPieceAngleWithPaddings = 0;
    engine::Handle<MainMenu> mainMenu;
    engine::Handle<engine::GameObject> reward, coinPos;

    virtual void Initialize(MainMenu* menu);
    void Active();
    void Close();
    void Deactive();
    void FreeSpin();
    void SpinWithAD();
    void Spin();
    void CompleteSpin(int prize);
    void UpdateRewardWheel();
    void CheckResetDay();
    void update() override;

    // The card picture of a unit ("CardAtlas/Melee05") and the asset drawn for it here.
    static std::string cardName(ChessType type, int level);
    static std::string cardSprite(ChessType type);
    // The wheel's unwrapped turn now, in degrees.
    float wheelAngle() const { return angle_; }
    int lastPrize() const { return lastPrize_; }

  private:
    void setWheelAngle(float degrees);
    void showPiece(size_t i);
    void showCard(const WheelPiece& prize);
    bool wired_ = false;
    float angle_ = 0;
    int lastPrize_ = -1;
    // The pieces are drawn anew when the wheel next opens, not right after a spin: the labels
    // stay what the player saw the pointer stop on.
    bool refreshDue_ = false;
    std::optional<wheel::Ticker> ticker_;
    engine::Tween turn_;
};

}  // namespace muster
