#pragma once
// The two faces of the result screen: the win display and the loss display. Each is a panel
// that slides in from above over a dimmed scene, with a glow turning behind the coins, the
// reward in big outlined type, the multiplier bar and a Continue button. Continue passes the
// connection check, pays through the result screen and then asks for the display's interstitial;
// the next level never waits for that ad.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Text;
class Image;
class RectTransform;
}  // namespace engine

namespace muster {

class AdsNativeObject;
class EndGame;
class UIBonus;

class ResultDisplay : public engine::Component {
  public:
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kBackdropAlpha = 0.7f;
    static constexpr float kGlowTurnSeconds = 8;

    engine::Handle<AdsNativeObject> nativeAdObj;
    engine::Handle<engine::Text> coinTxt;
    engine::Handle<engine::Button> continueBtn;
    engine::Handle<UIBonus> bonus;
    engine::Handle<engine::Image> bgImg;
    engine::Handle<engine::RectTransform> popup;
    engine::Handle<engine::GameObject> GlowRect;
    engine::Handle<EndGame> endGame;
    engine::Tween glowTwen;  // turns only while the display is shown
    // Laid out in the scene, with no behaviour of their own.
    engine::Handle<engine::GameObject> StartFlyCoin, ClaimBtn;

    // A hidden display keeps no endless turn running; the next show starts it again.
    void onDisable() override;

    // Set-up: the bar is shown and bound to the screen; Continue is wired and hidden.
    void Initialize(EndGame* screen);
    // The entrance: the panel slides in, the backdrop dims, the bar sweeps, the glow turns.
    void Show();
    // The display at its place at once, for a card that replaces another without an entrance.
    void ShowInPlace();
    void OnContinue();
    void setNativeClickable(bool clickable);

  protected:
    // Where the panel comes to rest, and the interstitial asked for after Continue.
    virtual float restY() const = 0;
    virtual const char* continuePlacement() const = 0;

  private:
    // The bar sweeps, the glow turns and Continue is offered.
    void startControls();
    engine::Tween slide_, dim_;
    bool bound_ = false;
};

class WinDisplay : public ResultDisplay {
  public:
    void ActiveWinNativeBoxCol(bool active) { setNativeClickable(active); }

  protected:
    float restY() const override { return 200; }
    const char* continuePlacement() const override { return "continue_win"; }
};

class LoseDisplay : public ResultDisplay {
  public:
    void ActiveLoseNativeBoxCol(bool active) { setNativeClickable(active); }

  protected:
    float restY() const override { return 230; }
    const char* continuePlacement() const override { return "continue_lose"; }
};

}  // namespace muster
