#pragma once
// The proxy of the maker's plug-in that shows one native ad inside a screen rectangle: it
// implements "rozaro.plugin.util.IFMyAdsFb" and holds the plug-in object of class
// "rozaro.plugin.util.MyAdsFb", made with the current activity and the proxy itself. Nothing in
// the app makes one (the network is switched off); a creation would fail with an error line and
// throw to its creator, as no such class is known to the Java bridge.
//
// Its two events carry the proxy as sender; each is raised on the main thread (posted to the ads
// layer's queue) and only while somebody listens. The failure's text is not passed on.

#include <memory>
#include <span>
#include <string>

#include "ads/core/bridge/PluginProxy.h"
#include "foundation/StaticEvent.h"

namespace muster {

class MyAdsFb;

// The proxy's events and the proxy itself while it lives, held by every action posted for them.
struct MyAdsFbEvents {
    StaticEvent<MyAdsFb&> HandleOnNativeLoaded{"MyAdsFb.HandleOnNativeLoaded"};
    StaticEvent<MyAdsFb&> HandleOnNativeLoadFail{"MyAdsFb.HandleOnNativeLoadFail"};
    MyAdsFb* sender = nullptr;  // main thread; null once the proxy is gone
};

class MyAdsFb final : public PluginProxy {
  public:
    static constexpr const char* MyAdsFbName = "rozaro.plugin.util.MyAdsFb";
    static constexpr const char* IFMyAdsFbName = "rozaro.plugin.util.IFMyAdsFb";

    // Throws the Java bridge's failure when the plug-in cannot be made.
    MyAdsFb();
    ~MyAdsFb() override;

    const engine::JavaObject& myAdsFb() const { return myAdsFb_; }
    MyAdsFbEvents& events() { return *events_; }
    const std::shared_ptr<MyAdsFbEvents>& sharedEvents() const { return events_; }
    static std::span<const Callback> callbackTable();

    void showNative(const std::string& nativeId, float x, float y, float w, float h);
    void hideNative();

  private:
    std::shared_ptr<MyAdsFbEvents> events_;
    engine::JavaObject myAdsFb_;
};

}  // namespace muster
