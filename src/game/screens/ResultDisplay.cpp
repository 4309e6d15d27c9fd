/*
 * Brings a result panel on screen and leads its Continue button to the payout and the
 * interstitial. Initialize must come first, as it binds the screen that OnContinue pays through
 * and hides the button. Show or ShowInPlace then sets the panel and the backdrop, and both end in
 * startControls. The subclass supplies the resting height and the ad placement. The tweens are
 * kept in members so that a repeated show can stop the running ones.
 */
#include "game/screens/ResultDisplay.h"

#include "ads/core/AdsNativeObject.h"
#include "foundation/GameRes.h"
#include "game/flow/GameManager.h"
#include "game/rewards/UIBonus.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace muster {

void ResultDisplay::Initialize(EndGame* screen) {
    endGame = engine::Handle<EndGame>(screen);
    if (auto* bar = bonus.get()) {
        bar->gameObject().setActive(true);
        bar->Initialized(screen);
    }
    if (auto* b = continueBtn.get()) {
        // The listener is added once, however often Initialize runs. It reads endGame at the tap,
        // so it still pays through the screen bound last.
        if (!bound_) {
            bound_ = true;
            b->onClick.addListener([h = engine::Handle<ResultDisplay>(this)] {
                if (h) h->OnContinue();
            });
        }
        b->gameObject().setActive(false);
    }
}

void ResultDisplay::Show() {
    if (auto* panel = popup.get()) {
        // It starts a whole canvas height above its place, out of sight on every screen shape.
        float start = 1920;
        // A parent 2400 units high starts the panel at 2400; one 1600 high leaves it at 1920.
        if (auto* parent = panel->transform().parent())
            if (auto* area = parent->gameObject().getComponent<engine::RectTransform>())
                start = std::max(start, area->size().y);
        // A slide left from an earlier show would go on writing the position against the new one.
        slide_.kill();
        panel->setAnchoredPosition({0, start});
        slide_ = engine::tweens::localMoveY(panel->transform(), restY(), kSlideSeconds)
                     .setEase(engine::Ease::OutQuart);
    }
    if (auto* dim = bgImg.get()) {
        dim_.kill();
        dim->colour.a = 0;
        engine::Handle<engine::Image> h(dim);
        dim_ = engine::tweens::fade(
            *dim, [h] { return h ? h->colour.a : 0.0f; },
            [h](float a) {
                if (h) h->colour.a = a;
            },
            kBackdropAlpha, kSlideSeconds);
    }
    startControls();
}

void ResultDisplay::ShowInPlace() {
    if (auto* panel = popup.get()) {
        // An entrance still under way would pull the panel off its place again after this jump.
        slide_.kill();
        engine::Vec3 at = panel->transform().localPosition();
        panel->transform().setLocalPosition({at.x, restY(), at.z});
    }
    if (auto* dim = bgImg.get()) {
        dim_.kill();
        dim->colour.a = kBackdropAlpha;
    }
    startControls();
}

void ResultDisplay::startControls() {
    if (auto* bar = bonus.get()) bar->Active(true);
    if (auto* glow = GlowRect.get()) {
        // One turn per eight seconds however often the display is shown.
        glowTwen.kill();
        // The turn is relative and its loops add up, so each one goes on from the angle where the
        // last ended, without a jump back.
        glowTwen = engine::tweens::localRotate(glow->transform(), {0, 0, 360}, kGlowTurnSeconds,
                                               engine::RotateMode::Beyond360)
                       .setRelative()
                       .setEase(engine::Ease::Linear)
                       .setLoops(-1, engine::LoopType::Incremental);
    }
    // Undoes both the hiding in Initialize and the switching off in OnContinue; without this a
    // display shown again could not be left.
    if (auto* b = continueBtn.get()) {
        b->gameObject().setActive(true);
        b->setInteractable(true);
    }
}

void ResultDisplay::onDisable() {
    glowTwen.kill();
}

void ResultDisplay::OnContinue() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->CheckConnect([h = engine::Handle<ResultDisplay>(this), game] {
        ResultDisplay* self = h.get();
        if (!self) return;
        // Switched off before the payout so that a second tap cannot pay again. As this happens
        // inside the callback, a tap whose callback does not run leaves the button usable.
        if (auto* b = self->continueBtn.get()) b->setInteractable(false);
        if (auto* screen = self->endGame.get()) screen->Continue();
        game->ShowAdsFull(self->continuePlacement(), GameRes::GetLevel(Level_type::Normal), true, true, true,
                          nullptr, 1);
    });
}

void ResultDisplay::setNativeClickable(bool clickable) {
    if (auto* box = nativeAdObj.get()) box->setEnableClick(clickable);
}

}  // namespace muster
