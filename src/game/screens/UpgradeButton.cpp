#include "game/screens/UpgradeButton.h"

#include "foundation/GameRes.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticles.h"

namespace muster {

namespace {
constexpr float kPunch = 0.12f;
constexpr float kPunchSeconds = 0.35f;
}  // namespace

void UpgradeButton::UpdateDisplay(int coinRequire, int level, bool activeAdButton) {
    const int gold = GameRes::getRes(RES_type::GOLD, 0);
    if (auto* icon = coinIcon.get()) icon->setSprite(coinSpr[activeAdButton ? 1 : 0]);
    if (activeAdButton) {
        if (disableObject) disableObject->setActive(false);
        if (notify) notify->setActive(true);
    } else {
        if (notify) notify->setActive(false);
        if (disableObject) disableObject->setActive(gold < coinRequire);
    }
    const std::string cost = activeAdButton ? "FREE" : std::to_string(coinRequire);
    for (auto& t : coinRequireText)
        if (t) t->text = cost;
    for (auto& t : levelTexts)
        if (t) t->text = "LEVEL " + std::to_string(level);
}

void UpgradeButton::PlayUpgrade() {
    if (auto* fx = fxUpgrade.get()) fx->Play();
    engine::tweens::kill(transform(), true);
    transform().setLocalScale(engine::Vec3(1));
    engine::tweens::punchScale(transform(), engine::Vec3(kPunch, kPunch, 0), kPunchSeconds, 6, 0.5f);
}

}  // namespace muster
