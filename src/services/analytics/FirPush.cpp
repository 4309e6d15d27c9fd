#include "services/analytics/FirPush.h"

#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/firebase/Messaging.h"
#include "services/ServiceKeys.h"

namespace muster {

// The part of the push state that a token on its way to the main thread may still reach after
// the component is gone: it then finds no owner and drops the token.
struct FirPush::Alive {
    FirPush* owner = nullptr;
};

FirPush::FirPush() : alive_(std::make_shared<Alive>(Alive{this})) {}

FirPush::~FirPush() {
    stopListening();
    alive_->owner = nullptr;
}

void FirPush::load() {
    gcm_id = PlayerPrefsBase::Instance().get(service_keys::kPushToken);
}

void FirPush::startListening() {
    engine::Messaging* messaging = engine::Messaging::currentOrNull();
    if (!messaging) return;
    messaging->setTokenRegistrationOnInitEnabled(true);
    std::weak_ptr<Alive> weak = alive_;
    tokenHandler_ = messaging->addTokenHandler([weak](const std::string& token) {
        engine::MainThreadDispatcher::post([weak, token] {
            auto alive = weak.lock();
            if (!alive || !alive->owner || token.empty()) return;
            alive->owner->gcm_id = token;
            PlayerPrefsBase::Instance().set(service_keys::kPushToken, token);
        });
    });
    messageHandler_ = messaging->addMessageHandler([](const engine::PushMessage& message) {
        engine::MainThreadDispatcher::post([message] {
            SdkUtil::logd("mysdk: fir Received a new message from: " + message.from);
            for (const auto& [key, value] : message.data) SdkUtil::logd("mysdk: fir " + key + ": " + value);
        });
    });
}

void FirPush::stopListening() {
    engine::Messaging* messaging = engine::Messaging::currentOrNull();
    if (messaging && tokenHandler_) messaging->removeTokenHandler(tokenHandler_);
    if (messaging && messageHandler_) messaging->removeMessageHandler(messageHandler_);
    tokenHandler_ = messageHandler_ = 0;
}

void FirPush::SetActivePushNotificationsForUser(bool active) {
    PlayerPrefsBase::Instance().set(service_keys::kPushEnabled, active ? 1 : 0);
    engine::Messaging* messaging = engine::Messaging::currentOrNull();
    if (!messaging) return;
    // The completions come on a worker thread, where only the log is safe to touch.
    if (active)
        messaging->subscribe(kTopic, [](bool) { engine::Log::info("Subscribed to notifications"); });
    else
        messaging->unsubscribe(kTopic, [](bool) { engine::Log::info("Unsubscribed from notifications"); });
}

}  // namespace muster
