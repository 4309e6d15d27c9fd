#include "host/sandbox/AdmobPluginStandIn.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "host/sandbox/SandboxThreads.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/ads/AdKinds.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRegistry.h"

namespace host {

using engine::AdKind;
using engine::JavaArgs;
using engine::JavaClassDefinition;
using engine::JavaException;
using engine::JavaInstance;
using engine::JavaSignature;
using engine::JavaStandInObject;
using engine::JavaValue;
using Type = engine::JavaValue::Type;

namespace {

constexpr Type kText = Type::Text;
constexpr Type kInt = Type::Int;
constexpr Type kBool = Type::Bool;
constexpr Type kFloat = Type::Float;
constexpr const char* kFailure = "java.lang.RuntimeException";
constexpr const char* kConstructor = "<init>";
constexpr const char* kShowFailed = "show failed";
constexpr const char* kGone = "the sandbox's AdMob plug-in is gone";
// The precision code of every paid value the plug-in reports: an estimate.
constexpr int kPrecisionEstimated = 1;

// The kinds the plug-in serves, by their `typeAds` code.
constexpr int kBanner = 0, kBannerCollapsible = 1, kBannerRect = 2, kNativeFull = 3, kInterstitial = 4,
              kRewarded = 5, kNativeCollapsible = 6, kAppOpen = 7, kBannerNative = 10,
              kRewardedInterstitial = 11, kRewardedFull = 12, kNativeIconFull = 30;

// One ad slot of the plug-in: a kind's placement.
struct Slot {
    bool loaded = false;   // an ad waits to be shown
    bool showing = false;  // an ad of the slot is on screen, or about to be
    std::string adId;      // the unit the waiting (or showing) ad came from
};

// A strip kind's place on screen: the one ad of the kind up, or wanted up once it loads.
struct Strip {
    std::string placement;
    PresentedAdId up = 0;
    bool wanted = false;
    BannerPosition position = BannerPosition::Bottom;
    bool hideClose = false;
    int refreshSeconds = 0;     // the banner-native's own refresh
    uint64_t presentation = 0;  // counts the strip's presentations and take-downs
};

// How a show of a full-screen kind goes on screen.
struct ShowOptions {
    std::optional<double> closeAfterSeconds;  // a native full-screen ad's own close time
    int64_t delayMillis = 0;                  // a native full-screen ad's own wait before it comes up
};

}  // namespace

struct AdmobPluginShared {
    SandboxConfig config;
    SandboxThreads& threads;
    std::weak_ptr<TestAdPresenter> presenter;
    std::thread::id mainThread = std::this_thread::get_id();
    mutable std::mutex mutex;
    int constructions = 0;  // objects asked for, made or not

    AdmobPluginShared(const SandboxConfig& c, SandboxThreads& t, std::weak_ptr<TestAdPresenter> p)
        : config(c), threads(t), presenter(std::move(p)) {}

    // The plug-in is called from the main thread only; anything else is a fault of the caller.
    void checkThread(std::string_view method) const {
        if (std::this_thread::get_id() != mainThread)
            engine::Log::error(fmt::format("admob plug-in: {} called off the main thread", method));
    }
    // Fails as the sandbox's `plugin_failures` asks, by "Class.method".
    void failIfListed(std::string_view method) const {
        if (config.pluginFails(AdmobPluginStandIn::kClass, method))
            throw JavaException(kFailure, fmt::format("{} failed (sandbox plugin_failures)", method));
    }
};

namespace {

// One plug-in object: its ads, its callback object and its thread.
class PluginObject : public std::enable_shared_from_this<PluginObject> {
  public:
    PluginObject(std::weak_ptr<AdmobPluginShared> shared, std::weak_ptr<JavaInstance> callbacks, int number)
        : shared_(std::move(shared)),
          callbacks_(std::move(callbacks)),
          number_(number),
          network_(AdmobPluginStandIn::networkOf(number)) {}

    // Gives the Java face every method of the class.
    void defineMethods(JavaStandInObject& face);

  private:
    using Body = std::function<JavaValue(PluginObject&, const JavaArgs&)>;

    std::shared_ptr<AdmobPluginShared> shared() const {
        auto s = shared_.lock();
        if (!s) throw JavaException(kFailure, kGone);
        return s;
    }

    // ---- callbacks ----

    // Queues a callback on the object's thread, `delayMillis` from now; callbacks of one object
    // run in the order their times and queueing give, never inside a call. `first` changes the
    // object's state as the callback's news happens (a load's outcome holds from its answer on).
    void callBack(AdmobPluginShared& s, int64_t delayMillis, std::string method, JavaArgs args,
                  std::function<void(PluginObject&)> first = nullptr) {
        std::weak_ptr<PluginObject> self = weak_from_this();
        std::weak_ptr<JavaInstance> target = callbacks_;
        s.threads.worker(AdmobPluginStandIn::workerOf(number_))
            .after(delayMillis, [self, target, method = std::move(method), args = std::move(args),
                                 first = std::move(first)] {
                if (first)
                    if (auto object = self.lock()) first(*object);
                auto callbacks = target.lock();
                if (!callbacks) return;
                try {
                    callbacks->call(method, args);
                } catch (const std::exception& e) {
                    engine::Log::error(
                        fmt::format("admob plug-in: callback {} failed: {}", method, e.what()));
                }
            });
    }
    void showFailed(AdmobPluginShared& s, int64_t delayMillis, int typeAds, const std::string& placement,
                    const std::string& adId) {
        callBack(s, delayMillis, "onShowFail",
                 {JavaValue(typeAds), JavaValue(placement), JavaValue(adId), JavaValue(s.config.admob.adnet),
                  JavaValue(kShowFailed)});
    }
    // The four values most callbacks carry.
    static JavaArgs adArgs(int typeAds, const std::string& placement, const std::string& adId,
                           const std::string& last) {
        return {JavaValue(typeAds), JavaValue(placement), JavaValue(adId), JavaValue(last)};
    }

    // ---- the kinds ----

    Slot& slot(int typeAds, const std::string& placement) { return slots_[{typeAds, placement}]; }

    void load(int typeAds, const JavaArgs& a, bool servesKind) {
        auto s = shared();
        const std::string placement = text(a[0]);
        const std::string adId = text(a[1]);
        const NetworkBehaviour network = s->config.network(network_);
        const std::optional<AdKind> kind = engine::adKindOfTypeAds(typeAds);
        const bool fills = servesKind && kind && s->config.fills(network_, *kind, adId);
        auto outcome = [typeAds, placement, adId, fills](PluginObject& o) {
            {
                std::lock_guard lock(o.mutex_);
                Slot& record = o.slot(typeAds, placement);
                record.loaded = fills;
                if (fills) record.adId = adId;
            }
            if (fills && isStrip(typeAds)) o.stripLoaded(typeAds, placement);
        };
        if (fills)
            callBack(*s, network.delayMillis, "onLoaded",
                     adArgs(typeAds, placement, adId, s->config.admob.adnet), std::move(outcome));
        else
            callBack(*s, network.delayMillis, "onLoadFail",
                     adArgs(typeAds, placement, adId, AdmobPluginStandIn::kNoFill), std::move(outcome));
    }

    // A show of a full-screen kind: true when the plug-in takes it.
    bool show(int typeAds, const std::string& placement, const ShowOptions& options) {
        auto s = shared();
        const NetworkBehaviour network = s->config.network(network_);
        std::string adId;
        {
            std::lock_guard lock(mutex_);
            Slot& record = slot(typeAds, placement);
            if (!record.loaded || record.showing || network.showRefusal) return false;
            if (s->presenter.expired()) return false;
            record.loaded = false;  // the ad is used up by its show
            record.showing = true;
            adId = record.adId;
        }
        if (network.showFailure) {
            endShow(typeAds, placement);
            showFailed(*s, network.delayMillis, typeAds, placement, adId);
            return true;
        }
        present(typeAds, placement, adId, options);
        return true;
    }

    void endShow(int typeAds, const std::string& placement) {
        std::lock_guard lock(mutex_);
        slot(typeAds, placement).showing = false;
    }

    // Puts the ad on screen; its life comes back as callbacks.
    void present(int typeAds, const std::string& placement, const std::string& adId,
                 const ShowOptions& options) {
        auto s = shared_.lock();
        if (!s) return;
        auto presenter = s->presenter.lock();
        if (!presenter) {
            endShow(typeAds, placement);
            showFailed(*s, 0, typeAds, placement, adId);
            return;
        }
        const NetworkBehaviour network = s->config.network(network_);
        TestAdShow ad;
        ad.network = network_;
        ad.kind = *engine::adKindOfTypeAds(typeAds);
        ad.placement = placement;
        ad.unitId = adId;
        // A full-screen ad takes the screen a moment after its show, as on a phone, and a native
        // full-screen ad's own delay adds to that wait; the presenter's wait runs on wall time, so
        // it elapses while the app is paused behind another ad, and a second ad can lie over it.
        ad.comeUpSeconds =
            kFullScreenComeUpSeconds + double(std::max<int64_t>(options.delayMillis, 0)) / 1000;
        ad.closeAfterSeconds = options.closeAfterSeconds.value_or(s->config.closeAfterSeconds);
        ad.rewardSeconds = s->config.rewardSeconds;
        ad.rewardTiming = network.reward;
        std::weak_ptr<PluginObject> self = weak_from_this();
        const PresentedAdId up =
            presenter->show(std::move(ad), [self, typeAds, placement, adId](TestAdPresented what) {
                if (auto object = self.lock()) object->heard(typeAds, placement, adId, what);
            });
        if (!up) {
            endShow(typeAds, placement);
            showFailed(*s, 0, typeAds, placement, adId);
        }
    }

    // What the presenter reports of an ad on screen, passed on as the plug-in's callbacks.
    void heard(int typeAds, const std::string& placement, const std::string& adId, TestAdPresented what) {
        auto s = shared_.lock();
        if (!s) return;
        const AdmobPluginBehaviour& b = s->config.admob;
        switch (what) {
            case TestAdPresented::Shown:
                callBack(*s, 0, "onShowed", adArgs(typeAds, placement, adId, b.adnet));
                callBack(*s, 0, "onImpresstion", adArgs(typeAds, placement, adId, b.adnet));
                callBack(*s, 0, "onPaidEvent",
                         {JavaValue(typeAds), JavaValue(placement), JavaValue(adId), JavaValue(b.adnet),
                          JavaValue(kPrecisionEstimated), JavaValue(b.currency), JavaValue(int64_t(b.paid))});
                if (b.click) callBack(*s, 0, "onClick", adArgs(typeAds, placement, adId, b.adnet));
                return;
            case TestAdPresented::Clicked:
                callBack(*s, 0, "onClick", adArgs(typeAds, placement, adId, b.adnet));
                return;
            case TestAdPresented::Rewarded:
                callBack(*s, 0, "onRewarded", adArgs(typeAds, placement, adId, b.adnet));
                return;
            case TestAdPresented::Closed:
                endShow(typeAds, placement);
                callBack(*s, 0, "onDismissed", adArgs(typeAds, placement, adId, b.adnet));
                return;
        }
    }

    // ---- the banner family: strips drawn in their place, beside the game ----

    static bool isStrip(int typeAds) {
        return typeAds == kBanner || typeAds == kBannerCollapsible || typeAds == kBannerRect ||
               typeAds == kBannerNative || typeAds == kNativeCollapsible;
    }
    static BannerPosition positionOf(int pos) {
        switch (pos) {
            case 0:  // top
            case 3:  // top, laid downwards
                return BannerPosition::Top;
            case 2:
                return BannerPosition::Centre;
            default:
                return BannerPosition::Bottom;
        }
    }

    // A strip kind's show: it goes up at once when its placement's ad loaded, else as soon as it
    // loads. True when the plug-in holds an ad for it.
    bool showStrip(int typeAds, const std::string& placement, BannerPosition position, bool hideClose,
                   int refreshSeconds = 0) {
        auto s = shared();
        Strip& strip = strips_[typeAds];
        std::string adId;
        {
            std::lock_guard lock(mutex_);
            Slot& record = slot(typeAds, placement);
            // The collapsible native is never asked to load: the plug-in keeps one of its own for a
            // placement it is asked to show, as the fill allows.
            if (typeAds == kNativeCollapsible && record.adId.empty() &&
                s->config.fills(AdmobPluginStandIn::kNetwork, engine::AdKind::CollapsibleNative, placement)) {
                record.adId = placement;
                record.loaded = true;
            }
            if (record.loaded || !record.adId.empty()) adId = record.adId;
        }
        auto presenter = s->presenter.lock();
        const bool same = strip.up && strip.placement == placement && strip.position == position &&
                          strip.hideClose == hideClose && presenter && presenter->isUp(strip.up);
        if (same) return true;  // already up where it is asked for
        takeDown(strip);
        strip.placement = placement;
        strip.position = position;
        strip.hideClose = hideClose;
        strip.refreshSeconds = refreshSeconds;
        strip.wanted = adId.empty();
        if (!adId.empty()) presentStrip(typeAds);
        return !adId.empty();
    }

    void hideStrip(int typeAds, bool forget) {
        Strip& strip = strips_[typeAds];
        strip.wanted = false;
        takeDown(strip);
        if (!forget) return;
        std::lock_guard lock(mutex_);
        for (auto& [key, record] : slots_)
            if (key.first == typeAds) record = Slot{};
    }

    // From the load's outcome, on the object's thread: a strip waiting for this ad goes up.
    void stripLoaded(int typeAds, const std::string& placement) {
        std::weak_ptr<PluginObject> self = weak_from_this();
        engine::MainThreadDispatcher::post([self, typeAds, placement] {
            auto object = self.lock();
            if (!object) return;
            Strip& strip = object->strips_[typeAds];
            if (strip.wanted && strip.placement == placement) object->presentStrip(typeAds);
        });
    }

    // Off screen without a close report: the presentation is over for its listener.
    void takeDown(Strip& strip) {
        ++strip.presentation;
        const PresentedAdId up = std::exchange(strip.up, 0);
        auto s = shared_.lock();
        if (!s || !up) return;
        if (auto presenter = s->presenter.lock()) presenter->hide(up);
    }

    // The banner, the collapsible banner and the banner-native share one view per place: the
    // one put up there last takes the others down, so that two never lie over each other.
    static bool sharesTheBannerView(int typeAds) {
        return typeAds == kBanner || typeAds == kBannerCollapsible || typeAds == kBannerNative;
    }

    void presentStrip(int typeAds) {
        auto s = shared_.lock();
        if (!s) return;
        auto presenter = s->presenter.lock();
        if (!presenter) return;
        Strip& strip = strips_[typeAds];
        if (sharesTheBannerView(typeAds))
            for (auto& [other, shown] : strips_)
                if (other != typeAds && sharesTheBannerView(other) && shown.up &&
                    shown.position == strip.position)
                    takeDown(shown);
        std::string adId;
        {
            std::lock_guard lock(mutex_);
            adId = slot(typeAds, strip.placement).adId;
        }
        TestAdShow ad;
        ad.network = AdmobPluginStandIn::kNetwork;
        ad.kind = *engine::adKindOfTypeAds(typeAds);
        ad.placement = strip.placement;
        ad.unitId = adId;
        ad.position = strip.position;
        ad.hideClose = strip.hideClose;
        strip.wanted = false;
        const uint64_t presentation = ++strip.presentation;
        std::weak_ptr<PluginObject> self = weak_from_this();
        strip.up = presenter->show(std::move(ad), [self, typeAds, placement = strip.placement, adId,
                                                   presentation](TestAdPresented what) {
            if (auto object = self.lock()) object->heardStrip(typeAds, placement, adId, presentation, what);
        });
        if (typeAds == kBannerNative && strip.refreshSeconds > 0) refreshLater(*s, typeAds, presentation);
    }

    // The banner-native puts a fresh ad up every `trefresh` seconds while it stays on screen.
    void refreshLater(AdmobPluginShared& s, int typeAds, uint64_t presentation) {
        std::weak_ptr<PluginObject> self = weak_from_this();
        s.threads.worker(AdmobPluginStandIn::workerOf(number_))
            .after(int64_t(strips_[typeAds].refreshSeconds) * 1000, [self, typeAds, presentation] {
                engine::MainThreadDispatcher::post([self, typeAds, presentation] {
                    auto object = self.lock();
                    if (!object) return;
                    Strip& strip = object->strips_[typeAds];
                    if (strip.presentation != presentation || !strip.up) return;  // hidden or replaced
                    object->takeDown(strip);
                    object->presentStrip(typeAds);
                });
            });
    }

    // What the presenter reports of a strip, passed on as the plug-in's callbacks: the strip
    // kinds report no show of their own (the collapsible banner's "shown" is its expansion), but
    // the collapsible native, which also reports its close by its ×.
    void heardStrip(int typeAds, const std::string& placement, const std::string& adId, uint64_t presentation,
                    TestAdPresented what) {
        auto s = shared_.lock();
        if (!s) return;
        const AdmobPluginBehaviour& b = s->config.admob;
        switch (what) {
            case TestAdPresented::Shown:
                if (typeAds == kNativeCollapsible)
                    callBack(*s, 0, "onShowed", adArgs(typeAds, placement, adId, b.adnet));
                callBack(*s, 0, "onImpresstion", adArgs(typeAds, placement, adId, b.adnet));
                callBack(*s, 0, "onPaidEvent",
                         {JavaValue(typeAds), JavaValue(placement), JavaValue(adId), JavaValue(b.adnet),
                          JavaValue(kPrecisionEstimated), JavaValue(b.currency), JavaValue(int64_t(b.paid))});
                return;
            case TestAdPresented::Clicked:
                callBack(*s, 0, "onClick", adArgs(typeAds, placement, adId, b.adnet));
                return;
            case TestAdPresented::Rewarded:
                return;
            case TestAdPresented::Closed: {
                Strip& strip = strips_[typeAds];
                if (strip.presentation != presentation) return;  // taken down by the app
                strip.up = 0;
                if (typeAds == kNativeCollapsible)
                    callBack(*s, 0, "onDismissed", adArgs(typeAds, placement, adId, b.adnet));
                return;
            }
        }
    }
    // ---- end of the banner family ----

    void clear(int typeAds, const JavaArgs& a) {
        std::lock_guard lock(mutex_);
        auto it = slots_.find({typeAds, text(a[0])});
        if (it != slots_.end()) it->second.loaded = false;
    }

    static std::string text(const JavaValue& v) { return v.isNull() ? std::string() : v.text(); }

    // A method of the class: failing as the sandbox asks, and logging a call that is not made
    // from the main thread.
    void define(JavaStandInObject& face, std::string name, JavaSignature params, Body body) {
        std::weak_ptr<PluginObject> self = weak_from_this();
        face.define(name, std::move(params), [self, name, body = std::move(body)](const JavaArgs& a) {
            auto object = self.lock();
            if (!object) throw JavaException(kFailure, kGone);
            auto s = object->shared();
            s->checkThread(name);
            s->failIfListed(name);
            return body(*object, a);
        });
    }

    std::weak_ptr<AdmobPluginShared> shared_;
    std::weak_ptr<JavaInstance> callbacks_;
    const int number_;
    const std::string network_;  // as the sandbox configuration knows this object
    std::mutex mutex_;
    std::map<std::pair<int, std::string>, Slot> slots_;
    // The strip kinds on screen, by `typeAds`; main thread only.
    std::map<int, Strip> strips_;
};

// The object as the Java side holds it: its methods reach the object, which lives as long.
class PluginFace final : public JavaStandInObject {
  public:
    PluginFace() : JavaStandInObject(AdmobPluginStandIn::kClass) {}
    std::shared_ptr<PluginObject> object;
};

void PluginObject::defineMethods(JavaStandInObject& f) {
    auto none = [](auto change) {
        return [change](PluginObject& o, const JavaArgs& a) {
            change(o, a);
            return JavaValue();
        };
    };
    auto fullLoad = [&](std::string name, int typeAds) {
        define(f, std::move(name), {kText, kText},
               none([typeAds](PluginObject& o, const JavaArgs& a) { o.load(typeAds, a, true); }));
    };
    // Shows of the kinds sent with a placement and a delay in ms (0 from the adapter).
    auto delayedShow = [&](std::string name, int typeAds) {
        define(f, std::move(name), {kText, kInt}, [typeAds](PluginObject& o, const JavaArgs& a) {
            return JavaValue(o.show(typeAds, text(a[0]), {.delayMillis = a[1].intValue()}));
        });
    };
    // Native full-screen shows: placement, close shown at once (isNham), else the seconds until
    // the close shows, and a delay in ms. Either way the ad gets its close, so that nobody is left
    // with an ad that only a tap on its body would end.
    auto nativeShow = [&](std::string name, int typeAds) {
        define(f, std::move(name), {kText, kBool, kInt, kInt}, [typeAds](PluginObject& o, const JavaArgs& a) {
            const bool closeAtOnce = a[1].boolValue();
            const double closeAfter = closeAtOnce ? 0 : std::max(0, a[2].intValue());
            return JavaValue(o.show(typeAds, text(a[0]),
                                    {.closeAfterSeconds = closeAfter, .delayMillis = a[3].intValue()}));
        });
    };

    // Set-up and tuning: taken (their call records show them) and not needed by the test ads.
    auto accepted = [&](std::string name, JavaSignature params) {
        define(f, std::move(name), std::move(params), none([](PluginObject&, const JavaArgs&) {}));
    };
    accepted("Initialize", {});
    accepted("targetingAdContent", {kBool, kBool, kInt});
    accepted("setLog", {kBool});
    accepted("setTestDevices", {kText});
    fullLoad("loadOpenAd", kAppOpen);
    define(f, "showOpenAd", {kText},
           [](PluginObject& o, const JavaArgs& a) { return JavaValue(o.show(kAppOpen, text(a[0]), {})); });
    // ---- the banner family ----
    auto stripLoad = [&](std::string name, int typeAds, JavaSignature params) {
        define(f, std::move(name), std::move(params),
               none([typeAds](PluginObject& o, const JavaArgs& a) { o.load(typeAds, a, true); }));
    };
    auto stripHide = [&](std::string name, int typeAds, bool forget) {
        define(f, std::move(name), {},
               none([typeAds, forget](PluginObject& o, const JavaArgs&) { o.hideStrip(typeAds, forget); }));
    };
    // placement, pos, width, maxH, orien, iPad, dxCenter
    auto bannerShow = [&](std::string name, int typeAds) {
        define(f, std::move(name), {kText, kInt, kInt, kInt, kInt, kBool, kFloat},
               [typeAds](PluginObject& o, const JavaArgs& a) {
                   return JavaValue(o.showStrip(typeAds, text(a[0]), positionOf(a[1].intValue()), false));
               });
    };
    bannerShow("showBanner", kBanner);
    stripLoad("loadBanner", kBanner, {kText, kText, kBool});
    stripHide("hideBanner", kBanner, false);
    stripHide("destroyBanner", kBanner, false);
    bannerShow("showBannerCl", kBannerCollapsible);
    stripLoad("loadBannerCl", kBannerCollapsible, {kText, kText, kBool});
    stripHide("hideBannerCl", kBannerCollapsible, false);
    stripHide("destroyBannerCl", kBannerCollapsible, true);
    // placement, pos, width, maxH, dxCenter, dyVertical
    define(f, "showBannerRect", {kText, kInt, kFloat, kInt, kFloat, kFloat},
           [](PluginObject& o, const JavaArgs& a) {
               return JavaValue(o.showStrip(kBannerRect, text(a[0]), positionOf(a[1].intValue()), false));
           });
    stripLoad("loadBannerRect", kBannerRect, {kText, kText});
    stripHide("hideBannerRect", kBannerRect, false);
    stripHide("destroyBannerRect", kBannerRect, false);
    // placement, pos, width, maxH, orien, iPad, dxCenter, dyVertical, trefresh
    define(f, "showBnNt", {kText, kInt, kInt, kInt, kInt, kBool, kFloat, kFloat, kInt},
           [](PluginObject& o, const JavaArgs& a) {
               return JavaValue(o.showStrip(kBannerNative, text(a[0]), positionOf(a[1].intValue()), false,
                                            a[8].intValue()));
           });
    stripLoad("loadBnNt", kBannerNative, {kText, kText, kBool});
    stripHide("hideBnNt", kBannerNative, false);
    stripHide("destroyBnNt", kBannerNative, false);
    stripLoad("loadNativeCl", kNativeCollapsible, {kText, kText, kInt});
    // placement, pos, width, dxCenter, isHideBtClose, isCloseWhenClick
    define(
        f, "showNativeCl", {kText, kInt, kInt, kFloat, kBool, kBool}, [](PluginObject& o, const JavaArgs& a) {
            return JavaValue(
                o.showStrip(kNativeCollapsible, text(a[0]), positionOf(a[1].intValue()), a[4].boolValue()));
        });
    stripHide("hideNativeCl", kNativeCollapsible, false);
    // ---- end of the banner family ----
    accepted("setCfNtFull", {kInt, kInt, kInt, kInt, kInt, kBool});
    accepted("setCfAreaExcluseFlicAsFull", {kInt, kInt, kText});
    accepted("setCfNtCl", {kInt, kInt, kInt, kInt});
    accepted("setCfAreaExcluseFlicAscl", {kInt, kInt, kText, kInt});
    accepted("setTypeBnnt", {kBool});
    fullLoad("loadNativeFull", kNativeFull);
    nativeShow("showNativeFull", kNativeFull);
    fullLoad("loadNativeIcFull", kNativeIconFull);
    nativeShow("showNativeIcFull", kNativeIconFull);
    define(f, "clearCurrFull", {kText},
           none([](PluginObject& o, const JavaArgs& a) { o.clear(kInterstitial, a); }));
    fullLoad("loadFull", kInterstitial);
    delayedShow("showFull", kInterstitial);
    fullLoad("loadFullRwInter", kRewardedInterstitial);
    delayedShow("showFullRwInter", kRewardedInterstitial);
    fullLoad("loadFullRwRw", kRewardedFull);
    delayedShow("showFullRwRw", kRewardedFull);
    define(f, "clearCurrGift", {kText},
           none([](PluginObject& o, const JavaArgs& a) { o.clear(kRewarded, a); }));
    fullLoad("loadGift", kRewarded);
    define(f, "showGift", {kText},
           [](PluginObject& o, const JavaArgs& a) { return JavaValue(o.show(kRewarded, text(a[0]), {})); });
}

}  // namespace

// ---- the second object: the low-floor interstitials ----
std::string AdmobPluginStandIn::networkOf(int objectNumber) {
    return objectNumber == kLowFloorObject ? kLowFloorNetwork : kNetwork;
}
// ---- end of the second object ----

std::string AdmobPluginStandIn::workerOf(int objectNumber) {
    return "plugin-admob-" + std::to_string(objectNumber);
}

AdmobPluginStandIn::AdmobPluginStandIn(const SandboxConfig& config, SandboxThreads& threads,
                                       std::weak_ptr<TestAdPresenter> presenter)
    : shared_(std::make_shared<AdmobPluginShared>(config, threads, std::move(presenter))) {
    std::weak_ptr<AdmobPluginShared> weak = shared_;
    engine::JavaRegistry::define(JavaClassDefinition(kClass).constructor(
        {Type::Object, Type::Object}, [weak](const JavaArgs& a) -> std::shared_ptr<JavaInstance> {
            auto s = weak.lock();
            if (!s) throw JavaException(kFailure, kGone);
            int attempt = 0;
            {
                std::lock_guard lock(s->mutex);
                attempt = ++s->constructions;
            }
            s->checkThread(kConstructor);
            s->failIfListed(kConstructor);
            if (s->config.admob.createFails(attempt))
                throw JavaException(kFailure,
                                    fmt::format("{} could not be made (sandbox create_fail)", kClass));
            auto face = std::make_shared<PluginFace>();
            face->object = std::make_shared<PluginObject>(weak, a[1].object(), face->number());
            face->object->defineMethods(*face);
            return face;
        }));
}

AdmobPluginStandIn::~AdmobPluginStandIn() {
    if (engine::JavaRegistry::has(kClass)) engine::JavaRegistry::define(JavaClassDefinition(kClass));
}

int AdmobPluginStandIn::constructions() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->constructions;
}

}  // namespace host
