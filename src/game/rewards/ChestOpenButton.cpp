/*
 * Takes one reward chest from its entrance to the payout. PlayAnim resets the state and starts the
 * unlock wait, a click spends a key and draws the prize, and the reveal event from the opening
 * animation pays it out. Three flags keep this order: canOpen admits a single click, drawn_ says
 * there is a prize to pay, and paid_ stops a second payment. The panel owns the key and chest
 * counts, which this code lowers directly.
 */
#include "game/rewards/ChestOpenButton.h"

#include "foundation/GameRes.h"
#include "foundation/SdkUtil.h"
#include "game/Helper.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/rewards/ChestRewardPanel.h"
#include "game/rewards/FXConnection.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
constexpr float kEntranceShare = 0.3f;  // of `scaleTime`: the wait before the chest unlocks
constexpr float kPopSeconds = 0.35f;
constexpr float kFlashScale = 1.35f;
constexpr float kFlashSeconds = 0.35f;
constexpr float kFlashFadeSeconds = 0.6f;
constexpr float kOpenVolume = 0.7f;
}  // namespace

void ChestOpenButton::Init() {
    // Init can be called again without adding a second listener, which would run the click handler
    // twice per press. The listener holds a handle, so a click after this component is gone does
    // nothing.
    if (auto* b = ClickBtn.get(); b && !bound_) {
        bound_ = true;
        b->onClick.addListener([h = engine::Handle<ChestOpenButton>(this)] {
            if (h) h->OnPointerClick();
        });
    }
}

void ChestOpenButton::onEnable() {
    resetAnimator();
    whiten();
}

void ChestOpenButton::resetAnimator() {
    if (auto* a = anim.get()) a->rebind();
}

void ChestOpenButton::whiten() {
    engine::GameObject* model = objChest.get();
    if (!model) return;
    const auto& parts = model->children();
    // The box and the lid, children 0 and 1, get an opaque white colour.
    for (size_t i = 0; i < parts.size() && i < 2; ++i)
        if (auto* renderer = parts[i]->getComponent<engine::MeshRenderer>())
            renderer->material().colour = {1, 1, 1, 1};
}

// Must run before each round, as it clears the flags and the old prize and names the panel whose
// keys are spent.
void ChestOpenButton::PlayAnim(ChestRewardPanel* panel) {
    chestRewardPanel = engine::Handle<ChestRewardPanel>(panel);
    canOpen = false;
    drawn_ = false;
    paid_ = false;
    if (auto* c = chest.get()) c->setActive(true);
    coinReward = 0;
    if (auto* t = coinRewardText.get())
        if (auto* group = t->transform().parent()) group->gameObject().setActive(false);
    if (auto* f = OpenEffect.get()) f->setActive(false);
    // The chest pops up in its place.
    pop_.kill();
    transform().setLocalScale(engine::Vec3(0.0f));
    pop_ = engine::tweens::scale(transform(), 1.0f, kPopSeconds).setEase(engine::Ease::OutBack);
    startRoutine(unlockSoon());
}

engine::Routine ChestOpenButton::unlockSoon() {
    // Two waits follow each other: with a scaleTime of 2 the first lasts 0.6 s, and kUnlockDelay
    // comes on top before clicks count.
    co_await engine::seconds(scaleTime * kEntranceShare);
    Helper::Delay(kUnlockDelay, [h = engine::Handle<ChestOpenButton>(this)] {
        if (h) h->canOpen = true;
    });
}

void ChestOpenButton::OnPointerClick() {
    ChestRewardPanel* panel = chestRewardPanel.get();
    if (!canOpen || !panel || panel->currentkey <= 0) return;
    // Locked before anything else happens, so a quick second click cannot spend another key on
    // this chest.
    canOpen = false;
    --panel->currentkey;
    --panel->currentChest;
    if (auto* a = anim.get()) a->play(kOpenState);
    flash();
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("OpenChest", kOpenVolume, 0);
    // The counts are already lowered here, so the panel refreshes from the new numbers.
    panel->UpdateDisplayPanelChest();
    panel->DisplayCurrentKey();
    // The prize is fixed at the click but not yet credited; OpenReward does that when the
    // animation reaches its reveal event.
    coinReward = panel->drawPrize();
    drawn_ = true;
}

void ChestOpenButton::flash() {
    engine::GameObject* glow = OpenEffect.get();
    if (!glow) return;
    glow->setActive(true);
    // Tweens of an earlier flash are stopped first, or they would go on changing the scale and
    // alpha set below.
    flash_.kill();
    flashFade_.kill();
    glow->transform().setLocalScale(engine::Vec3(0.2f));
    flash_ =
        engine::tweens::scale(glow->transform(), kFlashScale, kFlashSeconds).setEase(engine::Ease::OutBack);
    if (auto* image = glow->getComponent<engine::Image>()) {
        image->colour.a = 1;
        engine::Handle<engine::Image> h(image);
        // The fade waits for the growth to end, then takes alpha from 1 to 0.35, finishing 0.35 +
        // 0.6 = 0.95 s after the click. The glow stays faintly visible until PlayAnim switches it
        // off.
        flashFade_ = engine::tweens::fade(
                         *image, [h] { return h ? h->colour.a : 0.0f; },
                         [h](float a) {
                             if (h) h->colour.a = a;
                         },
                         0.35f, kFlashFadeSeconds)
                         .setDelay(kFlashSeconds);
    }
}

void ChestOpenButton::OpenReward() {
    // A reveal event before a draw, or a repeated one, pays nothing.
    if (!drawn_ || paid_) return;
    paid_ = true;
    resetAnimator();
    if (auto* c = chest.get()) c->setActive(false);
    if (auto* t = coinRewardText.get()) {
        if (auto* group = t->transform().parent()) group->gameObject().setActive(true);
        t->gameObject().setActive(true);
        t->text = SdkUtil::convertMoneyToString(coinReward);
    }
    if (auto* data = DataManager::Instance()) data->AddCoin(coinReward, 1.6f, "reward");
    // The coins fly from the prize to the coin counter, both laid out on the UI.
    if (auto* fx = FXConnection::Instance(); fx && coinItem && fx->endPos)
        fx->PlayFx3End(fx->uiPoint(coinItem.get()), fx->uiPoint(fx->endPos.get()));
    resetAnimator();
}

void ChestOpenButton::StopAnim() {
    resetAnimator();
}

// Returns true for the reveal event even if OpenReward ignores it, and false for other names.
bool ChestOpenButton::receiveMessage(std::string_view method, std::string_view /*argument*/) {
    if (method != kRevealEvent) return false;
    OpenReward();
    return true;
}

// Passes the event on unchanged to the button it points at, and reports it as unhandled if that
// button is gone.
bool ChestRevealRelay::receiveMessage(std::string_view method, std::string_view argument) {
    ChestOpenButton* chest = target.get();
    return chest && chest->receiveMessage(method, argument);
}

}  // namespace muster
