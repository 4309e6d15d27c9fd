#pragma once
// The outside audio-icon ad service: initialised once with the app's key, it gives each placement
// a small icon over a UI rectangle of the game's screen that plays a short audio ad. The app
// subscribes its initialisation listeners, hands over the consent (do-not-sell) string, creates a
// placement's icon, links it to a rectangle or sets it at an offset, styles it, and asks it to
// play. Each creation of an icon gives the placement a fresh callback set. Every answer comes on
// the main thread on a later frame, never inside the call. The host installs the service (the
// sandbox's stand-in); without one the null backend takes every call and answers nothing.
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// Why a shown ad closed, and why a show failed, as the service names them.
enum class OdeeoCloseReason { Finished, UserClose, Error };
enum class OdeeoShowFailReason { NotAvailable, AlreadyPlaying, Error };
std::string_view odeeoCloseReasonName(OdeeoCloseReason reason);
std::string_view odeeoShowFailReasonName(OdeeoShowFailReason reason);

// Where an icon sits against its rectangle or the screen, how it sizes to the rectangle, and
// where its action button sits on it.
enum class OdeeoIconPosition { Centered, TopLeft, TopRight, BottomLeft, BottomRight };
enum class OdeeoSizing { Flexible, Fixed };
enum class OdeeoActionButtonPosition { TopLeft, TopRight, BottomLeft, BottomRight };

// One paid impression as the service reports it.
struct OdeeoImpression {
    std::string sessionId, placementType, placementId, country;
    double payableAmount = 0;
    std::string transactionId, customTag;
};

// The callbacks of one placement; a member left empty is not heard.
struct OdeeoPlacementCallbacks {
    std::function<void(bool available)> onAvailabilityChanged;
    std::function<void()> onShow;
    std::function<void(const std::string& placementId, OdeeoShowFailReason, const std::string& description)>
        onShowFailed;
    std::function<void(OdeeoCloseReason)> onClose;
    std::function<void()> onClick;
    std::function<void()> onPause, onResume;
    std::function<void(const OdeeoImpression&)> onImpression;
};

class OdeeoSdk {
  public:
    using InitSucceeded = std::function<void()>;
    using InitFailed = std::function<void(int code, const std::string& message)>;

    virtual ~OdeeoSdk() = default;

    // Adds one pair of initialisation listeners; every pair hears every answer.
    virtual void addInitializationListeners(InitSucceeded succeeded, InitFailed failed) = 0;
    virtual void initialize(std::string_view appKey) = 0;
    virtual void setDoNotSellPrivacyString(std::string_view consent) = 0;
    // The placement's callback set, made fresh by each creation of its icon; null when the
    // service offers none.
    virtual OdeeoPlacementCallbacks* callbacks(std::string_view placementId) = 0;
    virtual void createAudioIconAd(std::string_view placementId) = 0;
    // The icon follows the rectangle of the canvas while both live, and keeps its last place after.
    virtual void linkIconToRect(std::string_view placementId, Handle<Canvas> canvas,
                                Handle<RectTransform> rect, OdeeoIconPosition position,
                                OdeeoSizing sizing) = 0;
    // The icon at an offset in canvas units from a screen anchor.
    virtual void setIconPosition(std::string_view placementId, OdeeoIconPosition anchor, int x, int y) = 0;
    virtual void setProgressBarColor(std::string_view placementId, Colour colour) = 0;
    virtual void setActionButtonPosition(std::string_view placementId,
                                         OdeeoActionButtonPosition position) = 0;
    virtual void showAd(std::string_view placementId) = 0;
    virtual void removeAd(std::string_view placementId) = 0;
    // Whether the service wants the app's pause state, and the hook that takes it.
    virtual bool hasApplicationPause() const = 0;
    virtual void applicationPause(bool paused) = 0;

    // The running engine's service, or the null backend.
    static OdeeoSdk& current();
};

// Takes every call and answers nothing.
class NullOdeeoSdk final : public OdeeoSdk {
  public:
    void addInitializationListeners(InitSucceeded, InitFailed) override {}
    void initialize(std::string_view) override {}
    void setDoNotSellPrivacyString(std::string_view) override {}
    OdeeoPlacementCallbacks* callbacks(std::string_view) override { return nullptr; }
    void createAudioIconAd(std::string_view) override {}
    void linkIconToRect(std::string_view, Handle<Canvas>, Handle<RectTransform>, OdeeoIconPosition,
                        OdeeoSizing) override {}
    void setIconPosition(std::string_view, OdeeoIconPosition, int, int) override {}
    void setProgressBarColor(std::string_view, Colour) override {}
    void setActionButtonPosition(std::string_view, OdeeoActionButtonPosition) override {}
    void showAd(std::string_view) override {}
    void removeAd(std::string_view) override {}
    bool hasApplicationPause() const override { return false; }
    void applicationPause(bool) override {}
};

}  // namespace engine
