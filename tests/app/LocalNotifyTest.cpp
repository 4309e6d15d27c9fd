// The notification schedule's hand-over: once per version, an empty list that only stores its
// version, a plug-in that throws (nothing stored, tried again next launch), a malformed or
// missing schedule, and the schedule's two text forms.
#include "app/notify/LocalNotify.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/AppFixture.h"
#include "app/notify/NotifyObject.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaPlayer.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

// Version 3 with two different times, 08:05 and 20:00. The tests compare the stored version with
// the 3 and build a clash of times on the first entry.
constexpr const char* kTwoEntries =
    R"({"ver":3,"data":[{"id":1,"hour":8,"minus":5,"repeat":"daily","titleNoti":"Hi","msgNoti":"Come back"},)"
    R"({"id":2,"hour":20,"minus":0,"repeat":"","titleNoti":"Night","msgNoti":"Battle"}]})";

// Each test writes a schedule file, launches with chosen settings and runs the hand-over. It then
// checks which plug-in methods were called and which version was stored.
class LocalNotifyTest : public apptest::AppFixture {
  protected:
    // Records the notification calls of the running engine (its teardown drops the listener).
    void listen() {
        // Added anew after each launch, because the listener goes with the engine it was added to.
        engine::JavaCallLog::addListener([this](const engine::JavaCallRecord& call) {
            if (call.method.find("Notify") == std::string::npos) return;
            calls.push_back(call.method);
            // Only a text in last place is kept, so a call without one leaves the earlier value
            // standing.
            if (!call.args.empty() && call.args.back().type() == engine::JavaValue::Type::Text)
                lastArgument = call.args.back().text();
        });
    }
    // Launches with the schedule resource holding `schedule` (none for nullptr) and hands over.
    void handOver(const char* schedule, std::map<std::string, engine::SettingValue> stored = {}) {
        const auto assets = dir.path() / "assets";
        // Removed first, so that a launch with no schedule cannot read the file of an earlier
        // hand-over in the same test.
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "LocalNotify/Android");
        if (schedule) std::ofstream(assets / "LocalNotify/Android/dataNotify.json") << schedule;
        launch(std::move(stored));
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(dir.path() / "data", assets));
        listen();
        // Drops the calls of earlier launches, so the expected lists below hold those of this
        // hand-over alone.
        calls.clear();
        LocalNotify::handOver();
    }
    // A result of -1 means that no version has been stored.
    int version() { return settings->getInt("mem_ver_data_noti", -1); }

    host::testing::TempDir dir;
    std::vector<std::string> calls;
    std::string lastArgument;
};

TEST_F(LocalNotifyTest, AScheduleIsHandedOverOncePerVersion) {
    handOver(kTwoEntries);
    EXPECT_THAT(calls, ElementsAre("setupEnviromentNotify", "setupPushNotify"));
    EXPECT_EQ(version(), 3);
    EXPECT_EQ(lastArgument, NotifyObject::parse(kTwoEntries)->data2String());

    // quit() ends the running app and gives its settings to the next launch, which therefore
    // starts with version 3 already stored.
    handOver(kTwoEntries, quit());
    EXPECT_THAT(calls, ElementsAre("setupEnviromentNotify")) << "the environment every launch, the list once";
    EXPECT_EQ(version(), 3);
}

TEST_F(LocalNotifyTest, AnEmptyListStoresItsVersionAndHandsNothingOver) {
    // The stored 3 differs from the schedule's 4, so it is the empty list, not a known version,
    // that keeps setupPushNotify from being called.
    handOver(R"({"ver":4,"data":[]})", {{"mem_ver_data_noti", 3}});
    EXPECT_THAT(calls, ElementsAre("setupEnviromentNotify"));
    EXPECT_EQ(version(), 4);
}

TEST_F(LocalNotifyTest, AFailingPluginStoresNothingAndTheNextLaunchTriesAgain) {
    sandbox.pluginFailures = {"setupPushNotify"};
    handOver(kTwoEntries);
    // The version may be stored only after the plug-in call has returned. Stored earlier, it would
    // make the next launch skip a list that never arrived.
    EXPECT_EQ(version(), -1) << "the version waits for a hand-over that returned";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("mysdk: notify setupLocalNotifyNotify failed");
    })) << "logged with its step";

    sandbox.pluginFailures = {"setupEnviromentNotify"};
    handOver(kTwoEntries, quit());
    EXPECT_THAT(calls, ElementsAre("setupEnviromentNotify")) << "no list after a failed set-up";
    EXPECT_EQ(version(), -1);

    // The version is still unset after two failed launches, so this one hands the list over and
    // stores 3.
    sandbox.pluginFailures = {};
    handOver(kTwoEntries, quit());
    EXPECT_EQ(version(), 3);
}

TEST_F(LocalNotifyTest, AMalformedOrMissingScheduleInstallsNothing) {
    // One wrong type anywhere refuses the whole schedule: data as an object, an entry that is a
    // number, a version in quotes or an hour as a word. The version 5 beside them is not stored
    // either.
    for (const char* bad :
         {"", "not json", "[1,2]", R"({"ver":5,"data":{"id":1}})", R"({"ver":5,"data":[7]})",
          R"({"ver":"5","data":[]})", R"({"ver":5,"data":[{"id":1,"hour":"eight"}]})"}) {
        SCOPED_TRACE(bad);
        handOver(bad);
        EXPECT_THAT(calls, ElementsAre("setupEnviromentNotify"));
        EXPECT_EQ(version(), -1);
    }
    handOver(nullptr);
    EXPECT_EQ(version(), -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalNotifyTest, TheScheduleWritesItsListAndGroupsItsTimes) {
    NotifyObject schedule = *NotifyObject::parse(kTwoEntries);
    EXPECT_EQ(schedule.data2String(),
              R"([{"id":1,"hour":8,"minus":5,"repeat":"daily","titleNoti":"Hi","msgNoti":"Come back"},)"
              R"({"id":2,"hour":20,"minus":0,"repeat":"","titleNoti":"Night","msgNoti":"Battle"}])");
    // A schedule without entries gives an empty text, not "[]".
    EXPECT_EQ(NotifyObject{}.data2String(), "");

    // This entry shares 08:05 with the first one, so three entries make two groups. The key is
    // hour and minute, each padded to two digits.
    schedule.data.push_back({.id = 9, .hour = 8, .minus = 5});
    auto groups = schedule.getGroupNoti();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at("08:05").id, 1) << "the first at a time stays";
    EXPECT_EQ(groups.at("20:00").id, 2);
}

TEST_F(LocalNotifyTest, TheShippedScheduleReadsAndNamesTheActivity) {
    launch();
    app->provide<engine::Files>(std::make_shared<host::DiskFiles>(dir.path() / "data", MUSTER_ASSET_DIR));
    std::vector<std::string> environment;
    // The listener captures a local vector by reference, so it is removed by its id before the
    // test ends.
    int id = engine::JavaCallLog::addListener([&](const engine::JavaCallRecord& call) {
        if (call.method == "setupEnviromentNotify")
            for (auto& a : call.args) environment.push_back(a.text());
    });
    LocalNotify::handOver();
    engine::JavaCallLog::removeListener(id);
    EXPECT_THAT(environment, ElementsAre(engine::JavaPlayer::kActivityClassName, "app_icon"));
    // Checked only as positive, so the shipped schedule can raise its version without a change
    // here.
    EXPECT_GT(version(), 0);
}

}  // namespace
