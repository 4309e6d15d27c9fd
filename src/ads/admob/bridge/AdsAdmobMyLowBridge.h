#pragma once
// The scene component through which the low-floor AdMob adapter talks to its own object of the
// AdMob plug-in. The first one created registers (`Instance`), renames its object
// "AdsAdmobMyLowBridge" and makes the proxy, which makes that second plug-in object; a later one
// stays inert. Its forwards reach the proxy on the main thread; the plug-in's interstitial
// callbacks come back as the nine static events of `AdsAdmobMyLowEvents`, raised on the main
// thread in the plug-in's order, and only while somebody listens.

#include <memory>
#include <string>

#include "ads/admob/bridge/AdsAdmobMyLowEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class AdsAdmobMyIF;
class AdsAdmobMyLowAndroid;

class AdsAdmobMyLowBridge : public engine::Component {
  public:
    static constexpr const char* kObjectName = "AdsAdmobMyLowBridge";

    // The registered bridge, or null.
    static AdsAdmobMyLowBridge* Instance() { return Registration::get(); }
    // The static events of this engine (made on first use). Main thread.
    static AdsAdmobMyLowEvents& Events();
    static std::shared_ptr<AdsAdmobMyLowEvents> SharedEvents();

    AdsAdmobMyLowBridge();
    ~AdsAdmobMyLowBridge() override;

    void awake() override;
    void onDestroy() override;

    // The plug-in proxy; null on an inert bridge.
    AdsAdmobMyIF* adsAdmobIF() const;

    // ---- forwards (main thread); on an inert bridge they do nothing and answer false ----
    // Nothing calls these two.
    void Initialize();
    void setLog(bool isLog);
    void clearCurrFull(const std::string& placement);
    void loadFull(const std::string& placement, const std::string& adsId);
    // The plug-in's answer: whether it started the show.
    bool showFull(const std::string& placement, int timeDelay);

  private:
    using Registration = engine::RegisteredInstance<AdsAdmobMyLowBridge, engine::SecondInstance::StayInert>;
    std::unique_ptr<AdsAdmobMyLowAndroid> adsAdmobIF_;
};

}  // namespace muster
