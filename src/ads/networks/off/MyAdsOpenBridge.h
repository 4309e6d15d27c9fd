#pragma once
// The engine-side end of the maker's own app-open ad, switched off: its load and show do nothing,
// but a path too short to name an ad (4 characters or fewer, or none) is reported as the load
// failure "Path not correct". The first bridge created registers (`Instance`) and renames its
// object "MyAdsOpenBridge", so that the plug-in's messages by object name reach it; a later one
// stays inert. Unlike the plug-in bridges, its events are raised at once, on the calling thread,
// and only while somebody listens; they live with the engine. Nothing in the app calls the bridge
// or listens to it.

#include <string>
#include <string_view>

#include "foundation/StaticEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

struct MyAdsOpenEvents {
    StaticEvent<> onLoaded{"MyAdsOpenBridge.onLoaded"};
    StaticEvent<const std::string&> onLoadFail{"MyAdsOpenBridge.onLoadFail"};
    StaticEvent<> onOpen{"MyAdsOpenBridge.onOpen"};
    StaticEvent<> onClose{"MyAdsOpenBridge.onClose"};
};

class MyAdsOpenBridge : public engine::Component {
  public:
    static constexpr const char* kObjectName = "MyAdsOpenBridge";
    static constexpr const char* kPathNotCorrect = "Path not correct";
    // The longest path, in characters, that cannot name an ad.
    static constexpr size_t kShortestWrongPath = 4;

    static MyAdsOpenBridge* Instance() { return Registration::get(); }
    // The events of this engine (made on first use). Main thread.
    static MyAdsOpenEvents& events();

    void awake() override;
    void onDestroy() override;
    // The plug-in's messages by name ("iOSCBLoaded" and the three others).
    bool receiveMessage(std::string_view method, std::string_view argument) override;

    // ---- call-outs ----
    void load(const std::string& path, bool isCache);
    bool show(const std::string&, int, int) { return false; }
    void loadAndShow(const std::string&, bool, int, int) {}

    // ---- results, raised at once when somebody listens ----
    static void CBLoaded();
    static void CBLoadFail(const std::string& err);
    static void CBOpen();
    static void CBClose();

    // ---- message receivers; the description is not used ----
    void iOSCBLoaded(const std::string& description);
    void iOSCBLoadFail(const std::string& err);
    void iOSCBOpen(const std::string& description);
    void iOSCBClose(const std::string& description);

  private:
    using Registration = engine::RegisteredInstance<MyAdsOpenBridge, engine::SecondInstance::StayInert>;
};

}  // namespace muster
