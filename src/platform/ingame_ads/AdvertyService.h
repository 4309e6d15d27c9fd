#pragma once
// The in-game unit service that fills billboard surfaces through an API key and a session. The
// app configures and starts it with the user's data, tells it the camera and consent updates,
// and hears session and unit events. An `AdvertyUnit` sits on each surface. A backend is
// installed as the engine's service; without one the null backend answers nothing. A backend
// raises its events on the main thread, never inside the call that caused them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class Camera;
class Engine;
class AdvertyUnit;
class Texture2D;

struct AdvertyUserData {
    // The service's values for an undisclosed age segment and gender.
    static constexpr int kUnknownAge = 0;
    static constexpr int kUnknownGender = 0;
    int ageSegment = kUnknownAge;
    int gender = kUnknownGender;
    std::optional<std::string> consent;
};

struct AdvertyEvents {
    std::function<void()> sessionActivationFailed, sessionTerminated, sessionActivated;
    std::function<void(AdvertyUnit&)> unitActivated, unitActivationFailed, unitDeactivated, unitViewed,
        adDelivered, adCompleted;
};

class AdvertyService {
  public:
    enum class Platform { Mobile, Desktop };
    virtual ~AdvertyService() = default;
    virtual void setSandboxMode(bool /*on*/) {}
    virtual void setPlatform(Platform /*platform*/) {}
    virtual void setRestrictUserData(bool /*on*/) {}
    virtual void setApiKey(std::string_view /*key*/) {}
    virtual void setMainCamera(Camera* /*camera*/) {}
    virtual void init(const AdvertyUserData& /*user*/) {}
    virtual void setUserData(const AdvertyUserData& /*user*/) {}
    // A unit's object became active or inactive: after the session, an active one is activated.
    virtual void unitActive(AdvertyUnit& /*unit*/, bool /*active*/) {}

    // The handlers the app subscribed, raised by the backend.
    AdvertyEvents events;

    static AdvertyService& of(Engine& engine);
    static AdvertyService& current();
};

// The service's unit on one billboard surface.
class AdvertyUnit : public Component {
  public:
    // What the service painted on the surface (its label and picture), or empty before activation.
    std::string content;
    std::shared_ptr<Texture2D> picture;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
