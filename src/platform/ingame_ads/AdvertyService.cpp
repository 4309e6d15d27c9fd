/*
 * Reports each unit's activity to the running engine's service, or to a shared do-nothing one when
 * there is no engine or no service installed.
 */
#include "platform/ingame_ads/AdvertyService.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {
// Callers can store handlers through the returned reference, so each lookup wipes whatever an
// earlier caller left.
AdvertyService& nullBackend() {
    static AdvertyService none;
    none.events = {};  // the null backend keeps no subscriber
    return none;
}
}  // namespace

AdvertyService& AdvertyService::of(Engine& engine) {
    AdvertyService* found = engine.service<AdvertyService>();
    return found ? *found : nullBackend();
}

AdvertyService& AdvertyService::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? of(*engine) : nullBackend();
}

void AdvertyUnit::onEnable() {
    AdvertyService::current().unitActive(*this, true);
}

void AdvertyUnit::onDisable() {
    AdvertyService::current().unitActive(*this, false);
}

}  // namespace engine
