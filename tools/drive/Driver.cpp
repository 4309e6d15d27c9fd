/*
 * Plays a list of commands against a headless app and writes what the app does as records. run()
 * hands each command to execute(), which picks the perform() overload for its type; an empty text
 * means success, and any other text is recorded as the reason and ends the run. Commands and the
 * bot move the app on through frame(), while observers installed at the app's start send logs,
 * analytics, web requests, plug-in calls and sounds to recorder_, stamped by now(). `until` and
 * `play` watch that same recorder to know when to stop. live_ is the app that all of this works
 * on, and it is set only from the app's start callback until the destructor.
 */
#include "Driver.h"

#include "Board.h"

#include "bot/Bot.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <thread>

#include "ads/core/bridge/PluginProxy.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/BaseAdCanvas.h"
#include "ads/ingame/billboard/BaseAdCanvasObject.h"
#include "content/Content.h"
#include "foundation/GameHelper.h"
#include "foundation/web/ApiManager.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "game/debug/BillboardDebug.h"
#include "host/App.h"
#include "host/desktop/DriverCodePages.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/LinkOpener.h"
#include "host/sandbox/SandboxPromotions.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/device/AppValues.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaMessage.h"
#include "platform/settings/Settings.h"
#include "platform/sight/Sight.h"
#include "platform/text/Numbers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalk.h"
#include "platform/web/Web.h"
#include "services/analytics/FIRhelper.h"
#include "services/promotion/PromoSelection.h"

namespace muster::drive {

using host::App;
using host::AppMode;
using host::LinkOpened;
using host::Options;

namespace {

using Json = nlohmann::ordered_json;

// Monkey input: how often it acts and how long a drag lasts.
constexpr double kMonkeyIntervalSeconds = 0.25;
constexpr double kMonkeyDragSeconds = 0.2;

// Writes one line without indentation. Bytes that are not valid UTF-8, which a log line or a web
// body may hold, are replaced; the default handler would throw in the middle of a run.
std::string dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json valueJson(const engine::JavaValue& v) {
    using T = engine::JavaValue::Type;
    switch (v.type()) {
        case T::Null:
            return nullptr;
        case T::Text:
            return v.text();
        case T::Int:
            return v.intValue();
        case T::Bool:
            return v.boolValue();
        case T::Float:
            // Goes through the float's own text, since widening 0.1f to double would record
            // 0.10000000149011612.
            return Json::parse(engine::toText(v.floatValue()), nullptr, false);
        case T::Long:
            return v.longValue();
        case T::Object:
            return v.describe();
        case T::Double:
            return v.doubleValue();
    }
    return nullptr;
}

// Analytics parameters as a record's data: texts as texts, doubles as numbers.
Json paramsJson(const engine::AnalyticsParams& params) {
    // Starts as an object, so an event without parameters is recorded as {} and not as null. If a
    // name comes twice, the later value stays.
    Json data = Json::object();
    for (auto& p : params) {
        if (auto* text = std::get_if<std::string>(&p.value))
            data[p.name] = *text;
        else
            data[p.name] = std::get<double>(p.value);
    }
    return data;
}

// The silent audio of the driver, which reports every clip it is asked to play.
class RecordingAudio final : public engine::NullAudio {
  public:
    explicit RecordingAudio(std::function<void(const std::string&)> report) : report_(std::move(report)) {}
    void playEffect(const std::string& name, float volume) override {
        NullAudio::playEffect(name, volume);
        report_(name);
    }
    void playMusic(const std::string& name, bool loop) override {
        NullAudio::playMusic(name, loop);
        report_(name);
    }
    // One record per start, however long a looped sound goes on. The id returned is the base
    // class's, so the caller can use it as with any silent sound.
    engine::SoundId startSound(const std::string& name, float volume, bool loop) override {
        report_(name);
        return NullAudio::startSound(name, volume, loop);
    }

  private:
    // The callback holds the Driver's pointer, so this object must not report after the Driver is
    // gone.
    std::function<void(const std::string&)> report_;
};

}  // namespace

// The seed is cut to 32 bits for the monkey's generator; the same seed repeats the same sequence
// of draws.
Driver::Driver(const Options& options) : options_(options), monkeyRandom_(uint32_t(options.seed)) {
    engine::Log::setQuiet(true);
    // Log lines from the app's start (a settings file set aside, a server that did not start)
    // come before the app exists, and are records too.
    sinks_.push_back(engine::Log::addSink(
        {.line =
             [this](engine::LogLevel level, std::string_view text) {
                 const char* name = level == engine::LogLevel::Info      ? "info"
                                    : level == engine::LogLevel::Warning ? "warning"
                                                                         : "error";
                 recorder_.emit(now(), "log", name, dump(Json{{"text", std::string(text)}}));
             },
         .exception =
             [this](std::string_view step, std::string_view text) {
                 recorder_.emit(now(), "exception", std::string(step),
                                dump(Json{{"text", std::string(text)}}));
             }}));
    // live_ is taken from the callback's argument because app_ stays empty until make_unique has
    // returned. Observers that fire before then would find no app through app_.
    app_ = std::make_unique<App>(options_, AppMode::Headless, [this](App& app) {
        live_ = &app;
        installObservers();
    });
}

Driver::~Driver() {
    // The bot was built with a reference to the engine and a callback into frame(), so it must go
    // while both still work.
    bot_.reset();
    // Lines logged while the app is torn down carry its last time; its engine goes first.
    stoppedAt_ = now();
    live_ = nullptr;
    app_.reset();
    // The sinks are removed after the app, so that its teardown lines are still recorded, and
    // before the Driver's members go, because the sinks write to recorder_ through `this`.
    for (int id : sinks_) engine::Log::removeSink(id);
    engine::Log::reset();
}

// Every stepped frame counts, also those that do not run while the app is paused behind an ad.
double Driver::now() const {
    return live_ ? double(live_->steppedFrames()) * engine::kFrameSeconds : stoppedAt_;
}

// Needs live_ to be set. Each listener turns its event into a record at once, so records stand in
// the order in which the events were reported.
void Driver::installObservers() {
    engine::Engine& e = live_->engine();
    engine::Analytics::of(e).addListener(
        [this](std::string_view event, const engine::AnalyticsParams& params) {
            recorder_.emit(now(), "analytics", std::string(event), dump(paramsJson(params)));
        });
    engine::ServiceReports::of(e).addListener([this](const engine::ServiceReport& report) {
        using K = engine::ServiceReportKind;
        const char* kind = report.kind == K::Attribution        ? "attribution"
                           : report.kind == K::Sdk              ? "sdk"
                           : report.kind == K::AnalyticsService ? "analytics_service"
                                                                : "ad";
        Json data = paramsJson(report.params);
        // The args are written after the params, so an arg replaces a param of the same name.
        for (auto& [name, value] : report.args) data[name] = value;
        recorder_.emit(now(), kind, report.name, dump(data));
    });
    engine::JavaCallLog::addListener([this](const engine::JavaCallRecord& call) {
        Json args = Json::array();
        for (auto& a : call.args) args.push_back(valueJson(a));
        recorder_.emit(now(), call.callback ? "plugin_callback" : "plugin", call.method,
                       dump(Json{{"class", call.className}, {"instance", call.instance}, {"args", args}}));
    });
    live_->web().setObserver([this](const engine::WebRequest& r) {
        // A transfer that broke off (cut, too long, timed out, no connection) has no status of
        // its own, whatever the first line of a partial answer said; the error says what happened.
        const bool broken = r.outcome() == engine::WebOutcome::ConnectionError;
        Json data{{"url", r.url()}, {"body", r.body()}, {"status", broken ? 0L : r.status()}};
        if (broken) data["error"] = r.error();
        recorder_.emit(now(), "http", r.method(), dump(data));
    });
    live_->links().addListener([this](const LinkOpened& link) {
        Json data = Json::object();
        if (!link.notice.empty()) data["notice"] = link.notice;
        recorder_.emit(now(), "open", link.address, dump(data));
    });
    // A sound's record has the clip as its name and carries no data; volume and looping are not
    // reported.
    e.provide<engine::Audio>(std::make_shared<RecordingAudio>(
        [this](const std::string& clip) { recorder_.emit(now(), "audio", clip); }));
}

void Driver::frame() {
    live_->step();
}

void Driver::frames(double seconds) {
    // Rounds to the nearest whole frame: a time worth 2.4 frames runs 2, one worth 2.5 runs 3, and
    // one under half a frame runs none.
    int count = int(std::lround(seconds / engine::kFrameSeconds));
    for (int i = 0; i < count; ++i) frame();
}

// The bot is built when a command first needs it and then kept, so `tap`, `drag`, `play` and
// `monkey` all share one hand. The reference is good until the destructor resets bot_.
bot::Bot& Driver::bot() {
    if (!bot_)
        bot_ = std::make_unique<bot::Bot>(
            live_->engine(), [this] { frame(); }, options_.seed);
    return *bot_;
}

void Driver::recordSetting(const std::string& key) {
    engine::Settings& s = live_->settings();
    Json data = Json::object();
    if (auto v = s.get(key)) {
        // The stored type decides how the value is written. A float goes through its text for the
        // same reason as in valueJson().
        if (auto* i = std::get_if<int32_t>(&*v))
            data["value"] = *i;
        else if (auto* f = std::get_if<float>(&*v))
            data["value"] = Json::parse(engine::toText(*f), nullptr, false);
        else if (auto* t = std::get_if<std::string>(&*v))
            data["value"] = *t;
    } else {
        // A key that is not set is recorded with null and is no failure, so a script can show that
        // a setting is absent.
        data["value"] = nullptr;
    }
    recorder_.emit(now(), "setting", key, dump(data));
}

// Only writes the record; stopping the run is left to execute(), which returns false after calling
// this.
void Driver::fail(const Command& c, const std::string& why) {
    recorder_.emit(now(), "driver", "failed",
                   dump(Json{{"line", c.line}, {"command", std::string(c.verb())}, {"reason", why}}));
}

bool Driver::run(const std::vector<Command>& commands) {
    // The app does not play on content with mistakes; each is already a `log` record.
    if (auto errors = content::contentErrors(); !errors.empty()) {
        recorder_.emit(now(), "driver", "failed",
                       dump(Json{{"line", 0}, {"command", "load"}, {"reason", errors.front()}}));
        return false;
    }
    // Later commands rely on the state that earlier ones left, so the first failure ends the run.
    // An empty list succeeds.
    for (const Command& c : commands)
        if (!execute(c)) return false;
    return true;
}

bool Driver::execute(const Command& c) {
    // The generic lambda lets overload resolution choose the perform() for the held type, so a
    // command type without a matching overload does not compile.
    std::string why = std::visit([this](const auto& action) { return perform(action); }, c.action);
    if (why.empty()) return true;
    fail(c, why);
    return false;
}

std::string Driver::perform(const command::Wait& c) {
    frames(c.seconds);
    return "";
}

std::string Driver::perform(const command::Until& c) {
    // Only records added after this point count; one written by an earlier command does not
    // satisfy the wait.
    size_t from = recorder_.count();
    int limit = int(std::lround(c.seconds / engine::kFrameSeconds));
    // Checks limit + 1 times but steps only limit frames. With a limit of 3 it looks before the
    // first frame and after frames 1, 2 and 3, so a record made in the last frame still counts.
    for (int i = 0; i <= limit; ++i) {
        if (recorder_.seenSince(from, c.kind, c.name)) return "";
        if (i < limit) frame();
    }
    return "no " + c.kind + " record " + c.name + " within " + engine::toText(c.seconds) + " s";
}

std::string Driver::perform(const command::Tap& c) {
    // A tap at a point is made whatever lies there, and cannot fail here.
    if (c.point) {
        bot().hand().tap(*c.point);
        return "";
    }
    auto control = engine::EventSystem::of(live_->engine()).findControl(c.name);
    // A control that is found but not reachable fails like one that is absent, and no tap is made.
    if (!control || !control->reachable) return "no visible control named " + c.name;
    bot().hand().tap(control->centre);
    return "";
}

std::string Driver::perform(const command::Drag& c) {
    bot().hand().drag(c.from, c.to, c.seconds);
    return "";
}

// The whole of a phone's trip away and back, as the window's minimise goes too: the focus goes,
// the app pauses (a hold: an ad on screen keeps it paused after the return), the wall clock
// moves on while no frame runs, the hold goes, the focus comes back.
std::string Driver::perform(const command::Away& c) {
    live_->leave();
    // The clock moves by whole microseconds, so 1.5 s is 1500000. This does not change the time of
    // records, because now() counts frames and not the clock.
    live_->manualClock()->advanceMicros(int64_t(std::llround(c.seconds * 1e6)));
    live_->comeBack();
    return "";
}

std::string Driver::perform(const command::Network& c) {
    live_->web().setReachable(c.on);
    return "";
}

std::string Driver::perform(const command::Paid& c) {
    // As the adapters report: AdMob through its plug-in's paid event, the others in dollars.
    constexpr const char* kPlacement = "full_default";
    constexpr const char* kFormat = "interstitial";
    constexpr const char* kUnit = "sandbox-unit";
    GameHelper* device = GameHelper::Instance();
    // Without a GameHelper the country is left empty and the payment is still reported.
    const std::string country = device ? device->countryCode : "";
    switch (c.network) {
        case command::Paid::Network::Admob:
            // This call takes whole billionths with a currency code and no country; the two below
            // take an amount in dollars and the country.
            FIRhelper::logEventAdsPaidAdmob(kPlacement, kFormat, "admob", kUnit, c.billionths, c.billionths,
                                            "USD");
            break;
        case command::Paid::Network::Iron:
            FIRhelper::logEventAdsPaidIron(kPlacement, kFormat, "ironsource", kUnit, c.dollars, country);
            break;
        case command::Paid::Network::Max:
            FIRhelper::logEventAdsPaidMax(kPlacement, kFormat, "applovin", kUnit, c.dollars, kUnit, country);
            break;
    }
    return "";
}

std::string Driver::perform(const command::Play& c) {
    bot::Goal goal{.levels = c.levels, .seconds = c.seconds};
    // What play() returns is passed on as this command's result, so a text from the bot fails the
    // command.
    if (!c.untilKind) return bot().play(goal);
    goal.untilRecord = true;
    goal.record = *c.untilKind + " " + c.untilName;
    // Counted before the bot starts, so that an older record of the same kind and name does not
    // end the play at once. The lambda may hold `from` and `c` by reference because both outlive
    // the call to play().
    size_t from = recorder_.count();
    return bot().play(goal, [&] { return recorder_.seenSince(from, *c.untilKind, c.untilName); });
}

std::string Driver::perform(const command::Monkey& c) {
    engine::Screen& screen = engine::Screen::of(live_->engine());
    std::uniform_real_distribution<float> x(0, float(screen.width()));
    std::uniform_real_distribution<float> y(0, float(screen.height()));
    std::uniform_int_distribution<int> coin(0, 3);
    double end = now() + c.seconds;
    // The time is tested only between gestures, so the last gesture and its pause can run past the
    // end.
    while (now() < end) {
        // The coin shows 0 to 3 with equal chance, so about one gesture in four is a drag and the
        // others are taps.
        if (coin(monkeyRandom_) == 0)
            bot().hand().drag({x(monkeyRandom_), y(monkeyRandom_)}, {x(monkeyRandom_), y(monkeyRandom_)},
                              kMonkeyDragSeconds);
        else
            bot().hand().tap({x(monkeyRandom_), y(monkeyRandom_)});
        // The pause also moves now() on. Since stepped frames count even while the app is paused
        // behind an ad, the loop still reaches its end there.
        frames(kMonkeyIntervalSeconds);
    }
    return "";
}

std::string Driver::perform(const command::Setting& c) {
    engine::Settings& s = live_->settings();
    if (auto* i = std::get_if<int32_t>(&c.value))
        s.setInt(c.key, *i);
    else if (auto* f = std::get_if<float>(&c.value))
        s.setFloat(c.key, *f);
    else
        s.setString(c.key, std::get<std::string>(c.value));
    // The record is read back from the settings instead of copied from the command, so it shows
    // what is really stored, and in the same form as for `get`.
    recordSetting(c.key);
    return "";
}

std::string Driver::perform(const command::Get& c) {
    recordSetting(c.key);
    return "";
}

std::string Driver::perform(const command::Screenshot& c) {
    // The picture has to be drawn before it can be saved, and saving is not tried when drawing
    // fails. Either failure gives the same reason and leaves no screenshot record.
    if (live_->draw() && live_->renderer()->saveScreenshot(c.file)) {
        // The driver draws only now and then: its GL compiler's code need not stay in memory,
        // nor what this frame did not draw (the meshes, pictures and texts of levels gone by),
        // which the next screenshot that shows it uploads again.
        host::gl::pageOutDriverCode();
        live_->renderer()->releaseUnused();
        recorder_.emit(now(), "screenshot", c.file);
        return "";
    }
    return "the screenshot could not be drawn or written";
}

std::string Driver::perform(const command::Ui&) {
    Json controls = Json::array();
    // Controls that cannot be reached are listed too, with their flag, so the record can show why
    // a `tap` by name was refused.
    for (auto& c : engine::EventSystem::of(live_->engine()).visibleControls()) {
        controls.push_back({{"name", c.name},
                            {"label", c.label},
                            {"kind", c.kind},
                            {"x", std::lround(c.centre.x)},
                            {"y", std::lround(c.centre.y)},
                            {"w", std::lround(c.rect.w)},
                            {"h", std::lround(c.rect.h)},
                            {"interactable", c.interactable},
                            {"reachable", c.reachable}});
    }
    Json texts = Json::array();
    for (auto& [name, text] : visibleTexts()) texts.push_back({{"name", name}, {"text", text}});
    recorder_.emit(now(), "ui", "ui", dump(Json{{"controls", controls}, {"texts", texts}}));
    return "";
}

std::vector<std::pair<std::string, std::string>> Driver::visibleTexts() const {
    // The texts a player can read: on an overlay, or drawn, not faded out, and with some part
    // on screen and inside the masks above them.
    struct Collect {
        engine::UiRect screen;
        std::vector<engine::UiRect> clips;
        std::vector<std::pair<std::string, std::string>> found;
        bool enter(const engine::UiNode& node) {
            // The answer to the walk is false only for a node that is faded out. A node without a
            // readable text of its own still answers true, so that the texts beneath it are looked
            // at.
            if (node.alpha <= 0) return false;
            auto* text = node.object->getComponent<engine::Text>();
            if (!text || !text->enabled() || text->text.empty() || text->colour.a <= 0) return true;
            // Some part of the text must be left after the cuts. On the screen's left edge, a text
            // from x = -50 with a width of 40 leaves nothing and is dropped; with a width of 60 it
            // leaves 10 pixels and is reported with its whole text.
            engine::UiRect visible = engine::intersectRects(node.frame.rect, screen);
            if (!clips.empty()) visible = engine::intersectRects(visible, clips.back());
            if (visible.w > 0 && visible.h > 0) found.emplace_back(node.object->name(), text->text);
            return true;
        }
        void pushClip(const engine::UiRect& clip) { clips.push_back(clip); }
        void popClip() { clips.pop_back(); }
    };
    engine::Engine& e = live_->engine();
    engine::Screen& screen = engine::Screen::of(e);
    // An overlay's texts come first; beneath one that hides the screen nothing else can be read.
    engine::EventSystem& events = engine::EventSystem::of(e);
    Collect collect{.screen = {0, 0, float(screen.width()), float(screen.height())},
                    .found = events.overlayTexts()};
    if (!events.screenCovered()) engine::walkUi(events.canvasesInOrder(), collect);
    // The move is written out because returning a member of a local object would otherwise copy
    // it.
    return std::move(collect.found);
}

std::string Driver::perform(const command::Key& c) {
    engine::Input& input = engine::Input::of(live_->engine());
    input.pushKeyDown(c.key);
    // At least one frame must run between press and release, or the game would have no frame with
    // the key down. A time worth 0.4 frames rounds to 0 and is raised to 1.
    const int held = c.seconds ? std::max(1, int(std::lround(*c.seconds / engine::kFrameSeconds))) : 1;
    for (int i = 0; i < held; ++i) frame();
    // No frame follows the release here; the game first runs with the key up when a later command
    // steps.
    input.pushKeyUp(c.key);
    return "";
}

std::string Driver::perform(const command::LowMemory&) {
    live_->engine().lowMemory();
    return "";
}

std::string Driver::perform(const command::Promo&) {
    auto games =
        host::sandboxPromotions(engine::AppValues::current().get("promo_url", "http://sandbox.test/promo/"));
    // An empty list fails the command before store() is reached, so what PromoSelection holds is
    // left alone.
    if (games.empty()) return std::string("no promotion list at ") + host::kSandboxPromotions;
    PromoSelection::current().store(std::move(games));
    return "";
}

std::string Driver::perform(const command::Show& c) {
    engine::Engine& e = live_->engine();
    // Checked before the canvas is made, so an unknown name leaves no empty canvas behind.
    if (!e.hasTemplate(c.resource)) return "no template " + c.resource;
    constexpr int kShowCanvasOrder = 95;
    engine::GameObject& canvas = engine::kit::canvas("Show " + c.resource, kShowCanvasOrder);
    // The new object hangs under the canvas, and this command does not remove either of them, so
    // they stay in the scene for the commands that follow.
    e.instantiate(c.resource, &canvas);
    return "";
}

std::string Driver::perform(const command::Sight&) {
    Json marks = Json::array();
    // Positions and sizes are rounded to whole pixels, as for the controls of `ui`.
    for (auto& m : engine::Sight::of(live_->engine()).look().marks)
        marks.push_back({{"kind", m.kind},
                         {"label", m.label},
                         {"x", std::lround(m.screen.x)},
                         {"y", std::lround(m.screen.y)},
                         {"w", std::lround(m.screenRect.w)},
                         {"h", std::lround(m.screenRect.h)}});
    recorder_.emit(now(), "sight", "sight", dump(Json{{"marks", marks}}));
    return "";
}

std::string Driver::perform(const command::Image& c) {
    if (!ImageLoader::Instance()) return "no image loader";
    // The command succeeds once the load is asked for; the outcome comes only in the `image`
    // record, which a script can wait for with `until`. The address is copied into the callback so
    // that it does not depend on the command still existing.
    ImageLoader::loadImageTexture(c.url, 0, 0,
                                  [this, url = c.url](std::shared_ptr<engine::Texture2D> texture) {
                                      recorder_.emit(now(), "image", url,
                                                     dump(Json{{"width", texture ? texture->width() : 0},
                                                               {"height", texture ? texture->height() : 0}}));
                                  });
    return "";
}

std::string Driver::perform(const command::Download& c) {
    if (!DownLoadUtil::Instance()) return "no downloader";
    // Like `image`, this only starts the work. The result number goes into the record as it comes,
    // and no value of it fails the command.
    DownLoadUtil::downloadData(c.url, c.path, [this, url = c.url](int result) {
        recorder_.emit(now(), "download", url, dump(Json{{"result", result}}));
    });
    return "";
}

std::string Driver::perform(const command::OnlineTime&) {
    ApiManager* web = ApiManager::Instance();
    if (!web) return "no web client";
    // The answer is recorded whether ok is true or false, so a failed request does not stop the
    // script.
    web->getTimeOnline([this](bool ok, int64_t ms) {
        recorder_.emit(now(), "online_time", "online_time", dump(Json{{"ok", ok}, {"ms", ms}}));
    });
    return "";
}

std::string Driver::perform(const command::Stats&) {
    engine::Engine& e = live_->engine();
    engine::EngineStats s = e.stats();
    long tweens = 0, queued = 0;
    if (auto d = engine::MainThreadDispatcher::currentOrNull()) queued += long(d->queued());
    Json extra = Json::object();
    // Several counters may share the names `tweens` and `queued`, and these are summed: 2 waiting
    // in the dispatcher and a `queued` counter of 3 give 5. For any other name a later value
    // replaces an earlier one.
    for (auto& [name, value] : e.statsCounters()) {
        if (name == "tweens")
            tweens += value;
        else if (name == "queued")
            queued += value;
        else
            extra[name] = value;
    }
    for (auto& [name, value] : e.statsEntries())
        std::visit([&, &name = name](const auto& v) { extra[name] = v; }, value);
    Json data{{"objects", s.objects},
              {"tweens", tweens},
              {"routines", s.routines},
              {"queued", queued},
              {"delayed_calls", s.delayedCalls},
              {"clock_reads", engine::JavaCallLog::countedCalls()},
              {"textures", engine::Texture2D::liveCount()},
              {"meshes", live_->heldMeshes()},
              // The one figure that the machine, not the script, decides: resident memory.
              {"memory_mb", std::lround(App::residentMegabytes())},
              {"frames", live_->steppedFrames()},
              {"paused", e.paused()}};
    // The extras are copied after the fixed figures, so one with the same name would replace a
    // fixed figure. The battle counts are set later still and so have the last word.
    for (auto& [k, v] : extra.items()) data[k] = v;
    BattleCounts battle = battleCounts(e);
    data["fighters"] = battle.fighters;
    data["projectiles"] = battle.projectiles;
    data["particles"] = battle.particles;
    recorder_.emit(now(), "stats", "stats", dump(data));
    return "";
}

std::string Driver::perform(const command::Board&) {
    // boardRecord() already returns finished JSON text; passing it through dump() would turn it
    // into one quoted string.
    recorder_.emit(now(), "board", "board", boardRecord(live_->engine()));
    return "";
}

// As the plug-in sends it: posted now, delivered at the next frame; an unknown object or method
// is the warning line the delivery writes, not a failed command.
std::string Driver::perform(const command::Message& c) {
    engine::JavaMessage::send(c.object, c.method, c.text);
    return "";
}

namespace {
// One argument of a delivered callback, boxed as the method's parameter of that place wants it.
engine::JavaValue boxedAs(const command::PluginCallback::Arg& arg,
                          std::optional<engine::JavaValue::Type> wanted) {
    using T = engine::JavaValue::Type;
    struct Box {
        std::optional<T> wanted;
        engine::JavaValue operator()(std::monostate) const { return nullptr; }
        engine::JavaValue operator()(const std::string& text) const { return text; }
        engine::JavaValue operator()(bool value) const { return value; }
        // A whole number in the script has no Java type of its own, so the parameter decides: 5
        // becomes a Long for a long parameter and a Float for a float one. Without a known type it
        // is boxed as an Int.
        engine::JavaValue operator()(int64_t value) const {
            if (wanted == T::Long) return value;
            if (wanted == T::Float) return float(value);
            if (wanted == T::Double) return double(value);
            return int32_t(value);
        }
        // A number with a fraction is boxed as a Float unless the parameter says otherwise. For a
        // whole-number parameter the fraction is cut off, so 2.9 becomes 2.
        engine::JavaValue operator()(double value) const {
            if (wanted == T::Int) return int32_t(value);
            if (wanted == T::Long) return int64_t(value);
            if (wanted == T::Double) return value;
            return float(value);
        }
    };
    return std::visit(Box{wanted}, arg);
}
}  // namespace

std::string Driver::perform(const command::PluginCallback& c) {
    PluginProxy* proxy = PluginProxy::find(c.interfaceName, c.instance);
    if (!proxy) return "no proxy " + std::to_string(c.instance) + " of " + c.interfaceName;
    // The row of the method with as many parameters, else the first of its name.
    const PluginProxy::Callback* row = nullptr;
    for (const auto& candidate : proxy->callbacks())
        if (candidate.method == c.method && (!row || candidate.params.size() == c.args.size()))
            row = &candidate;
    engine::JavaArgs args;
    for (size_t i = 0; i < c.args.size(); ++i) {
        std::optional<engine::JavaValue::Type> wanted;
        // Arguments beyond the row's parameters, or all of them when no row was found, are boxed
        // by their own type.
        if (row && i < row->params.size()) wanted = row->params[i];
        args.push_back(boxedAs(c.args[i], wanted));
    }
    // From a thread of its own, as the plug-in calls; the bridge posts to the main thread.
    std::shared_ptr<engine::JavaInstance> face = proxy->javaSide();
    std::string failure;
    // The join makes it sound to capture locals by reference and to read `failure` without a lock.
    // The main thread is blocked meanwhile, so work posted to it runs in a later frame, and a
    // callback that waited for such work would hang here.
    std::thread([&] {
        try {
            face->call(c.method, args);
        } catch (const std::exception& e) {
            // An exception that leaves a thread's function ends the whole process, so it is caught
            // here and becomes the reason for the command's failure.
            failure = e.what();
        }
    }).join();
    return failure;
}

}  // namespace muster::drive

// ---- billboards ----
namespace muster::drive {

namespace {
// Measured along the ray from the camera, before the height is dropped; seen from above at a
// slant, the row therefore stands less than this far away over the ground.
constexpr float kRowDistance = 22;
constexpr float kRowSpacing = 8;

// The record of one try: which network placed which board, whether it is a copy, where it shows
// on the screen and whether a UI target lies there.
Json billboardRecord(BaseAdCanvasObject* board, const std::string& size) {
    Json data{{"size", size}};
    if (!board || !board->adCanvasHelper) {
        // A try that placed nothing is still recorded, with a null network and the size that was
        // asked for.
        data["network"] = nullptr;
        return data;
    }
    const std::string network = board->adCanvasHelper->networkName();
    data["network"] = network;
    // Replaces the requested size with that of the board actually placed, as the two may differ.
    data["size"] = sizeName(board->adType);
    data["board"] = network + "/" + sizeName(board->adType) + "/" + std::to_string(board->serial);
    data["copy"] = board->serial != 0;
    engine::Engine& e = engine::Engine::current();
    engine::Camera* camera = engine::Camera::main(e);
    if (camera) {
        engine::Vec3 centre = board->transform().position() + engine::Vec3{0, 4.7f, 0};
        engine::Vec3 at = engine::Screen::of(e).worldToScreenPoint(*camera, centre);
        // Two numbers in braces make the JSON array [x, y], unlike the object with x and y keys in
        // the `board` record. Without a main camera both this key and `covered` are left out.
        data["screen"] = {std::lround(at.x), std::lround(at.y)};
        engine::EventSystem* events = engine::EventSystem::currentOrNull();
        data["covered"] = events && !events->hitsUnder({at.x, at.y}).empty();
    }
    return data;
}
}  // namespace

std::string Driver::perform(const command::Billboard& c) {
    using Mode = command::Billboard::Mode;
    // Handled ahead of the manager check, so freeing does not report a missing manager as a
    // failure.
    if (c.mode == Mode::Free) {
        AdCanvasHelper::FreeAll();
        return "";
    }
    if (!AdCanvasHelper::Instance()) return "no billboard manager";
    if (c.mode == Mode::Slots) {
        for (BaseAdCanvasObject* board : BillboardDebug::placeAtSlots())
            recorder_.emit(now(), "billboard", "slot", dump(billboardRecord(board, "Size6x5")));
        return "";
    }
    engine::Engine& e = live_->engine();
    engine::Camera* camera = engine::Camera::main(e);
    if (!camera) return "no camera";
    AdCanvasHelper::OnChangeCamera(camera);
    engine::Screen& screen = engine::Screen::of(e);
    engine::Vec2 point = c.at.value_or(engine::Vec2{float(screen.width()) / 2, float(screen.height()) / 2});
    engine::Ray ray = screen.screenPointToRay(*camera, point);
    engine::Vec3 centre = ray.origin + ray.direction * kRowDistance;
    // Puts the row on the plane y = 0, whatever height the ray has reached.
    centre.y = 0;
    engine::Vec3 right = camera->transform().right();
    right.y = 0;
    // With its height removed, the camera's right vector can have no length left, and normalizing
    // it would then give NaN positions; the world's x axis is used instead.
    right = glm::length(right) > 0 ? glm::normalize(right) : engine::Vec3{1, 0, 0};
    AdCanvasSize size = AdCanvasSize::Size6x5;
    parseSizeName(c.size, size);
    for (int i = 0; i < c.count; ++i) {
        // Spreads the row evenly about its centre: three boards stand at -8, 0 and 8, two at -4
        // and 4, and a single one at 0.
        const float offset = (float(i) - float(c.count - 1) / 2) * kRowSpacing;
        BaseAdCanvasObject* board =
            AdCanvasHelper::GenAd(size, centre + right * offset, false, -camera->transform().forward(),
                                  &camera->gameObject(), 2, false, -1);
        if (board && c.withDefault) board->setTextDefault();
        // Each try gets a record, also one that placed no board; that is a result to report and
        // does not fail the command.
        recorder_.emit(now(), "billboard", "try", dump(billboardRecord(board, c.size)));
    }
    return "";
}

}  // namespace muster::drive
// ---- end of billboards ----
