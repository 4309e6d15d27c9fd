#pragma once
// The AdMob client library's native side: native ads drawn by the game's own views. A loader per
// ad-unit id asks for one native ad and reports six events (loaded, failed to load, impression,
// opening, clicked, closed); a loaded ad carries its texts (headline, body, call to action,
// advertiser, store, price), its star rating, its pictures (icon, AdChoices logo, main images),
// the mediation adapter class name of its response and a paid-value event (millionths of the
// currency unit). A scene object is registered as the ad's clickable area: a tap on it is the
// ad's click. Destroying an ad ends it; nothing more is reported of it.
//
// The library's events may come on any thread (its backend's): a handler posts its work to the
// main thread before it touches anything else. Texts and the rating are fixed once the ad is
// delivered and may be read from any thread; pictures become textures on the main thread, on
// first ask. The host installs the backend (`NativeAdBackend`) as a service of the engine;
// without one, every load fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/Texture2D.h"

namespace engine {
class GameObject;
}

namespace engine::admob {

// The library's version text, as the AdMob set-up logs it.
std::string_view platformVersion();

// One paid impression: the value in millionths of the currency unit.
struct NativeAdPaidValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    int precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

// What the backend delivers for a loaded ad. Pictures are decoded pixels; missing ones stay empty.
struct NativeAdContent {
    std::string headline, body, callToAction, advertiser, store, price;
    std::optional<double> starRating;  // 0 to 5; none when the ad has no rating
    std::optional<DecodedImage> icon, adChoicesLogo;
    std::vector<DecodedImage> images;
    std::string mediationAdapterClassName;
};

// 0 is no ad.
using NativeAdId = uint64_t;

// What the backend reports about one load and the ad it delivered, on its own thread, in order.
struct NativeAdBackendEvent {
    enum class Type { Loaded, LoadFailed, Impression, Paid, Opening, Clicked, Closed };
    Type type = Type::Loaded;
    NativeAdId ad = 0;
    std::shared_ptr<const NativeAdContent> content;  // Loaded
    std::string error;                               // LoadFailed
    NativeAdPaidValue paid;                          // Paid
};

// The network behind the library: loads, click areas, taps and destroying.
class NativeAdBackend {
  public:
    using Listener = std::function<void(const NativeAdBackendEvent&)>;
    virtual ~NativeAdBackend() = default;
    // Asks for one native ad under the unit; every event of the load and of the ad it delivers
    // comes to `listener`, never inside the call. Main thread.
    virtual NativeAdId load(std::string_view adUnitId, Listener listener) = 0;
    // The ad's clickable area is on screen; false when the ad is destroyed or unknown.
    virtual bool registerClickArea(NativeAdId ad) = 0;
    // The registered area was tapped.
    virtual void click(NativeAdId ad) = 0;
    // Forgets the ad; nothing more is reported of it.
    virtual void destroy(NativeAdId ad) = 0;

    // The running engine's backend, or null.
    static NativeAdBackend* currentOrNull();
};

class NativeAd {
  public:
    using PaidHandler = std::function<void(const NativeAdPaidValue&)>;

    NativeAd(NativeAdId id, std::shared_ptr<const NativeAdContent> content);
    ~NativeAd();
    NativeAd(const NativeAd&) = delete;
    NativeAd& operator=(const NativeAd&) = delete;

    NativeAdId id() const { return id_; }
    const std::string& getHeadline() const { return content_->headline; }
    const std::string& getBody() const { return content_->body; }
    const std::string& getCallToAction() const { return content_->callToAction; }
    const std::string& getAdvertiser() const { return content_->advertiser; }
    const std::string& getStore() const { return content_->store; }
    const std::string& getPrice() const { return content_->price; }
    std::optional<double> getStarRating() const { return content_->starRating; }
    const std::string& getMediationAdapterClassName() const { return content_->mediationAdapterClassName; }

    // The pictures as textures, made on the main thread at the first ask; null when missing.
    std::shared_ptr<Texture2D> getIconTexture();
    std::shared_ptr<Texture2D> getAdChoicesLogoTexture();
    std::vector<std::shared_ptr<Texture2D>> getImageTextures();
    // Lets go of the textures made so far (an ad put aside); the next ask makes them again.
    void releaseTextures();

    // The paid-value event; the handler may be called on any thread.
    void setOnPaidEvent(PaidHandler handler);
    void raisePaid(const NativeAdPaidValue& value);

    // Makes `object` the ad's clickable area (a tap on its enabled box collider is the ad's
    // click); false when the ad is destroyed. Main thread.
    bool registerIconImageGameObject(GameObject& object);
    // Ends the ad. Main thread.
    void destroy();
    bool isDestroyed() const { return destroyed_; }
    // Native ads of the process neither destroyed nor released (their last holder gone): what
    // the app holds of the library's resources. Any thread.
    static long liveCount();

  private:
    const NativeAdId id_;
    const std::shared_ptr<const NativeAdContent> content_;
    std::mutex mutex_;
    PaidHandler paid_;
    bool destroyed_ = false;
    bool texturesMade_ = false;
    std::shared_ptr<Texture2D> icon_, adChoices_;
    std::vector<std::shared_ptr<Texture2D>> images_;
    void makeTextures();
};

// The six events of a loader. Any of them may be called on any thread.
struct NativeAdLoaderEvents {
    std::function<void(std::shared_ptr<NativeAd>)> onNativeAdLoaded;
    std::function<void(const std::string& error)> onAdFailedToLoad;
    std::function<void()> onAdImpression, onAdOpening, onAdClicked, onAdClosed;
};

// A loader of native ads for one ad-unit id. Its events reach the handlers set before `loadAd`
// for as long as the load and its ad last, whether or not the loader is still held.
class AdLoader {
  public:
    explicit AdLoader(std::string adUnitId);
    const std::string& adUnitId() const { return adUnitId_; }
    NativeAdLoaderEvents events;
    // Sends a plain ad request; without a backend the load fails (from the main thread's next
    // frame). Main thread.
    void loadAd();

  private:
    std::string adUnitId_;
};

}  // namespace engine::admob
