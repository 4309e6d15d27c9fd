#include "game/screens/UnlockCard.h"

#include "ads/core/AdsHelper.h"
#include "game/Helper.h"
#include "game/flow/AudioManager.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/TutorialHands.h"
#include "game/screens/UiPoints.h"
#include "game/screens/UnitPicture.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
void setText(const engine::Handle<engine::Text>& t, std::string text) {
    if (engine::Text* label = t.get()) label->text = std::move(text);
}
void showCollect(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject().setActive(shown);
}
}  // namespace

void UnlockCard::Initialize(BattlePanel* panel) {
    battlePanel = engine::Handle<BattlePanel>(panel);
    isOpen = false;
    if (!wired_) {
        wired_ = true;
        engine::Handle<UnlockCard> self(this);
        if (engine::Button* b = collectButton.get())
            b->onClick.addListener([self] {
                if (self) self->Close();
            });
    }
    gameObject().setActive(false);
    showCollect(collectButton, false);
}

void UnlockCard::Show() {
    gameObject().setActive(true);
    showCollect(collectButton, false);
    engine::Handle<UnlockCard> self(this);
    Helper::Delay(kCollectAfter, [self] {
        if (self && self->gameObject().activeSelf()) showCollect(self->collectButton, true);
    });
}

void UnlockCard::UpdateDisplay(ChessType type, int level, float health, float damage) {
    isOpen = false;
    if (engine::RectTransform* rect = rectHolder.get()) {
        engine::tweens::kill(rect->transform());
        rect->transform().setLocalScale(engine::vec3::zero);
        rect->setAnchoredPosition(kStart);
        engine::Handle<UnlockCard> self(this);
        engine::tweens::scale(rect->transform(), 1.0f, kGrowSeconds)
            .setEase(engine::Ease::OutCubic)
            .onComplete([self] {
                if (self) self->isOpen = true;
            });
    }
    sway_.kill();
    if (engine::ModelView* view = iconImg.get()) {
        showUnitModel(*view, type, level);
        engine::Handle<engine::ModelView> weak(view);
        view->yawDegrees = kSwayFrom;
        sway_ = engine::tweens::value(kSwayFrom, kSwayTo, kSwaySeconds,
                                      [weak](float yaw) {
                                          if (weak) weak->yawDegrees = yaw;
                                      })
                    .setEase(engine::Ease::InOutQuad)
                    .setLoops(-1, engine::LoopType::Yoyo);
    }
    setText(statusTxt, "Level " + std::to_string(level));
    setText(healthTxt, statText(health));
    setText(damageTxt, statText(damage));
}

void UnlockCard::Close() {
    if (!isOpen) return;
    if (AdsHelper* ads = AdsHelper::Instance()) ads->hideBannerRect();
    isOpen = false;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("button_click", 1, 0);
    showCollect(collectButton, false);
    engine::Handle<UnlockCard> self(this);
    auto done = [self] {
        if (!self) return;
        self->sway_.kill();
        self->gameObject().setActive(false);
        BattlePanel* panel = self->battlePanel.get();
        if (panel && panel->isShowTutorial)
            if (BattleTutorial* hand = panel->battleTutorial.get()) hand->gameObject().setActive(true);
    };
    engine::RectTransform* rect = rectHolder.get();
    if (!rect) return done();
    // The card button's place, in the card's own parent space, a little raised.
    engine::Vec2 goal = rect->anchoredPosition();
    auto* parent = rect->gameObject().parent();
    auto* space = parent ? parent->getComponent<engine::RectTransform>() : nullptr;
    auto* target = cardButton ? cardButton->getComponent<engine::RectTransform>() : nullptr;
    if (space && target && uipoints::localPoint(*space, uipoints::screenCentre(*target), goal)) goal.y += 1;
    engine::Handle<engine::RectTransform> weak(rect);
    engine::tweens::to(
        *rect, [weak] { return weak ? weak->anchoredPosition() : engine::Vec2(0); },
        [weak](engine::Vec2 p) {
            if (weak) weak->setAnchoredPosition(p);
        },
        goal, kFlySeconds);
    engine::tweens::scale(rect->transform(), kFlownScale, kFlySeconds).onComplete(done);
}

}  // namespace muster
