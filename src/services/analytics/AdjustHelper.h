#pragma once
// The second attribution reporter of the services scene. Callers name their events through it
// (retention, resources gained and spent, ads shown); it has no app token and sends nothing.

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

enum class AdjustEventName {
    AdsFull = 0,
    AdsGift = 1,
    AdsTotal = 2,
    Inapp = 3,
    LevelFail = 4,
    LevelPass = 5,
    ResGet = 6,
    ResSpend = 7,
    Retention = 8,
    LevelPlay = 9
};

// One event of the reporter with its per-platform tokens.
struct MyAdjustEvent {
    std::string name;
    std::string TokenAndroid;
    std::string TokenIOS;

    explicit MyAdjustEvent(std::string eventName) : name(std::move(eventName)) {}
    MyAdjustEvent(std::string eventName, std::string android, std::string ios)
        : name(std::move(eventName)), TokenAndroid(std::move(android)), TokenIOS(std::move(ios)) {}
    const std::string& getEventToken() const { return TokenAndroid; }
};

class AdjustHelper : public engine::Component {
  public:
    // Parameters in the order the caller gave them.
    using Params = std::vector<std::pair<std::string, std::string>>;

    static AdjustHelper* Instance() { return Registration::get(); }
    // Sends nothing.
    static void LogEvent(AdjustEventName, const Params* = nullptr) {}
    static bool IsEditor() { return false; }

    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    // No real app token: both hold the same placeholder.
    std::string appTokenAndroid = kNoAppToken;
    std::string appTokeniOS = kNoAppToken;
    std::vector<MyAdjustEvent> listEvent{MyAdjustEvent("AdsFull"), MyAdjustEvent("AdsGift"),
                                         MyAdjustEvent("AdsTotal")};
    bool isInit = false;

    void awake() override;

  private:
    static constexpr const char* kNoAppToken = "{YourAppToken}";
    // A second one lives on, unregistered.
    using Registration = engine::RegisteredInstance<AdjustHelper, engine::SecondInstance::TakeOver>;
};

}  // namespace muster
