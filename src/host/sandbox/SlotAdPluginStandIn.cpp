/*
 * Registers two Java classes whose objects act as ad plug-ins with one interstitial, one rewarded
 * ad and one banner each. A method call on the main thread takes its outcome from the sandbox
 * configuration, and the answer is queued on a worker belonging to that object. The worker first
 * updates the object's state and then calls the app's callback object. Ads on screen are drawn by
 * the presenter, whose events come back and leave as further callbacks through the same worker.
 * The registered objects refer to the plug-in's shared data weakly, so they outlive it without
 * using it.
 */
#include "host/sandbox/SlotAdPluginStandIn.h"

#include <fmt/format.h>

#include <functional>
#include <mutex>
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

constexpr const char* kFailure = "java.lang.RuntimeException";
constexpr const char* kConstructor = "<init>";
constexpr const char* kGone = "the sandbox's slot plug-in is gone";
constexpr const char* kCurrency = "USD";
constexpr int kPrecisionEstimated = 1;
// What one impression pays, in micros of `kCurrency` (reported, never counted: these networks
// report no revenue).
constexpr int64_t kPaidMicros = 1'200;
// AD_BANNER_POS codes as the adapter sends them.
constexpr int kPosTop = 0, kPosCenter = 2;

// The plug-in's two classes: which network of the sandbox's members each one is.
struct ClassRow {
    const char* className;
    const char* network;
};
constexpr ClassRow kClasses[] = {
    {SlotAdPluginStandIn::kMyTargetClass, "mytarget"},
    {SlotAdPluginStandIn::kYandexClass, "yandex"},
};

// The full-screen kinds: their ad kind and the prefix of their callbacks.
struct FullKind {
    AdKind kind;
    const char* prefix;  // "onFull", "onGift"
};
constexpr FullKind kFull{AdKind::Interstitial, "onFull"};
constexpr FullKind kGift{AdKind::Rewarded, "onGift"};

// State of one full-screen kind, guarded by the object's mutex. loaded and showing can both be
// true, because a load may finish while the previous ad is still on screen; show() then refuses
// until that ad closes.
struct Slot {
    bool loading = false;
    bool loaded = false;   // an ad waits to be shown
    bool showing = false;  // its ad is on screen
    std::string adId;
};

struct Banner {
    uint64_t request = 0;  // the latest `showBanner`; older answers show nothing
    bool hidden = false;   // hidden since the latest `showBanner`
    // 1 is neither the top nor the centre code, so positionOf turns it into the bottom.
    int pos = 1;
    std::string adId;
    // 0 while no banner is on screen.
    PresentedAdId up = 0;
};

// Code 0 gives the top and 2 the centre; 1 and any unknown code fall through to the bottom.
BannerPosition positionOf(int pos) {
    if (pos == kPosTop) return BannerPosition::Top;
    if (pos == kPosCenter) return BannerPosition::Centre;
    return BannerPosition::Bottom;
}

}  // namespace

// What all objects of both classes have in common. SlotAdPluginStandIn holds the lasting strong
// reference and the objects lock a weak one for each use. The configuration is a copy, but threads
// is a reference and has to outlive this.
struct SlotPluginShared {
    SandboxConfig config;
    SandboxThreads& threads;
    std::weak_ptr<TestAdPresenter> presenter;
    std::thread::id mainThread = std::this_thread::get_id();

    SlotPluginShared(const SandboxConfig& c, SandboxThreads& t, std::weak_ptr<TestAdPresenter> p)
        : config(c), threads(t), presenter(std::move(p)) {}
};

namespace {

// The working part behind one Java object. It has to be owned by a shared_ptr before any method is
// defined or called, since its closures take weak_from_this(). mutex_ guards both slots and the
// banner, which the main thread and the worker both touch.
class SlotObject : public std::enable_shared_from_this<SlotObject> {
  public:
    SlotObject(std::weak_ptr<SlotPluginShared> shared, std::weak_ptr<JavaInstance> callbacks, ClassRow row,
               int number)
        : shared_(std::move(shared)), callbacks_(std::move(callbacks)), row_(row), number_(number) {}

    void defineMethods(JavaStandInObject& face);

  private:
    using Body = std::function<JavaValue(SlotObject&, const JavaArgs&)>;

    // For calls from the app, which get a Java exception once the plug-in is gone. Presenter
    // events lock shared_ themselves and are dropped quietly instead.
    std::shared_ptr<SlotPluginShared> shared() const {
        auto s = shared_.lock();
        if (!s) throw JavaException(kFailure, kGone);
        return s;
    }
    NetworkBehaviour behaviour(const SlotPluginShared& s) const { return s.config.network(row_.network); }

    // Queues a callback on the object's thread, `delayMillis` from now. `first` changes the
    // object's state as the callback's news happens, on that thread, just before it is sent.
    void callBack(SlotPluginShared& s, int64_t delayMillis, std::string method, JavaArgs args = {},
                  std::function<void(SlotObject&)> first = nullptr) {
        // Weak references, so that a queued delivery keeps neither the object nor the app's
        // callbacks alive.
        std::weak_ptr<SlotObject> self = weak_from_this();
        std::weak_ptr<JavaInstance> target = callbacks_;
        s.threads.worker(SlotAdPluginStandIn::workerOf(row_.network, number_))
            .after(delayMillis, [self, target, method = std::move(method), args = std::move(args),
                                 first = std::move(first), network = row_.network] {
                // The state changes even when the callback object is gone. It changes before the
                // call so that the app finds it up to date inside the callback, for example when
                // it shows an ad straight from onFullLoaded.
                if (first)
                    if (auto object = self.lock()) first(*object);
                auto callbacks = target.lock();
                if (!callbacks) return;
                // Caught here rather than in the worker so that the log names the network and the
                // callback.
                try {
                    callbacks->call(method, args);
                } catch (const std::exception& e) {
                    engine::Log::error(
                        fmt::format("{} plug-in: callback {} failed: {}", network, method, e.what()));
                }
            });
    }
    // Reports 1200 micros, which is 0.0012 USD, under the prefix's own name, such as
    // onGiftPaidEvent.
    void paid(SlotPluginShared& s, const char* prefix) {
        callBack(s, 0, std::string(prefix) + "PaidEvent",
                 {JavaValue(kPrecisionEstimated), JavaValue(kCurrency), JavaValue(kPaidMicros)});
    }

    // Returns a reference into guarded state, so the caller must hold mutex_ for as long as it
    // uses the result.
    Slot& slot(const FullKind& k) { return k.kind == AdKind::Interstitial ? full_ : gift_; }

    // ---- interstitial and rewarded ----

    void load(const FullKind& k, const std::string& adId) {
        auto s = shared();
        // The outcome is settled at the time of the request; only its news waits for the delay.
        const bool fills = s->config.fills(row_.network, k.kind, adId);
        {
            std::lock_guard lock(mutex_);
            Slot& record = slot(k);
            record.loading = true;
            // A new load gives up an ad that was already waiting, so show() refuses until the
            // answer arrives.
            record.loaded = false;
        }
        // The pointer outlives this call inside the closure. That holds because callers pass the
        // namespace constants kFull and kGift; a temporary FullKind would dangle.
        const FullKind* kind = &k;
        auto outcome = [kind, fills, adId](SlotObject& o) {
            std::lock_guard lock(o.mutex_);
            Slot& record = o.slot(*kind);
            record.loading = false;
            record.loaded = fills;
            record.adId = adId;
        };
        if (fills)
            callBack(*s, behaviour(*s).delayMillis, std::string(k.prefix) + "Loaded", {}, std::move(outcome));
        else
            callBack(*s, behaviour(*s).delayMillis, std::string(k.prefix) + "LoadFail",
                     {JavaValue(SlotAdPluginStandIn::kNoFill)}, std::move(outcome));
    }

    // False means refused: nothing changed and no callback follows. True means only that the show
    // was taken on; whether it worked is told by callbacks, including FailedToShow.
    bool show(const FullKind& k) {
        auto s = shared();
        const NetworkBehaviour network = behaviour(*s);
        auto presenter = s->presenter.lock();
        std::string adId;
        {
            std::lock_guard lock(mutex_);
            Slot& record = slot(k);
            // Checked and claimed under one lock, so a load answer on the worker cannot change the
            // slot between the test and the update.
            if (!record.loaded || record.showing || network.showRefusal || !presenter) return false;
            record.loaded = false;  // the ad is used up by its show
            record.showing = true;
            adId = record.adId;
        }
        // A configured failure still uses up the ad, so the app has to load again. The slot stops
        // showing at once, while the callback comes after the network's delay.
        if (network.showFailure) {
            endShow(k);
            callBack(*s, network.delayMillis, std::string(k.prefix) + "FailedToShow",
                     {JavaValue(SlotAdPluginStandIn::kShowFailed)});
            return true;
        }
        TestAdShow ad;
        ad.network = row_.network;
        ad.kind = k.kind;
        ad.unitId = adId;
        ad.comeUpSeconds = kFullScreenComeUpSeconds;
        ad.closeAfterSeconds = s->config.closeAfterSeconds;
        ad.rewardSeconds = s->config.rewardSeconds;
        ad.rewardTiming = network.reward;
        const FullKind* kind = &k;
        std::weak_ptr<SlotObject> self = weak_from_this();
        // Called without holding mutex_: a Closed event leads to endShow, which takes that mutex,
        // and it is not recursive.
        const PresentedAdId up = presenter->show(std::move(ad), [self, kind](TestAdPresented what) {
            if (auto object = self.lock()) object->heard(*kind, what);
        });
        // An id of 0 means the presenter put nothing up, so no Closed event can be counted on to
        // reset showing.
        if (!up) {
            endShow(k);
            callBack(*s, 0, std::string(k.prefix) + "FailedToShow",
                     {JavaValue(SlotAdPluginStandIn::kShowFailed)});
        }
        return true;
    }

    void endShow(const FullKind& k) {
        std::lock_guard lock(mutex_);
        slot(k).showing = false;
    }

    // Turns presenter events into the app's callbacks. All go to the same worker with no delay,
    // and equal due times keep queueing order, so a shown ad is reported as Showed, Impresstion,
    // then PaidEvent.
    void heard(const FullKind& k, TestAdPresented what) {
        auto s = shared_.lock();
        if (!s) return;
        const std::string prefix = k.prefix;
        switch (what) {
            case TestAdPresented::Shown:
                callBack(*s, 0, prefix + "Showed");
                callBack(*s, 0, prefix + "Impresstion");
                paid(*s, k.prefix);
                return;
            case TestAdPresented::Clicked:
                callBack(*s, 0, prefix + "Click");
                return;
            case TestAdPresented::Rewarded:
                // The one name not built from the prefix; it is the same whichever kind reports
                // it.
                callBack(*s, 0, "onGiftReward");
                return;
            case TestAdPresented::Closed:
                // Ended before Dismissed is queued, so the app can show an ad loaded meanwhile
                // from within that callback.
                endShow(k);
                callBack(*s, 0, prefix + "Dismissed");
                return;
        }
    }

    // Drops only a waiting ad; one already on screen stays there and ends through its Closed
    // event.
    void clear(const FullKind& k) {
        std::lock_guard lock(mutex_);
        slot(k).loaded = false;
    }

    // ---- the banner ----

    void showBanner(const std::string& adId, int pos) {
        auto s = shared();
        const bool fills = s->config.fills(row_.network, AdKind::Banner, adId);
        uint64_t request = 0;
        {
            std::lock_guard lock(mutex_);
            // Makes earlier answers stale. If A gets request 1 and B gets 2 before A's answer is
            // in, onBannerLoaded is still sent for both, but presentBanner turns request 1 away.
            request = ++banner_.request;
            banner_.hidden = false;
            banner_.pos = pos;
        }
        // Nothing is hidden here, so a banner already on screen stays up when the new request
        // finds no ad.
        if (!fills) {
            callBack(*s, behaviour(*s).delayMillis, "onBannerLoadFail",
                     {JavaValue(SlotAdPluginStandIn::kNoFill)});
            return;
        }
        std::weak_ptr<SlotObject> self = weak_from_this();
        // Loaded, then on screen in its place unless hidden or asked again meanwhile.
        callBack(*s, behaviour(*s).delayMillis, "onBannerLoaded", {}, [self, request, adId](SlotObject&) {
            // This runs on the worker's thread, while presenting belongs to the main thread, so
            // the step is posted there.
            engine::MainThreadDispatcher::post([self, request, adId] {
                if (auto object = self.lock()) object->presentBanner(request, adId, true);
            });
        });
    }

    // Main thread.
    void presentBanner(uint64_t request, const std::string& adId, bool announce) {
        auto s = shared_.lock();
        if (!s) return;
        auto presenter = s->presenter.lock();
        if (!presenter) return;
        PresentedAdId old = 0;
        int pos = 1;
        {
            std::lock_guard lock(mutex_);
            // Checked again here because a hideBanner or a newer showBanner may have come between
            // the answer and this posted step.
            if (request != banner_.request || banner_.hidden) return;
            // Taken out under the lock and hidden after it, so the presenter is never called with
            // mutex_ held and no other path hides the same banner again.
            old = std::exchange(banner_.up, 0);
            banner_.adId = adId;
            pos = banner_.pos;
        }
        if (old) presenter->hide(old);
        TestAdShow ad;
        ad.network = row_.network;
        ad.kind = AdKind::Banner;
        ad.unitId = adId;
        ad.position = positionOf(pos);
        std::weak_ptr<SlotObject> self = weak_from_this();
        // With announce false, as when the banner only moves, the impression and its payment are
        // not reported a second time. Clicks are reported either way.
        const PresentedAdId up = presenter->show(std::move(ad), [self, announce](TestAdPresented what) {
            auto object = self.lock();
            auto shared = object ? object->shared_.lock() : nullptr;
            if (!shared) return;
            if (what == TestAdPresented::Shown && announce) {
                object->callBack(*shared, 0, "onBannerImpression");
                object->paid(*shared, "onBanner");
            } else if (what == TestAdPresented::Clicked) {
                object->callBack(*shared, 0, "onBannerClick");
            }
        });
        std::lock_guard lock(mutex_);
        banner_.up = up;
    }

    void hideBanner() {
        PresentedAdId up = 0;
        {
            std::lock_guard lock(mutex_);
            // Set even when nothing is on screen, since it also stops a banner whose answer is
            // still on its way. The next showBanner clears it.
            banner_.hidden = true;
            up = std::exchange(banner_.up, 0);
        }
        if (auto s = shared_.lock(); s && up)
            if (auto presenter = s->presenter.lock()) presenter->hide(up);
    }

    // Moves the banner: one on screen comes back at its new place, without a new impression.
    void setBannerPos(int pos) {
        uint64_t request = 0;
        std::string adId;
        {
            std::lock_guard lock(mutex_);
            banner_.pos = pos;
            // With nothing on screen, the stored position is enough: a banner still loading reads
            // it when it is presented. After showBanner at 0 and setBannerPos(2), it comes up in
            // the centre.
            if (!banner_.up) return;
            // The current request is passed on so that presentBanner accepts it as the latest. The
            // lock ends before that call, which takes it again.
            request = banner_.request;
            adId = banner_.adId;
        }
        presentBanner(request, adId, false);
    }

    // A null Java string becomes an empty one.
    static std::string text(const JavaValue& v) { return v.isNull() ? std::string() : v.text(); }

    // Puts the same checks in front of every method body: the object and the plug-in must still
    // exist, and a configured failure throws before the body can change any state. A call off the
    // main thread is only logged and then carried out.
    void define(JavaStandInObject& face, std::string name, JavaSignature params, Body body) {
        std::weak_ptr<SlotObject> self = weak_from_this();
        face.define(name, std::move(params), [self, name, body = std::move(body)](const JavaArgs& a) {
            auto object = self.lock();
            if (!object) throw JavaException(kFailure, kGone);
            auto s = object->shared();
            if (std::this_thread::get_id() != s->mainThread)
                engine::Log::error(
                    fmt::format("{} plug-in: {} called off the main thread", object->row_.network, name));
            if (s->config.pluginFails(object->row_.className, name))
                throw JavaException(kFailure, fmt::format("{} failed (sandbox plugin_failures)", name));
            return body(*object, a);
        });
    }

    std::weak_ptr<SlotPluginShared> shared_;
    std::weak_ptr<JavaInstance> callbacks_;
    const ClassRow row_;
    // Part of the worker's name, which gives each object a thread of its own.
    const int number_;
    std::mutex mutex_;
    Slot full_, gift_;
    Banner banner_;
};

// The Java object the app holds. Its strong reference keeps the SlotObject alive; closures
// elsewhere hold weak ones, so pending answers find nothing to change once it is released.
class SlotFace final : public JavaStandInObject {
  public:
    explicit SlotFace(const char* className) : JavaStandInObject(className) {}
    std::shared_ptr<SlotObject> object;
};

void SlotObject::defineMethods(JavaStandInObject& f) {
    constexpr Type kText = Type::Text, kInt = Type::Int, kBool = Type::Bool, kFloat = Type::Float;
    // Adapts a body that returns nothing into one that returns an empty JavaValue, as Body
    // requires.
    auto none = [](auto change) {
        return [change](SlotObject& o, const JavaArgs& a) {
            change(o, a);
            return JavaValue();
        };
    };
    // Set-up: taken (their call records show them) and not needed by the test ads.
    auto accepted = [](SlotObject&, const JavaArgs&) { return JavaValue(); };
    define(f, "Initialize", {}, accepted);
    define(f, "addTestDevice", {kText}, accepted);
    define(f, "setTestMode", {kBool}, accepted);
    // Only the position code is used; the other two arguments are accepted and ignored.
    define(f, "setBannerPos", {kInt, kInt, kFloat},
           none([](SlotObject& o, const JavaArgs& a) { o.setBannerPos(a[0].intValue()); }));
    // The ad id and position code are used; the remaining four arguments have no effect on the
    // test banner.
    define(f, "showBanner", {kText, kInt, kInt, kInt, kBool, kFloat},
           none([](SlotObject& o, const JavaArgs& a) { o.showBanner(text(a[0]), a[1].intValue()); }));
    define(f, "hideBanner", {}, none([](SlotObject& o, const JavaArgs&) { o.hideBanner(); }));
    define(f, "clearCurrFull", {}, none([](SlotObject& o, const JavaArgs&) { o.clear(kFull); }));
    define(f, "loadFull", {kText}, none([](SlotObject& o, const JavaArgs& a) { o.load(kFull, text(a[0])); }));
    // Unlike the load methods, the show methods answer at once with whether the show was taken on.
    define(f, "showFull", {}, [](SlotObject& o, const JavaArgs&) { return JavaValue(o.show(kFull)); });
    define(f, "clearCurrGift", {}, none([](SlotObject& o, const JavaArgs&) { o.clear(kGift); }));
    define(f, "loadGift", {kText}, none([](SlotObject& o, const JavaArgs& a) { o.load(kGift, text(a[0])); }));
    define(f, "showGift", {}, [](SlotObject& o, const JavaArgs&) { return JavaValue(o.show(kGift)); });
}

}  // namespace

// The second yandex object gets plugin-yandex-2 if its number is 2. Workers settle in text order,
// so plugin-yandex-10 comes before plugin-yandex-2.
std::string SlotAdPluginStandIn::workerOf(const std::string& network, int objectNumber) {
    return "plugin-" + network + "-" + std::to_string(objectNumber);
}

SlotAdPluginStandIn::SlotAdPluginStandIn(const SandboxConfig& config, SandboxThreads& threads,
                                         std::weak_ptr<TestAdPresenter> presenter)
    : shared_(std::make_shared<SlotPluginShared>(config, threads, std::move(presenter))) {
    std::weak_ptr<SlotPluginShared> weak = shared_;
    for (const ClassRow& row : kClasses) {
        engine::JavaRegistry::define(
            JavaClassDefinition(row.className)
                .constructor({Type::Object, Type::Object},
                             [weak, row](const JavaArgs& a) -> std::shared_ptr<JavaInstance> {
                                 auto s = weak.lock();
                                 if (!s) throw JavaException(kFailure, kGone);
                                 if (s->config.pluginFails(row.className, kConstructor))
                                     throw JavaException(kFailure, fmt::format("{} could not be made "
                                                                               "(sandbox plugin_failures)",
                                                                               row.className));
                                 auto face = std::make_shared<SlotFace>(row.className);
                                 // The second constructor argument is the object that receives the
                                 // callbacks; the first is not used.
                                 face->object =
                                     std::make_shared<SlotObject>(weak, a[1].object(), row, face->number());
                                 // Done after make_shared, not in SlotObject's constructor, where
                                 // weak_from_this() would still be empty.
                                 face->object->defineMethods(*face);
                                 return face;
                             }));
    }
}

// Defines each class that is still registered again, now without a constructor. Objects made
// earlier may live on in the app; once shared_ is destroyed after this body, their methods throw
// kGone.
SlotAdPluginStandIn::~SlotAdPluginStandIn() {
    for (const ClassRow& row : kClasses)
        if (engine::JavaRegistry::has(row.className))
            engine::JavaRegistry::define(JavaClassDefinition(row.className));
}

}  // namespace host
