#pragma once
// The ironSource mediation SDK as the app sees it: privacy metadata (key and value texts) and a
// consent flag, both set before the start; network-state tracking, an integration check, manual
// loading of rewarded ads and the app's pause state; the start with an app key, a user id and
// the ad formats, answered by a start-completed or a start-failed event; banner objects (one
// ad-unit id each, standard or adaptive size, top-centre or bottom-centre, an SDK placement
// name, never shown on load) with load, show, hide and destroy; interstitial and rewarded
// objects, one per ad-unit id, loaded and then shown by placement name; and impression records
// with their revenue in US dollars.
//
// Every event reaches the app on the main thread, on a later frame than the call that caused
// it, whichever thread the backend reports on. The host installs the backend as a service of
// the engine; without one the start fails and every load fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ironsource {

enum class AdFormat { Banner, Interstitial, Rewarded };
std::string_view formatName(AdFormat format);  // "banner", "interstitial", "rewarded"

// What an event says of the ad it concerns.
struct AdInfo {
    std::string adUnitId;
    std::string adNetwork;          // the mediated network that filled it, as the SDK names it
    std::optional<double> revenue;  // US dollars, when the SDK knows it
};

struct AdError {
    int code = 0;
    std::string message;
};

// One paid impression.
struct ImpressionData {
    std::string adFormat;  // the SDK's own format text ("Banner", "Interstitial", "Rewarded Video")
    std::string mediationAdUnitId, mediationAdUnitName, placement, adNetwork, country;
    std::optional<double> revenue;  // US dollars
};

enum class BannerPosition { TopCentre, BottomCentre };

struct BannerSpec {
    std::string adUnitId;
    bool adaptive = false;  // adaptive size over `width`, else the standard banner size
    int width = -1;         // of an adaptive banner; -1: the screen's
    BannerPosition position = BannerPosition::BottomCentre;
    std::string placement;  // the SDK placement name
    bool displayOnLoad = false;
    bool respectSafeArea = false;
};

// The events of one ad object.
enum class AdEventType {
    Loaded,      // `info`
    LoadFailed,  // `info.adUnitId`, `error`
    Displayed,
    DisplayFailed,  // `info` of the failed ad, `error`
    Clicked,        // `info`
    Closed,
    Rewarded,  // a rewarded ad's reward, before or after its close
    InfoChanged,
    Collapsed,
    LeftApplication,
    Expanded,
};

struct AdEvent {
    AdEventType type = AdEventType::Loaded;
    AdInfo info;
    AdError error;
};

// The SDK's own events.
struct SdkEvent {
    enum class Type { InitCompleted, InitFailed, Impression };
    Type type = Type::InitCompleted;
    AdError error;              // InitFailed
    ImpressionData impression;  // Impression
};

using AdObjectId = uint64_t;  // 0 is none
using AdListener = std::function<void(const AdEvent&)>;
using SdkListener = std::function<void(const SdkEvent&)>;

// The SDK behind the interface. Calls come from the main thread; listeners may be called on any
// thread, never inside the call.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual void setMetaData(std::string_view key, std::string_view value) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void shouldTrackNetworkState(bool track) = 0;
    virtual void validateIntegration() = 0;
    virtual void setManualLoadRewardedVideo(bool manual) = 0;
    // One start per process: a second one is the backend's to refuse.
    virtual void init(std::string_view appKey, std::string_view userId, const std::vector<AdFormat>& formats,
                      SdkListener listener) = 0;
    virtual void onApplicationPause(bool paused) = 0;
    virtual AdObjectId createBanner(const BannerSpec& spec, AdListener listener) = 0;
    virtual AdObjectId create(AdFormat format, std::string_view adUnitId, AdListener listener) = 0;
    virtual void load(AdObjectId ad) = 0;
    // A banner is shown where it was made; a full-screen ad under the SDK placement name.
    virtual void show(AdObjectId ad, std::string_view placement) = 0;
    virtual void hide(AdObjectId ad) = 0;
    virtual void destroy(AdObjectId ad) = 0;

    // The running engine's backend, or null.
    static Backend* currentOrNull();
};

// One ad object of the SDK: a banner, an interstitial or a rewarded ad. A copy names the same
// object. Its events go to the listener given at its creation, on the main thread.
class AdObject {
  public:
    AdObject() = default;
    AdFormat format() const { return format_; }
    const std::string& getAdUnitId() const { return unit_; }
    AdObjectId id() const { return id_; }
    explicit operator bool() const { return listener_ != nullptr; }

    void load() const;
    void show(std::string_view placement = {}) const;
    void hide() const;
    void destroy() const;

  private:
    friend class IronSource;
    AdFormat format_ = AdFormat::Interstitial;
    std::string unit_;
    AdObjectId id_ = 0;
    std::shared_ptr<const AdListener> listener_;  // posts to the main thread
};

// The SDK's operations.
class IronSource {
  public:
    static void setMetaData(std::string_view key, std::string_view value);
    static void setConsent(bool consent);
    static void shouldTrackNetworkState(bool track);
    static void validateIntegration();
    static void setManualLoadRewardedVideo(bool manual);
    // The start: `listener` hears InitCompleted or InitFailed, and later every Impression.
    static void init(std::string_view appKey, std::string_view userId, const std::vector<AdFormat>& formats,
                     SdkListener listener);
    static void onApplicationPause(bool paused);
    static AdObject createBanner(const BannerSpec& spec, AdListener listener);
    static AdObject createInterstitial(std::string_view adUnitId, AdListener listener);
    static AdObject createRewarded(std::string_view adUnitId, AdListener listener);

  private:
    static AdObject make(AdFormat format, std::string_view unit, AdListener listener,
                         const BannerSpec* banner);
};

}  // namespace engine::ironsource
