#pragma once
// The social network's facade in the services scene: its sharing, login and event operations
// are kept for callers and do nothing.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class FBHelper : public engine::Component {
  public:
    static FBHelper* Instance() { return Registration::get(); }

    std::string key_public_permission;
    bool isCallInit = false;
    std::function<void(bool)> _callbackLogin;
    bool isGetProfile = false;
    int flagLogin = 0;

    void FacebookGameRequest() {}
    void shareLink() {}
    void shareFeed() {}
    void shareScreenShoot() {}
    void _shareLink() {}
    void _shareFeed() {}
    void _sharescreenshoot() {}
    void loginWithReadPermissions() {}
    void loginWithPublishAction2Step() {}
    static void logEvent(const std::string&) {}
    static void logEvent(const std::string&, float) {}
    static void logEvent(const std::string&, const std::string&, const std::string&) {}

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<FBHelper, engine::SecondInstance::DestroyObject>;
};

}  // namespace muster
