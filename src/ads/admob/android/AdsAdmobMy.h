#pragma once
// The plug-in's callback object for in-plug-in native ads, kept in a namespace of its own so
// that it never meets the AdMob adapter of the same name. It answers the plug-in's native
// interface: a native loaded raises `HandleOnNativeLoaded`, a failed one `HandleOnNativeLoadFail`
// (the error text is not passed on), each with this object as sender and empty event data; the
// show and hide calls do nothing. Nothing in the app creates one, so the plug-in never calls it.

#include <string>
#include <string_view>

#include "foundation/StaticEvent.h"
#include "platform/java/JavaProxy.h"

namespace rozaro::plugin::Android {

class AdsAdmobMy : public engine::JavaProxy {
  public:
    static constexpr const char* kInterface = "rozaro.plugin.util.IFAdsAdmobMy";
    // The event data of the two events: nothing.
    struct EventArgs {};

    AdsAdmobMy();
    ~AdsAdmobMy() override;

    muster::StaticEvent<AdsAdmobMy*, EventArgs> HandleOnNativeLoaded{"AdsAdmobMy.HandleOnNativeLoaded"};
    muster::StaticEvent<AdsAdmobMy*, EventArgs> HandleOnNativeLoadFail{"AdsAdmobMy.HandleOnNativeLoadFail"};

    void onNativeLoaded();
    void onNativeLoadFail(const std::string& err);
    void showNative(const std::string& nativeId, float x, float y, float width, float height);
    void hideNative();

  protected:
    engine::JavaValue invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace rozaro::plugin::Android
