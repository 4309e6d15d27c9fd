/*
 * Races a timed wait against a readiness check made on each update; whichever comes first ends the
 * showing through the same finishing step.
 */
#include "ads/core/editor/LoadingAdsCtr.h"

#include "ads/core/AdsHelper.h"
#include "platform/scene/GameObject.h"

namespace muster {

void LoadingAdsCtr::showPgr(const std::string& where, onSHowPgr cb) {
    _cb = std::move(cb);
    placement = where;
    gameObject().setActive(true);
    if (engine::GameObject* parent = gameObject().parent()) parent->setActive(true);
}

void LoadingAdsCtr::onEnable() {
    startRoutine(waitRoutine());
}

engine::Routine LoadingAdsCtr::waitRoutine() {
    co_await engine::seconds(kWaitSeconds);
    finish(kNotReady);
}

void LoadingAdsCtr::update() {
    if (!_cb) return;
    AdsHelper* ads = AdsHelper::Instance();
    if (ads && ads->isFull4Show(placement, false, true)) finish(kReady);
}

void LoadingAdsCtr::finish(int state) {
    // The callable is taken out before the call and run last, so it can start a new showing
    // without having its successor cleared or hidden.
    onSHowPgr cb = std::move(_cb);
    _cb = nullptr;
    gameObject().setActive(false);
    if (engine::GameObject* parent = gameObject().parent()) parent->setActive(false);
    if (cb) cb(state);
}

}  // namespace muster
