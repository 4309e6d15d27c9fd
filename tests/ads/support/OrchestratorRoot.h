#pragma once
// The services every orchestrator test scene holds under its root: the callback queue, the
// start-up controller (no splash), the device facade and the orchestrator itself, which the
// caller then fills with adapters.

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "platform/scene/GameObject.h"

namespace muster::adtest {

inline AdsHelper& orchestratorRoot(engine::GameObject& root) {
    engine::GameObject::create("AdsProcessCB", &root).addComponent<AdsProcessCB>();
    auto& sdk = engine::GameObject::create("SDKManager", &root).addComponent<SDKManager>();
    sdk.flagShowSplashLoading = 3;  // no splash
    sdk.PopupShowFirstAds = engine::Handle<engine::GameObject>(&engine::GameObject::create("Cover", &root));
    engine::GameObject::create("GameHelper", &root).addComponent<GameHelper>();
    return engine::GameObject::create("AdsHelper", &root).addComponent<AdsHelper>();
}

}  // namespace muster::adtest
