#pragma once
// The strip ads of a test-mode network: one banner of each kind (banner, collapsible banner,
// rectangle, banner-native, collapsible native), loaded under the placement's first ad-unit id
// and put on screen in its place by the test network. Every load and show request hears one
// answer, AD_LOAD_OK or AD_LOAD_FAIL, never inside the call. A rotated banner (the normal one
// and the banner-native) comes on screen only while the orchestrator last asked this network
// for it (`bnCurrShow`); once on screen it hides the other networks' banners. A late answer
// after a hide or a newer request shows nothing. Loads report the load health and the load
// hooks, shown ads their paid impression, and clicks go to the start-up controller and the
// click hook. The collapsible native keeps the orchestrator's count of those on screen and
// brings the normal banner back when the last one goes. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "ads/core/AdState.h"
#include "platform/ads/TestAdNetwork.h"

namespace muster {

class AdsSandboxNetwork;

class SandboxBanners {
  public:
    enum class Strip { Banner, Collapsible, Rectangle, BannerNative, CollapsibleNative };
    static constexpr size_t kStrips = 5;

    explicit SandboxBanners(AdsSandboxNetwork& owner) : owner_(owner) {}

    void load(Strip strip, const std::string& placement, AdCallBack cb);
    // Asks for the strip on screen at AD_BANNER_POS `pos`; true when the request was taken.
    bool show(Strip strip, const std::string& placement, int pos, bool hideClose, AdCallBack cb);
    void hide(Strip strip);
    // Hidden and its loaded ad forgotten.
    void destroy(Strip strip);
    // The adapter goes: every strip ad is forgotten, and nothing more is answered or reported.
    void forgetAll();
    // An answer of the network, back on the main thread.
    void handle(Strip strip, const engine::TestAdEvent& event);
    bool onScreen(Strip strip) const { return slot(strip).onScreen; }

    // The offset of the last collapsible native asked for, which the normal banner takes when it
    // comes back after it.
    float nativeCollapseDxCenter = 0;

  private:
    struct Slot {
        std::string placement;
        std::string unitId;
        engine::TestAdId ad = 0;
        bool loading = false;
        bool loaded = false;
        bool onScreen = false;
        bool wanted = false;  // a show was asked and not hidden since
        engine::TestBannerPlace place;
        AdCallBack cb;
    };
    Slot& slot(Strip strip) { return slots_[size_t(strip)]; }
    const Slot& slot(Strip strip) const { return slots_[size_t(strip)]; }
    // Starts a load of the strip for the placement; a request still waiting ends with a failure.
    void startLoad(Strip strip, const std::string& placement, AdCallBack cb);
    void present(Strip strip);
    void forget(Slot& s);
    // Whether the orchestrator wants this network's strip on screen now.
    bool allowed(Strip strip) const;
    std::string unitFor(Strip strip, const std::string& placement);
    void onCollapsibleNative(bool shown);

    AdsSandboxNetwork& owner_;
    std::array<Slot, kStrips> slots_;
};

}  // namespace muster
