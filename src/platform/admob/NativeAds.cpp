/*
 * Turns a backend's events for one native ad into calls on the app's handlers, and backs the ad
 * object those handlers receive. A load passes the backend a listener that builds the ad on
 * Loaded, keeps a reference to it and later routes paid values to it. The ad makes its textures
 * lazily from the decoded content, and goes back to the backend by id to register its click area
 * or to be destroyed. A process-wide atomic counter tracks the ads still held.
 */
#include "platform/admob/NativeAds.h"

#include <atomic>
#include <utility>

#include "platform/admob/NativeAdClickArea.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine::admob {

namespace {

constexpr std::string_view kPlatformVersion = "muster-native-ads 4.2.0";
constexpr const char* kNoBackend = "no ad network";

// A missing picture, or one with a zero or negative side, gives null, so callers test the pointer
// and not the size.
std::shared_ptr<Texture2D> textureOf(const std::optional<DecodedImage>& image) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    return std::make_shared<Texture2D>(image->width, image->height, image->rgba);
}

}  // namespace

std::string_view platformVersion() {
    return kPlatformVersion;
}

NativeAdBackend* NativeAdBackend::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<NativeAdBackend>() : nullptr;
}

namespace {
std::atomic<long> g_liveNativeAds{0};
}  // namespace

// Null content is replaced by an empty one because the getters dereference content_ unchecked.
NativeAd::NativeAd(NativeAdId id, std::shared_ptr<const NativeAdContent> content)
    : id_(id), content_(content ? std::move(content) : std::make_shared<const NativeAdContent>()) {
    ++g_liveNativeAds;
}

NativeAd::~NativeAd() {
    // An ad that was destroyed has already left the count, so each ad is subtracted once:
    // destroy() followed by this destructor takes off 1, not 2.
    if (!destroyed_) --g_liveNativeAds;
}

long NativeAd::liveCount() {
    return g_liveNativeAds.load();
}

void NativeAd::makeTextures() {
    if (texturesMade_) return;
    // Set even when every picture is missing, so a null icon is not tried again until
    // releaseTextures() clears the flag.
    texturesMade_ = true;
    icon_ = textureOf(content_->icon);
    adChoices_ = textureOf(content_->adChoicesLogo);
    // Unusable images are dropped, not kept as null: of three images whose second has width 0, two
    // textures result, and the third image sits at index 1.
    for (const DecodedImage& image : content_->images)
        if (auto texture = textureOf(image)) images_.push_back(std::move(texture));
}

std::shared_ptr<Texture2D> NativeAd::getIconTexture() {
    makeTextures();
    return icon_;
}

std::shared_ptr<Texture2D> NativeAd::getAdChoicesLogoTexture() {
    makeTextures();
    return adChoices_;
}

std::vector<std::shared_ptr<Texture2D>> NativeAd::getImageTextures() {
    makeTextures();
    return images_;
}

void NativeAd::releaseTextures() {
    texturesMade_ = false;
    icon_.reset();
    adChoices_.reset();
    images_.clear();
}

void NativeAd::setOnPaidEvent(PaidHandler handler) {
    std::lock_guard lock(mutex_);
    paid_ = std::move(handler);
}

void NativeAd::raisePaid(const NativeAdPaidValue& value) {
    PaidHandler handler;
    {
        std::lock_guard lock(mutex_);
        // The handler is copied under the lock and called outside it, so it may itself call
        // setOnPaidEvent() without deadlocking on this non-recursive mutex.
        handler = paid_;
    }
    if (handler) handler(value);
}

bool NativeAd::registerIconImageGameObject(GameObject& object) {
    NativeAdBackend* backend = NativeAdBackend::currentOrNull();
    if (!backend || !backend->registerClickArea(id_)) return false;
    // An area already on the object is reused and rebound, so one object never gets a second area
    // here that would also send clicks.
    auto* area = object.getComponent<NativeAdClickArea>();
    if (!area) area = &object.addComponent<NativeAdClickArea>();
    area->bind(id_);
    return true;
}

void NativeAd::destroy() {
    // The backend hears every destroy, a repeated one too, so that it can tell of the fault.
    if (!destroyed_) --g_liveNativeAds;
    destroyed_ = true;
    if (NativeAdBackend* backend = NativeAdBackend::currentOrNull()) backend->destroy(id_);
    // The pictures go with the ad; a view that still shows one keeps its own reference.
    releaseTextures();
}

AdLoader::AdLoader(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

void AdLoader::loadAd() {
    // The listener captures this copy, so changing the loader's handlers or dropping the loader
    // after the call does not affect the load.
    NativeAdLoaderEvents events = this->events;
    NativeAdBackend* backend = NativeAdBackend::currentOrNull();
    if (!backend) {
        // Posted, not called here, so that a missing backend also answers later, as a real load
        // does.
        MainThreadDispatcher::post([events] {
            if (events.onAdFailedToLoad) events.onAdFailedToLoad(kNoBackend);
        });
        return;
    }
    // The ad the load delivered, kept for its later events (paid) on the backend's thread.
    auto delivered = std::make_shared<std::shared_ptr<NativeAd>>();
    // Held by pointer because copies of the listener must share one lock and one ad slot.
    auto mutex = std::make_shared<std::mutex>();
    backend->load(adUnitId_, [events, delivered, mutex](const NativeAdBackendEvent& e) {
        using Type = NativeAdBackendEvent::Type;
        auto call = [](const std::function<void()>& f) {
            if (f) f();
        };
        switch (e.type) {
            case Type::Loaded: {
                auto ad = std::make_shared<NativeAd>(e.ad, e.content);
                {
                    // The ad is stored before the app hears of it, so a paid event that follows at
                    // once finds it.
                    std::lock_guard lock(*mutex);
                    *delivered = ad;
                }
                if (events.onNativeAdLoaded) events.onNativeAdLoaded(std::move(ad));
                return;
            }
            case Type::LoadFailed:
                if (events.onAdFailedToLoad) events.onAdFailedToLoad(e.error);
                return;
            case Type::Paid: {
                std::shared_ptr<NativeAd> ad;
                {
                    std::lock_guard lock(*mutex);
                    ad = *delivered;
                }
                // A paid event with no ad delivered before it is dropped.
                if (ad) ad->raisePaid(e.paid);
                return;
            }
            case Type::Impression:
                return call(events.onAdImpression);
            case Type::Opening:
                return call(events.onAdOpening);
            case Type::Clicked:
                return call(events.onAdClicked);
            case Type::Closed:
                return call(events.onAdClosed);
        }
    });
}

}  // namespace engine::admob
