/*
 * Answers the app's Java calls from the sandbox configuration and plays the plug-in's part in
 * talking back. The constructor registers three classes whose bodies work on one State, after a
 * check that can throw a configured failure instead. What a phone would tell later is queued on a
 * single worker, which the messages, the country callbacks and the app-open ad's reports share.
 * App-open calls go two ways: into a plain record of what was last told, and into the
 * PluginAppOpenAd that loads and shows. The destructor puts empty definitions in place, because
 * the bodies keep a bare pointer to State.
 */
#include "host/sandbox/PluginUtilStandIn.h"

#include <fmt/format.h>

#include <mutex>

#include "host/desktop/LinkOpener.h"
#include "host/sandbox/PluginAppOpenAd.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaMessage.h"
#include "platform/java/JavaRegistry.h"
#include "platform/time/Clocks.h"

namespace host {

using engine::JavaArgs;
using engine::JavaClassDefinition;
using engine::JavaException;
using engine::JavaInstance;
using engine::JavaStandInObject;
using engine::JavaValue;
using Type = engine::JavaValue::Type;

namespace {
// The activity is argument 0 wherever a signature starts with it, and no body reads it. The useful
// arguments of those methods therefore start at a[1], while showAppOpenAd, setAllowShowOpen and
// cfCheckAdErr have no activity and read a[0].
constexpr Type kActivity = Type::Object;
constexpr const char* kFailure = "java.lang.RuntimeException";
// What the consent form says as it comes up.
constexpr const char* kConsentFormText = "sandbox consent form";
}  // namespace

// The threads, the opener and the clock are borrowed, not owned. The mutex guards appOpen and
// notifications; the configuration is not changed after construction and is read without it, and
// openAd does its own locking.
struct PluginUtilStandIn::State {
    SandboxConfig config;
    std::string packageName;
    SandboxThreads& threads;
    LinkOpener& links;
    const engine::WallClock& clock;
    mutable std::mutex mutex;
    AppOpenAd appOpen;
    int notifications = 0;
    std::weak_ptr<TestAdPresenter> presenter;
    PluginAppOpenAd openAd;

    State(const SandboxConfig& c, std::string package, SandboxThreads& t, LinkOpener& l,
          const engine::WallClock& wall, const std::weak_ptr<TestAdPresenter>& adPresenter)
        : config(c),
          packageName(std::move(package)),
          threads(t),
          links(l),
          clock(wall),
          presenter(adPresenter),
          openAd(c, adPresenter, [&t](std::function<void()> delivery, int64_t delay) {
              // The ad's messages join the same worker as later() uses, so they queue with the
              // plug-in's other messages. The threads are captured directly, since State is still
              // being built here.
              t.worker(kWorker).after(delay, std::move(delivery));
          }) {}

    // A method as the plug-in has it, failing when the sandbox says so.
    // Fails as the sandbox asks: "Class.method" entries, and bare method names.
    void failIfListed(const char* className, std::string_view method) const {
        // This runs before the body, so a listed failure leaves the records as they were: a
        // failing showAppOpenAd, for example, does not raise showRequests.
        if (config.pluginFails(className, method, true))
            throw JavaException(kFailure, fmt::format("{} failed (sandbox plugin_failures)", method));
    }
    template <class Body>
    auto guard(const char* className, std::string name, Body body) {
        // The check sits inside the returned function, so it is made at each call and not once at
        // registration. The class name is kept as a pointer, so pass a constant that lives as long
        // as the program.
        return [this, className, name = std::move(name),
                body = std::move(body)](const JavaArgs& args) -> JavaValue {
            failIfListed(className, name);
            return body(args);
        };
    }
    void later(std::function<void()> delivery, int64_t delay) {
        threads.worker(kWorker).after(delay, std::move(delivery));
    }
    void sendAdsIdentify() {
        if (!config.adsId) return;  // a device that never answers
        // The id is copied into the delivery, which then needs nothing from State when it runs.
        std::string id = *config.adsId;
        later([id] { engine::JavaMessage::send(kMessageTarget, "HandleGetAdsIdentify", id); },
              config.pluginDelayMillis);
    }
    bool adOverApp() const;
    // A message to the receiver of the plug-in's ad and app messages.
    void tellReceiver(std::string method, std::string payload, int64_t delay) {
        later([method = std::move(method),
               payload = std::move(payload)] { engine::JavaMessage::send(kReceiverTarget, method, payload); },
              delay);
    }
    // The consent form comes up and, unless the sandbox's user never answers, is answered.
    void showConsentForm() {
        // A null consent stops the form itself, so neither message is sent, not just the answer.
        if (!config.consent) return;
        // Both delays count from this call: with pluginDelayMillis at 300, the form is reported at
        // 300 and the answer at 600.
        tellReceiver("AndroidCBOnShowCMP", kConsentFormText, config.pluginDelayMillis);
        // The user's answer takes as long again.
        tellReceiver("AndroidCBCMP", *config.consent, 2 * config.pluginDelayMillis);
    }
    // The change runs with the mutex held, and the mutex is not recursive: a change that called
    // withAppOpen or appOpenAd() again would deadlock. The callers below turn to openAd only after
    // this has returned.
    void withAppOpen(const std::function<void(AppOpenAd&)>& change) {
        std::lock_guard lock(mutex);
        change(appOpen);
    }
};

PluginUtilStandIn::PluginUtilStandIn(const SandboxConfig& config, std::string packageName,
                                     SandboxThreads& threads, LinkOpener& links,
                                     const engine::WallClock& clock, std::weak_ptr<TestAdPresenter> presenter)
    : state_(std::make_shared<State>(config, std::move(packageName), threads, links, clock,
                                     std::move(presenter))) {
    // The registry keeps the bodies, and they keep this bare pointer, so they must not be called
    // once State is gone; the destructor replaces them for that reason.
    State* s = state_.get();
    // Turns a body without a result into one that returns an empty JavaValue, as the registered
    // methods must all return a value.
    auto none = [](auto change) {
        return [change](const JavaArgs& a) {
            change(a);
            return JavaValue();
        };
    };

    JavaClassDefinition gameUtil(kGameUtil);
    gameUtil.constructor({}, [s](const JavaArgs&) {
        s->failIfListed(kGameUtil, "<init>");
        return std::make_shared<JavaStandInObject>(kGameUtil);
    });
    // The name is needed twice in one call, by the registry and by the guard. It is copied both
    // times, because the order in which arguments are evaluated is not fixed and a move could
    // leave the other one empty.
    auto define = [&](std::string name, engine::JavaSignature params,
                      JavaClassDefinition::StaticMethod body) {
        gameUtil.staticMethod(name, std::move(params), s->guard(kGameUtil, name, std::move(body)));
    };
    define("isVn", {kActivity}, [s](const JavaArgs&) { return JavaValue(s->config.isVnAnswer()); });
    define("getCountryCode", {kActivity, Type::Bool},
           [s](const JavaArgs&) { return JavaValue(s->config.country); });
    define("getDetectedCountryCode", {kActivity},
           [s](const JavaArgs&) { return JavaValue(s->config.country); });
    define("getLanguageCode", {kActivity}, [s](const JavaArgs&) { return JavaValue(s->config.language); });
    // The call returns an empty value at once; the id itself arrives later as a message, or not at
    // all when none is configured.
    define("getAdsIdentify", {kActivity}, none([s](const JavaArgs&) { s->sendAdsIdentify(); }));
    define("vibrate", {kActivity, Type::Int, Type::Int}, none([](const JavaArgs&) {}));
    // The record keeps the number as given, while the ad takes any nonzero value as removed: 2 is
    // stored as 2 and passed on as true.
    define("setRemoveAds4OpenAds", {kActivity, Type::Int}, none([s](const JavaArgs& a) {
               s->withAppOpen([&](AppOpenAd& ad) { ad.removed = a[1].intValue(); });
               s->openAd.setRemoved(a[1].intValue() != 0);
           }));
    // The record is overwritten and its counter raised on each call, but the ad ignores a unit id
    // it already has. Configuring the same id twice therefore gives configured = 2 and one load.
    define("configAppOpenAd", {kActivity, Type::Int, Type::Int, Type::Int, Type::Int, Type::Text},
           none([s](const JavaArgs& a) {
               s->withAppOpen([&](AppOpenAd& ad) {
                   ad.typeShow = a[1].intValue();
                   ad.showAtOpen = a[2].intValue();
                   ad.isShowFirst = a[3].intValue();
                   ad.deltaTimeShow = a[4].intValue();
                   // A null text becomes an empty id, here and for the ad below, where an empty id
                   // means that nothing loads.
                   ad.adUnitId = a[5].isNull() ? "" : a[5].text();
                   ++ad.configured;
               });
               s->openAd.configure(a[5].isNull() ? "" : a[5].text());
           }));
    // The request is counted before the ad decides, so showRequests also includes shows that its
    // own gate drops or that fail.
    define("showAppOpenAd", {Type::Bool}, none([s](const JavaArgs& a) {
               s->withAppOpen([](AppOpenAd& ad) { ++ad.showRequests; });
               s->openAd.show(a[0].boolValue());
           }));
    define("isOpenAdLoaded", {}, [s](const JavaArgs&) { return JavaValue(s->openAd.isLoaded()); });
    define("setAllowShowOpen", {Type::Bool}, none([s](const JavaArgs& a) {
               s->withAppOpen([&](AppOpenAd& ad) { ad.allowed = a[0].boolValue(); });
               s->openAd.setAllowed(a[0].boolValue());
           }));
    define("appReview", {kActivity},
           none([s](const JavaArgs&) { s->links.showNotice("Store review: " + s->packageName); }));
    define("ShowconsentCMP", {kActivity, Type::Bool}, none([s](const JavaArgs&) { s->showConsentForm(); }));
    define("fixBannerBug", {}, none([](const JavaArgs&) {}));
    define("getFreeMem", {kActivity}, [s](const JavaArgs&) { return JavaValue(s->config.freeMemMb); });
    define("setupEnviromentNotify", {kActivity, Type::Text, Type::Text}, none([](const JavaArgs&) {}));
    define("setupPushNotify", {kActivity, Type::Text}, none([](const JavaArgs&) {}));
    // Only the counter changes, and the arguments are ignored: the first call returns 1, the
    // second 2. The lock keeps two calls from getting the same id.
    define("pushNoti", {kActivity, Type::Text, Type::Text, Type::Int}, [s](const JavaArgs&) {
        std::lock_guard lock(s->mutex);
        return JavaValue(++s->notifications);  // the notification's id
    });
    define("cancelNoti", {kActivity, Type::Text}, none([](const JavaArgs&) {}));
    define("switchFlash", {kActivity, Type::Bool}, none([](const JavaArgs&) {}));
    define("ScreenInfo", {kActivity}, none([](const JavaArgs&) {}));
    define("cbCheckAdErr", {}, none([](const JavaArgs&) {}));
    define("cfCheckAdErr", {Type::Bool}, none([s](const JavaArgs& a) {
               s->withAppOpen([&](AppOpenAd& ad) { ad.checkAdErrors = a[0].boolValue(); });
           }));
    // The definition is moved away here, so each define() for this class has to come before this
    // line.
    engine::JavaRegistry::define(std::move(gameUtil));

    // The clock is read often: its reads and the object made for each are counted, not recorded.
    engine::JavaRegistry::define(
        JavaClassDefinition(kTimeUtil)
            .constructor({},
                         [s](const JavaArgs&) {
                             // Constructors do not pass through guard(), so they check the failure
                             // list themselves, under the name "<init>".
                             s->failIfListed(kTimeUtil, "<init>");
                             return std::make_shared<JavaStandInObject>(kTimeUtil);
                         })
            .staticMethod("getTimeLocal", {kActivity},
                          s->guard(kTimeUtil, "getTimeLocal",
                                   [s](const JavaArgs&) { return JavaValue(int64_t(s->clock.utcMillis())); }))
            .countedOnly("getTimeLocal")
            .countedOnly("<init>"));

    // Unlike the two classes above, the methods belong to each object made, because each object
    // answers to the callback it was given.
    engine::JavaRegistry::define(
        JavaClassDefinition(kDeviceUtil).constructor({kActivity, Type::Object}, [s](const JavaArgs& a) {
            s->failIfListed(kDeviceUtil, "<init>");
            // Held weakly, so a queued answer does not keep the app's callback alive; if it has
            // gone by then, the answer is dropped.
            std::weak_ptr<JavaInstance> callback = a[1].object();
            auto util = std::make_shared<JavaStandInObject>(kDeviceUtil);
            util->define("getCountryCode", {Type::Bool},
                         s->guard(kDeviceUtil, "getCountryCode", [s, callback](const JavaArgs&) {
                             std::string country = s->config.country;
                             // The country goes out twice: returned at once, and again through the
                             // callback after the delay. The delivery carries its own copies and
                             // does not touch State.
                             s->later(
                                 [callback, country] {
                                     if (auto target = callback.lock())
                                         target->call("ongetCountry", {country});
                                 },
                                 s->config.pluginDelayMillis);
                             return JavaValue(country);
                         }));
            util->define("getLanguageCode", {},
                         s->guard(kDeviceUtil, "getLanguageCode",
                                  [s](const JavaArgs&) { return JavaValue(s->config.language); }));
            util->define("getAdsIdentify", {}, s->guard(kDeviceUtil, "getAdsIdentify", [s](const JavaArgs&) {
                s->sendAdsIdentify();
                return JavaValue();
            }));
            return util;
        }));

    // A negative delay means no launch message at all, while 0 still sends one.
    if (config.countryMessageMillis >= 0) {
        std::string country = config.country;  // as configured: capitals stay
        s->later([country] { engine::JavaMessage::send(kMessageTarget, "HandleGetCountryCode", country); },
                 config.countryMessageMillis);
    }
}

// A class that is still registered gets a definition without methods or constructor, so later
// calls cannot reach the bodies that point into State.
PluginUtilStandIn::~PluginUtilStandIn() {
    for (const char* name : {kGameUtil, kTimeUtil, kDeviceUtil})
        if (engine::JavaRegistry::has(name)) engine::JavaRegistry::define(JavaClassDefinition(name));
}

// A full-screen ad on screen is an activity of its own over the app's: the app's activity is not
// the one that leaves or comes back, so the plug-in has nothing to tell.
bool PluginUtilStandIn::State::adOverApp() const {
    // A presenter that has gone counts as no ad, so the activity messages are then sent.
    auto shown = presenter.lock();
    return shown && shown->fullScreenUp() > 0;
}

void PluginUtilStandIn::appLeft() {
    if (state_->adOverApp()) return;
    state_->tellReceiver("gameIsResignActive", "", 0);
}

// The order of the two messages matters to the receiver's view: the app is active again before it
// is asked for the open ad. Both are queued without delay on the one worker.
void PluginUtilStandIn::appReturned() {
    if (state_->adOverApp()) return;
    state_->tellReceiver("gameIsBecomeActive", "", 0);
    state_->tellReceiver("showOpenAd", "", 0);
}

bool PluginUtilStandIn::openAdUp() const {
    return state_->openAd.isUp();
}

// Returns a copy made under the lock, so the caller's record does not change with later calls.
PluginUtilStandIn::AppOpenAd PluginUtilStandIn::appOpenAd() const {
    std::lock_guard lock(state_->mutex);
    return state_->appOpen;
}

}  // namespace host
