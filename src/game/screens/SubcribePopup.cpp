/*
 * Takes one answer for each show of the invitation and leads it to the next level. Initialize
 * wires the popup and hides it, ActiveObj arms it, and OnClaim or Hide disarms it. Both answers
 * end in the leaving routine, which brings up the loading slider and has the level built.
 * Meanwhile the coin text follows the change events of DataManager.
 */
#include "game/screens/SubcribePopup.h"

#include "app/SDKManager.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "foundation/SdkUtil.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/FXConnection.h"
#include "game/screens/EndGame.h"
#include "game/screens/Screens.h"
#include "game/screens/UIManager.h"
#include "platform/core/Log.h"
#include "platform/device/LinkOpening.h"
#include "platform/engine/DebugMode.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

void SubcribePopup::Initialize(EndGame* end) {
    endGame = engine::Handle<EndGame>(end);
    engine::Handle<SubcribePopup> self(this);
    if (ClaimBtn)
        ClaimBtn->onClick.addListener([self] {
            if (self) self->OnClaim();
        });
    if (NoThankBtn)
        NoThankBtn->onClick.addListener([self] {
            if (self) self->Hide();
        });
    // Set directly, because the subscription below reports only later changes.
    if (auto* t = coinText.get()) t->text = SdkUtil::convertMoneyToString(GameRes::getRes(RES_type::GOLD, 0));
    // Zero stands for no subscription, so a repeated Initialize does not count each change twice.
    if (!subscription_)
        subscription_ = DataManager::OnAddCoin().subscribe([self](int from, int to, float delay) {
            if (self) self->SetCoinText(from, to, delay);
        });
    ActiveObj(false);
}

// The event belongs to DataManager and not to this object, so the listener is withdrawn here.
// Clearing the id makes a second call do nothing.
void SubcribePopup::onDestroy() {
    if (subscription_) DataManager::OnAddCoin().unsubscribe(subscription_);
    subscription_ = 0;
}

void SubcribePopup::SetCoinText(int startValue, int endValue, float delayTime) {
    tween1.run(coinText.get(), startValue, endValue, delayTime);
}

// The flag also stops direct calls to OnClaim and Hide, which the state of the buttons alone would
// not.
void SubcribePopup::arm(bool on) {
    armed_ = on;
    for (auto* b : {ClaimBtn.get(), NoThankBtn.get()})
        if (b) b->setInteractable(on);
}

void SubcribePopup::ActiveObj(bool active) {
    // The result screen's native box takes the opposite state: off while the popup is up, on once
    // it is hidden.
    if (auto* end = endGame.get()) end->ActiveBoxNative(!active);
    // Only a show from hidden starts a new offer; showing it again while up changes nothing.
    if (active && !gameObject().activeSelf()) arm(true);
    gameObject().setActive(active);
}

std::string SubcribePopup::getString() {
    // The configured link may come wrapped in quotes. They are stripped at both ends, however many
    // there are, while quotes inside the link stay.
    std::string link = PlayerPrefsUtil::LinkYoutobeConfig();
    while (!link.empty() && link.front() == '"') link.erase(link.begin());
    while (!link.empty() && link.back() == '"') link.pop_back();
    youtubeChannelURL = link;
    return link;
}

void SubcribePopup::OnClaim() {
    if (!armed_) return;
    if (!SDKManager::checkConnection("", "")) return;  // the no-connection popup shows; the offer stays
    // Comes after the connection test because nothing arms the popup again while it is up;
    // disarming earlier would leave a failed claim with dead buttons.
    arm(false);
    FIRhelper::logEvent("clickYTB");
    DataManager::ClickSubcribeYTB(1);
    // The link goes to the platform's opener as one argument: it takes http, https and market
    // links only and runs no shell.
    const std::string link = getString();
    auto* links = engine::LinkOpening::currentOrNull();
    // A link that does not open is only logged: the coins are still paid and the next level still
    // follows.
    if (!links || !links->open(link))
        engine::Log::warning("subscribe: the channel link was not opened: " + link);
    if (auto* data = DataManager::Instance()) data->AddCoin(kReward, 0, "subcribe");
    if (auto* fx = FXConnection::Instance(); fx && StartAnchor && endAnchor)
        fx->PlayFx3End(fx->uiPoint(StartAnchor.get()), fx->uiPoint(endAnchor.get()));
    engine::Handle<SubcribePopup> self(this);
    // The popup stays up for 2.8 seconds with its buttons off. The routine then waits 2.6 more, so
    // at normal game speed the level is built about 5.4 seconds after the claim.
    invoke(
        [self] {
            if (self) self->startRoutine(self->leaving());
        },
        kLeaveDelay);
}

void SubcribePopup::Hide() {
    if (!armed_) return;
    arm(false);
    startRoutine(leaving());
}

engine::Routine SubcribePopup::leaving() {
    EndGame* end = endGame.get();
    // Without a result screen the manager comes from the global instance, so the slider can still
    // be shown.
    UIManager* ui = end ? end->uiManager.get() : UIManager::Instance();
    if (auto* loading = ui ? ui->GetScreen<LoadingScreen>(ScreenName::LOADING) : nullptr) {
        if (end) end->ActiveWinLose(false);
        // The result screen's own object is deactivated only after the wait below, so the loading
        // screen can still read from it whether the level was won.
        loading->ShowSlider(kSliderSeconds, nullptr);
    }
    // The slider runs for 3 seconds and this wait is 2.6, so at normal game speed the level is
    // built about 0.4 seconds before the loading screen hides.
    co_await engine::seconds(kLevelDelay);
    // Hiding the popup ends this routine after the step: the rest runs in this same step.
    engine::Handle<EndGame> endHandle = endGame;
    ActiveObj(false);
    if (auto* e = endHandle.get()) {
        // Reverses the call made before the slider, so the result screen is not left in that state
        // for its next show.
        e->ActiveWinLose(true);
        e->gameObject().setActive(false);
    }
    if (auto* g = GameManager::Instance()) g->CreateLevel();
}

void SubscribeKey::update() {
    if (!engine::DebugMode::on()) return;
    auto* input = engine::Input::currentOrNull();
    // True on every frame while the key is down. The repeated calls do no harm while the popup is
    // up, as ActiveObj arms it only when it was hidden.
    if (input && input->keyHeld(engine::keyFor('u')))
        if (auto* p = popup.get()) p->ActiveObj(true);
}

}  // namespace muster
