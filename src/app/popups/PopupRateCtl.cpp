/*
 * Keeps the chosen rating in countStar and mirrors it in the lit pictures. Each show clears the
 * choice, a star tap replaces it, and Rate acts on the last one. The buttons are bound once in
 * awake through a shared helper.
 */
#include "app/popups/PopupRateCtl.h"

#include "app/ShellKeys.h"
#include "app/popups/PopIn.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

void PopupRateCtl::awake() {
    engine::Handle<PopupRateCtl> self(this);
    // The listener keeps copies of the popup's handle and the action, not the button reference, so
    // it can outlive this call and does nothing once the popup is gone.
    auto bind = [&](engine::Handle<engine::Button>& button, auto action) {
        if (engine::Button* b = button.get())
            b->onClick.addListener([self, action] {
                if (PopupRateCtl* popup = self.get()) action(*popup);
            });
    };
    bind(star1, [](PopupRateCtl& p) { p.onclickStar(1); });
    bind(star2, [](PopupRateCtl& p) { p.onclickStar(2); });
    bind(star3, [](PopupRateCtl& p) { p.onclickStar(3); });
    bind(star4, [](PopupRateCtl& p) { p.onclickStar(4); });
    bind(star5, [](PopupRateCtl& p) { p.onclickStar(5); });
    bind(Rate, [](PopupRateCtl& p) { p.onClickRate(); });
    bind(Close, [](PopupRateCtl& p) { p.onClose(); });
}

void PopupRateCtl::onEnable() {
    countStar = 0;
    for (auto& star : stars)
        if (engine::Image* image = star.get()) image->gameObject().setActive(false);
}

void PopupRateCtl::onclickStar(int count) {
    // The old count decides which stars bounce. Going from 2 to 4 bounces the pictures at index 2
    // and 3; going from 4 to 2 turns those two off and bounces none.
    const int before = countStar;
    countStar = count;
    for (int i = 0; i < kStars; ++i) {
        engine::Image* image = stars[size_t(i)].get();
        if (!image) continue;
        const bool lit = i < count;
        image->gameObject().setActive(lit);
        if (lit && i >= before)
            if (auto* animation = image->gameObject().getComponent<UiAnimation>())
                animation->play(PopIn::kBounceName);
    }
}

void PopupRateCtl::onClickRate() {
    // Three stars only log "game_rate_3"; four log "game_rate_4" and call rate(). With no star
    // chosen both are skipped, yet the rated flag below is still stored.
    if (countStar > 0) {
        FIRhelper::logEvent("game_rate_" + std::to_string(countStar));
        if (countStar >= kReviewFromStars)
            if (GameHelper* device = GameHelper::Instance()) device->rate();
    }
    PlayerPrefsBase::Instance().set(shell_keys::kRated, 1);
    gameObject().setActive(false);
}

void PopupRateCtl::onClose() {
    gameObject().setActive(false);
}

}  // namespace muster
