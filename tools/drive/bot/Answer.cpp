/*
 * Taps a control some random time after it first shows, at a random spot around its centre.
 * OneControl picks the first of its names that a look offers and passes it to its Answer, which
 * carries the wait from look to look.
 */
#include "bot/Answer.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

namespace muster::bot {

bool Answer::tapWhenDue(const engine::VisibleControl& control, const Look& look, Hand& hand,
                        engine::Random& chance) {
    // Looks come a tenth of a second apart; a longer gap means the control went away meanwhile.
    constexpr double kGone = 0.5;
    std::string key = control.name + "|" + control.label;
    bool fresh = key != waitingFor_ || look.t - lastSeen_ > kGone;
    lastSeen_ = look.t;
    if (fresh) {
        waitingFor_ = key;
        // Drawn once per appearance; drawing at each look would keep moving the due time.
        due_ = look.t + chance.range(kSoonest, kLatest);
    }
    if (look.t < due_) return false;
    // A control still there at the next look starts a new wait with its own due time.
    waitingFor_.clear();
    hand.tap(spotOn(control, chance));
    return true;
}

const engine::VisibleControl* OneControl::find(const Look& look) const {
    for (auto& name : controls_)
        if (auto* c = whileWaiting_ ? look.shown(name) : look.ready(name)) return c;
    return nullptr;
}

void OneControl::act(const Look& look, Hand& hand, engine::Random& chance) {
    const engine::VisibleControl* control = find(look);
    if (control && look.tappable(*control)) answer_.tapWhenDue(*control, look, hand, chance);
}

engine::Vec2 spotOn(const engine::VisibleControl& control, engine::Random& chance) {
    // A control 100 wide shifts the spot by at most 25 either way.
    engine::Vec2 spot{control.centre.x + control.rect.w * chance.range(-0.25f, 0.25f),
                      control.centre.y + control.rect.h * chance.range(-0.25f, 0.25f)};
    engine::EventSystem* events = engine::EventSystem::currentOrNull();
    if (events && events->controlAt(spot) == control.control) return spot;
    return control.centre;
}

}  // namespace muster::bot
