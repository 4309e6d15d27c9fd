#include "host/sandbox/FirebaseStandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/time/Clocks.h"

namespace {

using namespace engine;
using host::FirebaseBehaviour;

// One engine on a manual clock with the stand-ins installed; `advance` moves the wall clock and
// runs a frame, which settles the service threads and drains the main-thread dispatcher.
class FirebaseStandInTest : public ::testing::Test {
  protected:
    // May be called again within one test, as the loops do. Take the service pointers from
    // `currentOrNull` after the call, not before, so that they belong to the newest install.
    void install(FirebaseBehaviour behaviour = {},
                 host::RemoteConfigStandIn::Values published = {{"cf_text", "a,b"}, {"cf_count", "12"}}) {
        // Has to come before the install, which is handed the whole config.
        config.firebase = behaviour;
        host::installFirebaseStandIns(engine, config, std::move(published), threads);
    }
    // The sink's lambda captures `this`. The destructor body runs before the members are
    // destroyed, so the sink is gone while `warnings` still exists.
    ~FirebaseStandInTest() override { Log::removeSink(logSink); }
    // Steps add up: 299 and then 1 reach a delay of 300 exactly. `advance(0)` leaves the time
    // alone but still runs a frame, which delivers answers that are already due.
    void advance(int64_t millis) {
        clock->set(clock->utcMillis() + millis);
        engine.step();
    }
    // Keeps the order of arrival, so a test can compare the full sequence of calls and would
    // notice an extra one.
    std::vector<std::string> reportNames(ServiceReportKind kind) const {
        std::vector<std::string> names;
        for (auto& r : reports)
            if (r.kind == kind) names.push_back(r.name);
        return names;
    }

    // Declared first because the engine and the threads are both constructed from it.
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    Engine engine{{clock, 1}};
    host::SandboxThreads threads{*clock};
    host::SandboxConfig config;
    std::vector<ServiceReport> reports;
    std::vector<std::string> warnings;
    int logSink = 0;

    void SetUp() override {
        // Ties the service threads to the engine's frames. Without this, a check right after
        // `advance` could run before a worker had given its answer.
        threads.settleEachFrame(engine);
        ServiceReports::of(engine).addListener([this](const ServiceReport& r) { reports.push_back(r); });
        logSink = Log::addSink({[this](LogLevel level, std::string_view text) {
                                    if (level == LogLevel::Warning) warnings.emplace_back(text);
                                },
                                {}});
    }
};

TEST_F(FirebaseStandInTest, TheDependencyCheckAnswersTheConfiguredStatusOnTheMainThreadAfterItsDelay) {
    // The second status is a failure, which must reach the callback just as a good one does. It
    // runs in the same engine, on a fresh install.
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        FirebaseBehaviour behaviour;
        behaviour.dependencyStatus = status;
        behaviour.readyMillis = 300;
        install(behaviour);
        std::vector<DependencyStatus> answers;
        std::thread::id answeredOn;
        FirebaseApp::currentOrNull()->checkAndFixDependencies([&](DependencyStatus s) {
            answers.push_back(s);
            answeredOn = std::this_thread::get_id();
        });
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        advance(299);
        EXPECT_TRUE(answers.empty()) << "not before its delay";
        advance(1);
        ASSERT_EQ(answers, std::vector<DependencyStatus>{status});
        // The test's own thread runs the frames, so it is the main thread here.
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
        // Both passes append to the same reports, hence the last name and not the whole list.
        EXPECT_EQ(reportNames(ServiceReportKind::Sdk).back(), "firebase.checkAndFixDependencies");
    }
}

TEST_F(FirebaseStandInTest, AFetchThenActivationServesThePublishedValues) {
    install();
    RemoteConfig& remote = *RemoteConfig::currentOrNull();
    std::vector<bool> fetched;
    remote.fetch(0, [&](bool completed) { fetched.push_back(completed); });
    // The status turns to pending inside the call itself, before the clock has moved.
    EXPECT_EQ(remote.lastFetchStatus(), LastFetchStatus::Pending);
    // 499 and then 1: with the default behaviour a fetch takes 500 milliseconds.
    advance(499);
    EXPECT_TRUE(fetched.empty());
    advance(1);
    ASSERT_EQ(fetched, std::vector<bool>{true});
    EXPECT_EQ(remote.lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(remote.value("cf_count").text(), "") << "fetched values wait for activation";

    std::vector<bool> activations;
    remote.activate([&](bool changed) { activations.push_back(changed); });
    EXPECT_TRUE(activations.empty()) << "never inside the call";
    advance(0);
    ASSERT_EQ(activations, std::vector<bool>{true});
    EXPECT_EQ(remote.value("cf_text").text(), "a,b");
    EXPECT_EQ(remote.value("cf_count").asLong(), 12);
    EXPECT_EQ(remote.value("no_such_key").text(), "");
    // The reading is an optional, and this asks for an empty one: a missing key must not read as
    // the number 0, which would fail here.
    EXPECT_FALSE(remote.value("no_such_key").asLong());

    // Activating again without a fetch in between answers false, yet it is still reported as a
    // call, as the list below shows.
    remote.activate([&](bool changed) { activations.push_back(changed); });
    advance(0);
    EXPECT_EQ(activations, (std::vector<bool>{true, false})) << "nothing new fetched";
    EXPECT_EQ(reportNames(ServiceReportKind::Sdk),
              (std::vector<std::string>{"remote_config.fetch", "remote_config.activate",
                                        "remote_config.activate"}));
    // Report arguments are text, so the 0 given to `fetch` comes back as "0".
    EXPECT_EQ(reports.front().args, (ServiceArgs{{"cache_age_seconds", "0"}}));
}

TEST_F(FirebaseStandInTest, AFailedOrUnfinishedFetchBringsNoValues) {
    struct Case {
        LastFetchStatus status;
        bool completes;
        LastFetchStatus expected;
    };
    // The first fetch finishes with a failure, so its callback hears true. The second never
    // finishes: its callback hears false and the status stays pending, although the configured
    // status is success.
    for (Case c : {Case{LastFetchStatus::Failure, true, LastFetchStatus::Failure},
                   Case{LastFetchStatus::Success, false, LastFetchStatus::Pending}}) {
        FirebaseBehaviour behaviour;
        behaviour.fetchStatus = c.status;
        behaviour.fetchCompletes = c.completes;
        install(behaviour);
        RemoteConfig& remote = *RemoteConfig::currentOrNull();
        std::vector<bool> fetched;
        remote.fetch(0, [&](bool completed) { fetched.push_back(completed); });
        advance(behaviour.fetchMillis);
        EXPECT_EQ(fetched, std::vector<bool>{c.completes});
        EXPECT_EQ(remote.lastFetchStatus(), c.expected);
        // An empty callback is accepted. Activation after such a fetch must leave "cf_text" empty,
        // even though the install published "a,b" for it.
        remote.activate({});
        advance(0);
        EXPECT_EQ(remote.value("cf_text").text(), "");
    }
}

TEST(RemoteValue, IntegerAndDoubleReadingsFailOnAnythingElse) {
    struct Case {
        const char* text;
        std::optional<int64_t> whole;
        std::optional<double> number;
    };
    // The whole text has to be a finite number. "12abc" fails on its tail and "1e999" is too large
    // for a double. "1e3" reads as 1000.0 but not as an integer. 9223372036854775808 is one past
    // the largest `int64_t`, so the integer reading fails instead of clamping, while a double
    // holds it exactly.
    const Case cases[] = {
        {"12", 12, 12.0},
        {"-7", -7, -7.0},
        {"2.5", std::nullopt, 2.5},
        {"1e3", std::nullopt, 1000.0},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"NaN", std::nullopt, std::nullopt},
        {"Infinity", std::nullopt, std::nullopt},
        {"-Infinity", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        RemoteValue value(c.text);
        // The text comes back unchanged even when neither number reading works.
        EXPECT_EQ(value.text(), c.text);
        EXPECT_EQ(value.asLong(), c.whole) << c.text;
        EXPECT_EQ(value.asDouble(), c.number) << c.text;
    }
}

TEST_F(FirebaseStandInTest, AnalyticsEventsAreRecordedWithTypedParametersAndBadNamesAreWarnedAbout) {
    install();
    AnalyticsService& analytics = *AnalyticsService::currentOrNull();
    analytics.logEvent("ad_impression", {{"ad_platform", std::string("admob")}, {"value", 0.0025}});
    // A count of one also shows that installing makes no reports of its own.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, ServiceReportKind::AnalyticsService);
    EXPECT_EQ(reports[0].name, "ad_impression");
    ASSERT_EQ(reports[0].params.size(), 2u);
    // Parameters keep their order and their type: `std::get` throws if the value was stored as
    // anything else.
    EXPECT_EQ(std::get<std::string>(reports[0].params[0].value), "admob");
    EXPECT_EQ(std::get<double>(reports[0].params[1].value), 0.0025);
    EXPECT_TRUE(warnings.empty());

    // One broken rule a name: empty, a leading digit, a space, a dot, two reserved prefixes, a
    // reserved event name, and 41 characters where 40 is the most.
    const char* rejected[] = {"",
                              "1st_level",
                              "has space",
                              "has.dot",
                              "firebase_own",
                              "ga_x",
                              "session_start",
                              "a_name_of_forty_one_characters_is_too_lon"};
    for (const char* name : rejected) {
        // Cleared on each pass, so that the count below belongs to this name alone.
        warnings.clear();
        analytics.logEvent(name);
        EXPECT_EQ(warnings.size(), 1u) << name;
        EXPECT_EQ(reports.back().name, name) << "still recorded";
    }
    warnings.clear();
    // Capitals, digits and underscores after a first letter are fine, so the event name adds no
    // warning. The two come from the hyphen in "bad-param" and from a value of 101 characters.
    analytics.logEvent("Level_success_0001",
                       {{"bad-param", std::string("x")}, {"ok", std::string(101, 'v')}});
    EXPECT_EQ(warnings.size(), 2u) << "a bad parameter name and an overlong text value";
    warnings.clear();
    analytics.logEvent("a_name_of_forty_characters_is_just_right");
    EXPECT_TRUE(warnings.empty());

    // A user property travels as text arguments, unlike an event's typed parameters.
    analytics.setUserProperty("tier", "0");
    EXPECT_EQ(reports.back().name, "analytics.setUserProperty");
    EXPECT_EQ(reports.back().args, (ServiceArgs{{"name", "tier"}, {"value", "0"}}));
}

TEST_F(FirebaseStandInTest, TheTokenComesOnTheMessagingThreadAfterRegistrationAndIsNeverPrinted) {
    FirebaseBehaviour behaviour;
    behaviour.tokenMillis = 1000;
    install(behaviour);
    Messaging& messaging = *Messaging::currentOrNull();
    // The handler runs on the messaging thread while the lists belong to the test, so it appends
    // under this lock.
    std::mutex mutex;
    std::vector<std::string> tokens;
    std::vector<std::thread::id> tokenThreads;
    auto handler = [&](const std::string& token) {
        std::lock_guard lock(mutex);
        tokens.push_back(token);
        tokenThreads.push_back(std::this_thread::get_id());
    };
    messaging.addTokenHandler(handler);
    // Five times the token's delay passes without a token: the delay counts from enabling
    // registration, not from the install or from adding a handler.
    advance(5000);
    EXPECT_TRUE(tokens.empty()) << "no registration asked for";

    messaging.setTokenRegistrationOnInitEnabled(true);
    advance(999);
    EXPECT_TRUE(tokens.empty());
    advance(1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_NE(tokenThreads[0], std::this_thread::get_id());
    EXPECT_FALSE(tokens[0].empty());
    EXPECT_EQ(Log::mask("token=" + tokens[0]), "token=***");

    // The same function is added a second time under its own id. Two tokens in all, not three,
    // show that the first registration is not called again.
    int late = messaging.addTokenHandler(handler);
    advance(0);
    ASSERT_EQ(tokens.size(), 2u) << "a later handler hears the token it missed";
    EXPECT_EQ(tokens[1], tokens[0]);
    messaging.removeTokenHandler(late);

    std::vector<PushMessage> messages;
    std::thread::id messageThread;
    auto* standIn = dynamic_cast<host::MessagingStandIn*>(&messaging);
    ASSERT_TRUE(standIn);
    messaging.addMessageHandler([&](const PushMessage& m) {
        messages.push_back(m);
        messageThread = std::this_thread::get_id();
    });
    standIn->push({"sender", "m1", {{"k", "v"}}});
    EXPECT_TRUE(messages.empty());
    advance(0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].data, (std::vector<std::pair<std::string, std::string>>{{"k", "v"}}));
    EXPECT_NE(messageThread, std::this_thread::get_id());
}

TEST_F(FirebaseStandInTest, SubscriptionsCompleteOnAWorkerThreadNeverInsideTheCall) {
    install();
    Messaging& messaging = *Messaging::currentOrNull();
    // Atomic because the callbacks count on a worker while the test reads.
    std::atomic<int> done{0};
    std::thread::id doneOn;
    messaging.subscribe("/topics/all", [&](bool ok) {
        EXPECT_TRUE(ok);
        doneOn = std::this_thread::get_id();
        ++done;
    });
    messaging.unsubscribe("/topics/all", [&](bool) { ++done; });
    EXPECT_EQ(done, 0);
    // Settles the threads directly, with no frame and no clock movement: completion needs neither
    // the main-thread dispatcher nor a delay.
    threads.settle();
    EXPECT_EQ(done, 2);
    EXPECT_NE(doneOn, std::this_thread::get_id());
    EXPECT_EQ(reportNames(ServiceReportKind::Sdk),
              (std::vector<std::string>{"messaging.subscribe", "messaging.unsubscribe"}));
    EXPECT_EQ(reports[0].args, (ServiceArgs{{"topic", "/topics/all"}}));
}

}  // namespace
