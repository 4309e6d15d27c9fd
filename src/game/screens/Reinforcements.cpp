/*
 * Shows the support offer and turns a finished rewarded ad into a call to the board. Active fills
 * the popup and remembers the board; the call button then leads through the connection check and
 * the ad to that board's AcceptSupport. The popup may be gone when a callback runs, so each one
 * holds a handle and tests it before use.
 */
#include "game/screens/Reinforcements.h"

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "game/board/BattleController.h"
#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
// The one ad state that brings the unit; with another state the popup stays open and the board is
// not called.
constexpr int kRewardOk = 8;
}

void Reinforcements::Initialize() {
    // A second call must not add the listeners again, or one tap would ask for two ads.
    if (wired_) return;
    wired_ = true;
    engine::Handle<Reinforcements> self(this);
    if (engine::Button* b = closeBtn.get())
        b->onClick.addListener([self] {
            if (self) self->Close();
        });
    if (engine::Button* b = callHelp.get())
        b->onClick.addListener([self] {
            if (self) self->WatchAd();
        });
}

void Reinforcements::Active(BattleController* board, int level) {
    // Level 10 takes the second picture if the list has one; other levels, 11 included, take the
    // first. An empty list leaves the icon as it was.
    if (engine::Image* i = icon.get(); i && !avatar.empty())
        i->setSprite(avatar[level == kSecondAvatarLevel && avatar.size() > 1 ? 1 : 0]);
    if (engine::Text* t = levelText.get()) t->text = "Level " + std::to_string(level);
    gameObject().setActive(true);
    battleController = engine::Handle<BattleController>(board);
}

void Reinforcements::WatchAd() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("button_click", 1, 0);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    engine::Handle<Reinforcements> self(this);
    game->CheckConnect([self] {
        AdsHelper* ads = AdsHelper::Instance();
        if (!ads || !self) return;
        ads->showGift(
            "call_support", GameRes::LevelCommon(), false,
            [self](int state) {
                if (state != kRewardOk || !self) return;
                // Close only deactivates the object, so the board handle can still be read after
                // it.
                self->Close();
                if (BattleController* board = self->battleController.get()) board->AcceptSupport();
            },
            false, true, true);
    });
}

void Reinforcements::Close() {
    gameObject().setActive(false);
}

bool Reinforcements::isOpen() const {
    return gameObject().activeSelf();
}

}  // namespace muster
