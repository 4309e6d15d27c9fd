/*
 * Links the services layer's hand-over event to the start screen from `start` until destruction;
 * the handler captures `this`, so it must not outlast the component.
 */
#include "game/GameManager.h"

#include "app/SDKManager.h"
#include "platform/core/Log.h"

namespace muster {

void GameManager::start() {
    subscription_ =
        SDKManager::CBFinishShowLanAge().subscribe([this](int flag) { OnFinishShowLanAge(flag); });
}

void GameManager::onDestroy() {
    if (subscription_) SDKManager::CBFinishShowLanAge().unsubscribe(subscription_);
    // Zero means no subscription, so a repeated call unsubscribes nothing.
    subscription_ = 0;
    Singleton<GameManager>::onDestroy();
}

void GameManager::OnFinishShowLanAge(int /*flag*/) {
    started_ = true;
    engine::Log::info("game: start");
    if (engine::GameObject* screen = startScreen.get()) screen->setActive(true);
}

}  // namespace muster
