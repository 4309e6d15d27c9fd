#pragma once
// The Android side of the maker's own app-open ad, switched off: its load and show do nothing (no
// plug-in object is made), and its callback methods lead to the registered MyAdsOpenBridge's
// results, doing nothing without one. Nothing in the app makes one.

#include <string>

#include "ads/networks/off/MyAdsOpenIF.h"

namespace muster {

class MyAdsOpenAndroid final : public MyAdsOpenIF {
  public:
    static constexpr const char* MyAdsOpenName = "rozaro.plugin.myopenads.MyAdsOpen";
    static constexpr const char* IFMyAdsOpenName = "rozaro.plugin.myopenads.IFMyAdsOpen";

    void load(const std::string&, bool) override {}
    bool show(const std::string&, int, int) override { return false; }
    void loadAndShow(const std::string&, bool, int, int) override {}

    // The plug-in's callbacks, on the thread they come on.
    void onLoaded();
    void onLoadFail(const std::string& err);
    void onStart();
    void onClose();
};

}  // namespace muster
