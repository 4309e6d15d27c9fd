/*
 * Builds an in-process Android for the Java bridge: a Uri and an Intent object type, one activity
 * with its resources, and class definitions put into JavaRegistry. The constructor wires them as
 * lambdas that reach the shared State through a weak pointer, so calls that need it fail with a
 * Java exception once the owner is gone. An intent gathers its action, data and extras through
 * Java-style setters, then startActivity hands it to State::start, which unwraps a chooser and
 * routes SEND to LinkOpener::share and VIEW to LinkOpener::open. Runnables and permission grants
 * go through the UI worker.
 */
#include "host/sandbox/AndroidStandIn.h"

#include <atomic>
#include <map>
#include <mutex>

#include "host/desktop/LinkOpener.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaPlayer.h"
#include "platform/java/JavaRegistry.h"

namespace host {

using engine::JavaArgs;
using engine::JavaClassDefinition;
using engine::JavaException;
using engine::JavaInstance;
using engine::JavaStandInObject;
using engine::JavaValue;
using Type = engine::JavaValue::Type;

namespace {

constexpr const char* kActionSend = "android.intent.action.SEND";
constexpr const char* kActionView = "android.intent.action.VIEW";
constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
constexpr const char* kExtraText = "android.intent.extra.TEXT";
constexpr const char* kExtraStream = "android.intent.extra.STREAM";
constexpr const char* kExtraIntent = "android.intent.extra.INTENT";
constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
constexpr int kNavigationBarHeightId = 0x01050001;  // the platform's dimension resource id

// Keeps the text exactly as given, without parsing or checking it, so toString answers what
// Uri.parse received; a null there has already become an empty string.
class UriObject final : public JavaStandInObject {
  public:
    explicit UriObject(std::string text)
        : JavaStandInObject(AndroidStandIn::kUriClass), text_(std::move(text)) {
        define("toString", {}, [this](const JavaArgs&) { return JavaValue(text_); });
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// An intent: an action, a type, data and extras. Its setters answer the intent itself, as in Java.
class IntentObject final : public JavaStandInObject, public std::enable_shared_from_this<IntentObject> {
  public:
    explicit IntentObject(std::string action = {}) : JavaStandInObject(AndroidStandIn::kIntentClass) {
        action_ = std::move(action);
        // shared_from_this needs a shared_ptr that already owns the object, which is not yet so
        // inside the constructor. The lambda therefore puts the call off until a setter runs, and
        // intents must be created with make_shared.
        auto self = [this] { return JavaValue(shared_from_this()); };
        define("setAction", {Type::Text}, [this, self](const JavaArgs& a) {
            action_ = a[0].isNull() ? "" : a[0].text();
            return self();
        });
        define("getAction", {}, [this](const JavaArgs&) { return JavaValue(action_); });
        define("setType", {Type::Text}, [this, self](const JavaArgs& a) {
            type_ = a[0].isNull() ? "" : a[0].text();
            return self();
        });
        define("setData", {Type::Object}, [this, self](const JavaArgs& a) {
            data_ = a[0];
            return self();
        });
        define("putExtra", {Type::Text, Type::Text}, [this, self](const JavaArgs& a) {
            // Both putExtra overloads write to this one map, so a later value replaces an earlier
            // one under the same key even if one was text and the other an object.
            extras_[a[0].isNull() ? "" : a[0].text()] = a[1];
            return self();
        });
        define("putExtra", {Type::Text, Type::Object}, [this, self](const JavaArgs& a) {
            extras_[a[0].isNull() ? "" : a[0].text()] = a[1];
            return self();
        });
    }
    const std::string& action() const { return action_; }
    // Reads an extra as text whichever overload stored it: text comes back as it is, a UriObject
    // gives its text, and a missing key or another kind of object gives an empty string. This lets
    // start read EXTRA_STREAM, which is usually a Uri, like the plain text extras.
    std::string extraText(const std::string& key) const {
        auto it = extras_.find(key);
        if (it == extras_.end()) return {};
        if (it->second.type() == Type::Text) return it->second.text();
        if (auto uri = std::dynamic_pointer_cast<UriObject>(it->second.object())) return uri->text();
        return {};
    }
    // Null covers both a missing key and an extra that is not an object; start's cast passes that
    // null on and reports an empty chooser.
    std::shared_ptr<JavaInstance> extraObject(const std::string& key) const {
        auto it = extras_.find(key);
        return it == extras_.end() || it->second.type() != Type::Object ? nullptr : it->second.object();
    }
    // Empty when no UriObject was set as data; start passes the result to the link opener as it
    // stands.
    std::string dataText() const {
        auto uri =
            data_.type() == Type::Object ? std::dynamic_pointer_cast<UriObject>(data_.object()) : nullptr;
        return uri ? uri->text() : std::string();
    }

  private:
    std::string action_;
    std::string type_;
    JavaValue data_;
    std::map<std::string, JavaValue> extras_;
};

}  // namespace

struct AndroidStandIn::State {
    SandboxConfig config;
    std::string packageName;
    SandboxThreads& threads;
    LinkOpener& links;
    // Seeded from the config, then changed on its own: the UI worker grants it while other callers
    // may be reading or setting it, hence the atomic.
    std::atomic<bool> notificationPermission;
    std::shared_ptr<JavaInstance> activity;
    std::shared_ptr<JavaInstance> resources;

    State(const SandboxConfig& c, std::string package, SandboxThreads& t, LinkOpener& l)
        : config(c),
          packageName(std::move(package)),
          threads(t),
          links(l),
          notificationPermission(c.notificationPermission) {}

    // Errors leave as Java exceptions, so the caller of startActivity sees what a failed start
    // would raise in Java. A null or a foreign object fails the cast and is refused first.
    void start(const std::shared_ptr<JavaInstance>& intentObject) {
        auto intent = std::dynamic_pointer_cast<IntentObject>(intentObject);
        if (!intent) throw JavaException("android.content.ActivityNotFoundException", "not an intent");
        // One level of chooser is unwrapped. A chooser inside a chooser keeps the CHOOSER action
        // and ends in the "no activity for" exception below.
        if (intent->action() == kActionChooser) {
            intent = std::dynamic_pointer_cast<IntentObject>(intent->extraObject(kExtraIntent));
            if (!intent) throw JavaException("android.content.ActivityNotFoundException", "empty chooser");
        }
        if (intent->action() == kActionSend) {
            std::string text = intent->extraText(kExtraText);
            std::string stream = intent->extraText(kExtraStream);
            // The stream is appended after a space, so text "Look" with stream "shot.png" is
            // shared as "Look shot.png"; without a stream the text goes alone.
            links.share(intent->extraText(kExtraSubject), stream.empty() ? text : text + " " + stream);
        } else if (intent->action() == kActionView) {
            links.open(intent->dataText());
        } else {
            throw JavaException("android.content.ActivityNotFoundException",
                                "no activity for " + intent->action());
        }
    }
};

AndroidStandIn::AndroidStandIn(const SandboxConfig& config, std::string packageName, SandboxThreads& threads,
                               LinkOpener& links)
    : state_(std::make_shared<State>(config, std::move(packageName), threads, links)) {
    // The registry's lambdas and the activity's own methods capture this weak pointer. A strong
    // one would keep the state alive from the registry, and would form a cycle through state,
    // activity and method.
    std::weak_ptr<State> weak = state_;
    // Gives the calling lambda a strong pointer, so the state lasts until that call is done even
    // if the owner is destroyed meanwhile; after that, calls throw IllegalStateException.
    auto withState = [weak]() {
        auto s = weak.lock();
        if (!s) throw JavaException("java.lang.IllegalStateException", "the Android platform is gone");
        return s;
    };

    auto resources = std::make_shared<JavaStandInObject>(kResourcesClass);
    resources->define("getIdentifier", {Type::Text, Type::Text, Type::Text}, [](const JavaArgs& a) {
        // Name, type and package must match together, and each is tested for null before its text
        // is read. Anything else gets 0, Android's answer for an unknown resource.
        bool known = !a[0].isNull() && a[0].text() == "navigation_bar_height" && !a[1].isNull() &&
                     a[1].text() == "dimen" && !a[2].isNull() && a[2].text() == "android";
        return JavaValue(known ? kNavigationBarHeightId : 0);
    });
    resources->define("getDimensionPixelSize", {Type::Int}, [withState](const JavaArgs& a) {
        // The 0 that getIdentifier gives for an unknown name lands here too and raises the
        // not-found exception, so callers must test the identifier first.
        if (a[0].intValue() != kNavigationBarHeightId)
            throw JavaException("android.content.res.Resources$NotFoundException",
                                std::to_string(a[0].intValue()));
        return JavaValue(withState()->config.navigationBarHeight);
    });
    state_->resources = resources;

    // Differs from a plain object just in answering true to isActivity; its Java methods are
    // defined on the instance below.
    struct Activity final : JavaStandInObject {
        Activity() : JavaStandInObject(kActivityClass) {}
        bool isActivity() const override { return true; }
    };
    auto activity = std::make_shared<Activity>();
    activity->define("getResources", {},
                     [withState](const JavaArgs&) { return JavaValue(withState()->resources); });
    activity->define("getPackageName", {},
                     [withState](const JavaArgs&) { return JavaValue(withState()->packageName); });
    activity->define("runOnUiThread", {Type::Object}, [withState](const JavaArgs& a) {
        // The null check runs on the caller's thread, so the exception reaches the caller. The
        // lambda then holds the runnable by shared pointer, which keeps it alive until the UI
        // worker has run it.
        auto runnable = a[0].object();
        if (!runnable) throw JavaException(engine::kNullPointer, "runOnUiThread(null)");
        withState()->threads.worker(kUiThread).after(0, [runnable] { runnable->call("run", {}); });
        return JavaValue();
    });
    activity->define("startActivity", {Type::Object}, [withState](const JavaArgs& a) {
        withState()->start(a[0].object());
        return JavaValue();
    });
    activity->define("checkSelfPermission", {Type::Text}, [withState](const JavaArgs& a) {
        // Null and other permission names count as granted without looking at the state. For the
        // notification permission the flag decides: set gives 0, clear gives -1.
        bool granted =
            a[0].isNull() || a[0].text() != kNotificationPermission || withState()->notificationPermission;
        return JavaValue(granted ? kPermissionGranted : kPermissionDenied);
    });
    // The request's dialog answers later, on the UI thread, as a user tapping "allow".
    activity->define("requestPermissions", {Type::Text, Type::Int}, [withState](const JavaArgs& a) {
        auto s = withState();
        bool notification = !a[0].isNull() && a[0].text() == kNotificationPermission;
        // The queued grant holds the state weakly, so a request still waiting does not prolong its
        // life; if the platform has gone by then, the grant does nothing. Requests for other
        // permissions return without queuing anything.
        std::weak_ptr<State> weakState = s;
        if (notification)
            s->threads.worker(kUiThread).after(0, [weakState] {
                if (auto live = weakState.lock()) live->notificationPermission = true;
            });
        return JavaValue();
    });
    state_->activity = activity;

    // The field is given as a function that looks the activity up through the state, so the
    // registry holds no strong pointer to the activity.
    engine::JavaRegistry::define(JavaClassDefinition(engine::JavaPlayer::kClassName)
                                     .staticField(engine::JavaPlayer::kActivityField,
                                                  [withState] { return JavaValue(withState()->activity); }));
    engine::JavaRegistry::define(JavaClassDefinition(kBuildVersionClass).staticField("SDK_INT", [withState] {
        return JavaValue(withState()->config.sdkLevel);
    }));
    engine::JavaRegistry::define(
        JavaClassDefinition(kUriClass).staticMethod("parse", {Type::Text}, [](const JavaArgs& a) {
            return JavaValue(std::make_shared<UriObject>(a[0].isNull() ? "" : a[0].text()));
        }));
    engine::JavaRegistry::define(
        JavaClassDefinition(kIntentClass)
            .constructor({}, [](const JavaArgs&) { return std::make_shared<IntentObject>(); })
            .constructor({Type::Text},
                         [](const JavaArgs& a) {
                             return std::make_shared<IntentObject>(a[0].isNull() ? "" : a[0].text());
                         })
            .staticField("ACTION_SEND", [] { return JavaValue(kActionSend); })
            .staticField("ACTION_VIEW", [] { return JavaValue(kActionView); })
            .staticField("EXTRA_SUBJECT", [] { return JavaValue(kExtraSubject); })
            .staticField("EXTRA_TEXT", [] { return JavaValue(kExtraText); })
            .staticField("EXTRA_STREAM", [] { return JavaValue(kExtraStream); })
            .staticMethod("createChooser", {Type::Object, Type::Text}, [](const JavaArgs& a) {
                // The target goes under EXTRA_INTENT, the key start unwraps. A null target is
                // accepted here and is refused when the chooser is started.
                auto chooser = std::make_shared<IntentObject>(kActionChooser);
                chooser->call("putExtra", {kExtraIntent, a[0]});
                chooser->call("putExtra", {kExtraTitle, a[1]});
                return JavaValue(chooser);
            }));
}

AndroidStandIn::~AndroidStandIn() = default;

// Can also take the permission away, which a request from the app cannot do: that path just sets
// the flag to true.
void AndroidStandIn::setNotificationPermission(bool granted) {
    state_->notificationPermission = granted;
}

bool AndroidStandIn::notificationPermission() const {
    return state_->notificationPermission;
}

}  // namespace host
