#pragma once
// An ad network in test mode, as the sandbox offers it: full-screen, rewarded and banner test ads
// asked for by network name and ad-unit id, shown, taken off screen and forgotten. It answers later,
// never inside the call, and from its own thread, as a network's SDK does: an adapter posts each
// answer to the main thread before it touches anything. The host installs one as a service of the
// engine; without one, no test ad is to be had.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdKinds.h"

namespace engine {

// The kinds of the one table (AdKinds.h); the networks here serve the full-screen ones.
using TestAdKind = AdKind;

// One loaded (or loading) test ad; 0 is none.
using TestAdId = uint64_t;

// What the network reports about one ad.
struct TestAdEvent {
    enum class Type {
        Loaded,      // ready to show
        LoadFailed,  // no fill or an error: `reason`
        Shown,       // on screen
        ShowFailed,  // could not be shown: `reason`
        Clicked,
        Paid,      // a paid impression: `valueMicros`
        Rewarded,  // a rewarded ad earned its reward
        // Off screen again; nothing more is reported of it, but for a reward that the network
        // reports only after the close.
        Closed,
    };
    Type type = Type::Loaded;
    TestAdId ad = 0;
    std::string reason;
    // The network that served the ad (a mediated source); the asked network when it served itself.
    std::string servedBy;
    // Paid value in millionths of a US dollar.
    int64_t valueMicros = 0;
};

// Where a banner-shaped test ad goes on screen.
struct TestBannerPlace {
    enum class Position { Bottom, Top, Centre };
    Position position = Position::Bottom;
    // A collapsible ad without its collapse control.
    bool hideClose = false;
};

// What a show asks of the ad where the ad's own show says it: a native full-screen ad passes its
// close time and may come without its close control.
struct TestAdShowOptions {
    std::optional<double> closeAfterSeconds;  // until its close is live; none: the network's own
    bool hideClose = false;                   // no close control: it ends on a click or a hide
    bool closeOnClick = false;                // a tap on its body closes it
};

class TestAdNetwork {
  public:
    // Called on the network's own thread, one event at a time, in order.
    using Listener = std::function<void(const TestAdEvent&)>;

    virtual ~TestAdNetwork() = default;

    // Asks `network` for an ad of `kind` under `unitId`, for the app's `placement`; the answer
    // (Loaded or LoadFailed) comes to `listener`, as every later event of that ad does.
    virtual TestAdId load(std::string_view network, TestAdKind kind, std::string_view unitId,
                          std::string_view placement, Listener listener) = 0;
    // Shows a loaded ad for the app's `placement` (not always the one it was loaded for): Shown
    // (with Paid and, for a rewarded ad that ran its course, Rewarded) and at last Closed, or
    // ShowFailed.
    // The options reach native full-screen ads only.
    virtual void show(TestAdId ad, std::string_view placement, const TestAdShowOptions& options) = 0;
    void show(TestAdId ad, std::string_view placement) { show(ad, placement, TestAdShowOptions{}); }
    // Shows a loaded banner-shaped ad (a banner, a collapsible one, a rectangle, a banner-native)
    // in its place: Shown (with Paid), Clicked for each tap, and Closed once taken off.
    virtual void showBanner(TestAdId ad, std::string_view placement, const TestBannerPlace& place) {
        (void)place;
        show(ad, placement);
    }
    // Takes an ad on screen off it: Closed.
    virtual void hide(TestAdId ad) = 0;
    // Forgets the ad; nothing more is reported of it.
    virtual void destroy(TestAdId ad) = 0;

    // The running engine's test network, or null.
    static TestAdNetwork* currentOrNull();
};

}  // namespace engine
