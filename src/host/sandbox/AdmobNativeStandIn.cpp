/*
 * Answers native ad loads with made-up content read once at construction, and plays back the
 * events of each ad's life. A load records the ad with its listener and queues one answer on the
 * worker thread; registering the ad's click area and tapping it queue further events the same way.
 * Every event goes through one delivery routine, which looks the ad up again when it runs, so an
 * ad destroyed in between hears nothing. The records sit behind a mutex in an object that queued
 * deliveries hold only weakly. An ad must have been delivered before it can be registered.
 */
#include "host/sandbox/AdmobNativeStandIn.h"

#include <utility>

#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Numbers.h"
#include "platform/text/TableReader.h"

namespace host {

using engine::admob::NativeAdBackendEvent;
using engine::admob::NativeAdContent;
using engine::admob::NativeAdId;
using Type = NativeAdBackendEvent::Type;

namespace {

constexpr const char* kFolder = "sandbox/admob/";
constexpr const char* kNoFill = "no fill";
constexpr const char* kAdapterClass = "sandbox.mediation.admob.NativeAdapter";
// The ad-choices mark every test native carries in its corner.
constexpr const char* kAdChoicesPicture = "adchoices.svg";
constexpr const char* kCurrency = "USD";
constexpr int kPrecisionPrecise = 3;

// Without files, a codec or a name the result is empty with no log line; a named file that cannot
// be read is also warned about. Callers treat a picture as optional.
std::optional<engine::DecodedImage> picture(const engine::Files* files, const std::string& name) {
    const engine::ImageCodec* codec = engine::ImageCodec::currentOrNull();
    if (!files || !codec || name.empty()) return std::nullopt;
    std::optional<std::string> bytes = files->readResource(kFolder + name);
    if (!bytes) {
        engine::Log::warning("sandbox admob native: no picture " + std::string(kFolder) + name);
        return std::nullopt;
    }
    return codec->decode(*bytes);
}

// The advertisers of the resource, each made a test native's content.
std::vector<std::shared_ptr<const NativeAdContent>> readAdvertisers() {
    std::vector<std::shared_ptr<const NativeAdContent>> contents;
    engine::Engine* engine = engine::Engine::currentOrNull();
    const engine::Files* files = engine ? engine->service<engine::Files>() : nullptr;
    std::optional<std::string> text =
        files ? files->readResource(AdmobNativeStandIn::kAdvertisers) : std::nullopt;
    if (!text) return contents;
    // Decoded once, ahead of the loop, and given to each advertiser's content.
    const std::optional<engine::DecodedImage> adChoices = picture(files, kAdChoicesPicture);
    const std::string file = std::string(AdmobNativeStandIn::kAdvertisers) + ".json";
    engine::TableErrors errors;
    if (std::optional<engine::Json> doc = engine::readTableText(*text, file, errors)) {
        engine::TableReader table(*doc, file, errors);
        // Entries are numbered from zero in error messages, so the first is
        // "sandbox/admob/advertisers.json: advertiser 0".
        for (size_t i = 0; const engine::Json& entry : table.list("advertisers")) {
            engine::TableReader r = table.entry(entry, file + ": advertiser " + std::to_string(i++));
            auto content = std::make_shared<NativeAdContent>();
            content->headline = AdmobNativeStandIn::kHeadline;
            content->advertiser = r.text("name", "");
            content->body = r.text("body", "");
            content->store = r.text("store", "");
            content->price = r.text("price", "");
            content->callToAction = AdmobNativeStandIn::kCallToAction;
            content->starRating = AdmobNativeStandIn::kStarRating;
            content->mediationAdapterClassName = kAdapterClass;
            content->icon = picture(files, r.text("icon", ""));
            content->adChoicesLogo = adChoices;
            if (auto main = picture(files, r.text("picture", "")))
                content->images.push_back(std::move(*main));
            contents.push_back(std::move(content));
        }
    }
    // Errors are logged but do not discard the contents already built.
    for (const std::string& error : errors) engine::Log::error(error);
    return contents;
}

}  // namespace

// State shared by the caller's thread and the worker; the mutex guards all of it.
struct AdmobNativeStandIn::Ads {
    struct Ad {
        Listener listener;
        bool delivered = false;
        bool destroyed = false;
        bool registered = false;
    };
    mutable std::mutex mutex;
    std::map<NativeAdId, Ad> ads;
    NativeAdId nextId = 1;
    // Advances on every load, filled or not, so a load without fill still uses up a turn.
    size_t nextContent = 0;
};

AdmobNativeStandIn::AdmobNativeStandIn(SandboxConfig config, SandboxThreads& threads)
    : config_(std::move(config)),
      threads_(threads),
      contents_(readAdvertisers()),
      ads_(std::make_shared<Ads>()) {}

AdmobNativeStandIn::~AdmobNativeStandIn() {
    // Deliveries still queued find nothing to report to.
    std::lock_guard lock(ads_->mutex);
    // A delivery that has already locked its weak pointer keeps this state alive past the
    // destructor, so the map is emptied too.
    ads_->ads.clear();
}

// Queues an event for the ad, overwriting the event's own id. It takes the mutex only when the
// task runs.
void AdmobNativeStandIn::deliver(NativeAdId ad, int64_t afterMillis, NativeAdBackendEvent event) {
    std::weak_ptr<Ads> weak = ads_;
    event.ad = ad;
    threads_.worker(kThread).after(afterMillis, [weak, event = std::move(event)] {
        auto ads = weak.lock();
        if (!ads) return;
        Listener listener;
        {
            std::lock_guard lock(ads->mutex);
            auto it = ads->ads.find(event.ad);
            if (it == ads->ads.end() || it->second.destroyed) return;
            // Set before the listener is called, so that the listener can register the ad straight
            // away.
            if (event.type == Type::Loaded) it->second.delivered = true;
            listener = it->second.listener;
            // A failed load has no ad: nothing more comes of it.
            if (event.type == Type::LoadFailed) ads->ads.erase(it);
        }
        // Called on a copy and outside the lock: a listener that loads, registers or destroys an
        // ad takes the same mutex, which is not recursive.
        if (listener) listener(event);
    });
}

NativeAdId AdmobNativeStandIn::load(std::string_view adUnitId, Listener listener) {
    engine::ServiceReports::sdk("admob_native", "load", {{"unit", std::string(adUnitId)}});
    NativeAdId id = 0;
    size_t content = 0;
    {
        std::lock_guard lock(ads_->mutex);
        id = ads_->nextId++;
        content = ads_->nextContent++;
        // The record must exist before the answer is queued, or a short delay could let the
        // delivery find no ad and drop it.
        ads_->ads[id] = Ads::Ad{std::move(listener)};
    }
    NativeAdBackendEvent answer;
    if (contents_.empty() || !config_.fills(kNetwork, engine::AdKind::Native, adUnitId)) {
        answer.type = Type::LoadFailed;
        answer.error = kNoFill;
    } else {
        answer.type = Type::Loaded;
        // Contents are dealt in turn: with three advertisers, loads 0, 1, 2 and 3 get contents 0,
        // 1, 2 and 0.
        answer.content = contents_[content % contents_.size()];
    }
    deliver(id, config_.network(kNetwork).delayMillis, std::move(answer));
    return id;
}

bool AdmobNativeStandIn::registerClickArea(NativeAdId ad) {
    bool first = false;
    {
        std::lock_guard lock(ads_->mutex);
        auto it = ads_->ads.find(ad);
        if (it == ads_->ads.end() || it->second.destroyed || !it->second.delivered) {
            engine::Log::error("sandbox admob native: ad " + std::to_string(ad) +
                               " is destroyed or was never delivered; it cannot be registered");
            return false;
        }
        // Only the first registration earns the impression and the paid event; later ones still
        // return true.
        first = !it->second.registered;
        it->second.registered = true;
    }
    if (first) {
        NativeAdBackendEvent impression;
        impression.type = Type::Impression;
        deliver(ad, 0, impression);
        NativeAdBackendEvent paid;
        paid.type = Type::Paid;
        paid.paid = {config_.admob.nativePaid, kCurrency, kPrecisionPrecise};
        deliver(ad, 0, std::move(paid));
    }
    return true;
}

// Checks nothing here: a click for an unknown or destroyed ad is dropped at delivery.
void AdmobNativeStandIn::click(NativeAdId ad) {
    NativeAdBackendEvent clicked;
    clicked.type = Type::Clicked;
    deliver(ad, 0, std::move(clicked));
}

// Destroying an ad before its answer arrives cancels that answer.
void AdmobNativeStandIn::destroy(NativeAdId ad) {
    engine::ServiceReports::sdk("admob_native", "destroy", {{"ad", std::to_string(ad)}});
    std::lock_guard lock(ads_->mutex);
    auto it = ads_->ads.find(ad);
    if (it == ads_->ads.end() || it->second.destroyed) {
        engine::Log::error("sandbox admob native: ad " + std::to_string(ad) + " is destroyed already");
        return;
    }
    // Kept as destroyed (without its listener) so that a second destroy or a registration is told.
    it->second.destroyed = true;
    // Also lets go of whatever the listener captured, since the record itself stays in the map.
    it->second.listener = nullptr;
}

size_t AdmobNativeStandIn::liveAds() const {
    std::lock_guard lock(ads_->mutex);
    size_t live = 0;
    for (const auto& [id, ad] : ads_->ads)
        if (ad.delivered && !ad.destroyed) ++live;
    return live;
}

}  // namespace host
