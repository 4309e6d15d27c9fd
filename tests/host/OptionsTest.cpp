/*
 * Checks that the command line and the JSON files it names become either one filled options value
 * or one line of error with an exit code. The fixture gives the running test a folder of its own,
 * writes input files there and calls the parser with an argument vector like the one `main` gets,
 * plus the folder of the real asset files. Those assets supply the defaults, so most expectations
 * compare a parse with overrides against a plain one.
 */
#include "host/desktop/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using host::Options;
using host::parseOptions;
using host::Program;
namespace fs = std::filesystem;

// The test's input files live under `dir_`, which is made before and removed after it.
class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture that run side by
        // side do not share files.
        dir_ = fs::temp_directory_path() /
               ("muster-options-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left if it ended before its TearDown.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The driver program needs a script as its argument; this is a small one for the cases
        // that are about something else.
        write("script.txt", "wait 1\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The unnamed stream closes before the path is returned, so the parser sees the finished file.
    // Writing the same name again replaces the content, which the loop over admob files relies on.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    // Takes the arguments by value because it puts the program's name in front, as argv[0]. That
    // insert has to come before the pointers are collected: `argv` points into the strings of
    // `args`, and inserting later could move them. Both vectors live until the parser returns.
    host::OptionsResult parse(Program program, std::vector<std::string> args) {
        args.insert(args.begin(), program == Program::Driver ? "muster-drive" : "muster");
        std::vector<const char*> argv;
        for (auto& a : args) argv.push_back(a.c_str());
        return parseOptions(program, int(argv.size()), argv.data(), MUSTER_ASSET_DIR);
    }
    // Just a path; the fixture does not create the folder. It lies under `dir_`, so TearDown
    // removes whatever a parse puts there.
    std::string data() const { return (dir_ / "data").string(); }
    std::string script() const { return (dir_ / "script.txt").string(); }

    fs::path dir_;
};

TEST_F(OptionsTest, BadOptionsAndFilesGiveOneLineAndExitCodeTwo) {
    // Cut off after the colon, so it fails as JSON. The next file is sound JSON but holds an array
    // where an object is required, which gives a different message.
    std::string notJson = write("broken.json", "{\"country\": ");
    std::string list = write("list.json", "[1, 2]");
    // A misspelt member is an error rather than ignored, so a typo cannot quietly leave a default
    // in place.
    std::string unknown = write("unknown.json", R"({"contry": "de"})");
    std::string wrongKind = write("kind.json", R"({"fill": {"admob": "yes"}})");
    // Has the right shape but names a day that does not exist: February never has 30 days.
    std::string badStart = write("start.json", R"({"start_time": "2030-02-30T12:00:00Z"})");
    // More than a whole day, which is 1440 minutes.
    std::string badOffset = write("offset.json", R"({"utc_offset_minutes": 2000})");
    // A conversion is an object or null, as the override test below shows; bare text is refused.
    std::string badConversion = write("conversion.json", R"({"conversion": "organic"})");
    std::string badKey = write("key.json", R"({"ingest_key": 12})");
    std::string badDelay = write("delay.json", R"({"delay_ms": {"admob": -5}})");
    // Names of states must match exactly: "success" is refused. Times must be whole and not
    // negative, and they have an upper bound: 90000000 ms is a sound number but means 25 hours.
    // The order matters, since the cases below pick these files by index.
    std::string badServices[] = {
        write("fb1.json", R"({"firebase": {"dependency_status": "Fine"}})"),
        write("fb2.json", R"({"firebase": {"fetch_status": "success"}})"),
        write("fb3.json", R"({"firebase": {"fetch_ms": -1}})"),
        write("fb4.json", R"({"firebase": {"token_ms": 2.5}})"),
        write("fb5.json", R"({"firebase": {"fetch_completes": "yes"}})"),
        write("fb6.json", R"({"firebase": {"ready_later_ms": 5}})"),
        write("fb7.json", R"({"firebase": 300})"),
        write("af1.json", R"({"attribution": {"conversion_ms": "soon"}})"),
        write("af2.json", R"({"attribution": {"conversion_ms": 90000000}})"),
    };
    // Covers wrong types, unknown networks and ad kinds, and members put in the wrong place, such
    // as `fill` inside `admob`. In ad5 the banner entry is fine and the poster is not, so the
    // message must name the faulty entry and not just the member around it. `create_fail` may be a
    // bool or a count from 1, so 0 is refused.
    std::string badAds[] = {
        write("ad1.json", R"({"reward": {"admob": "later"}})"),
        write("ad2.json", R"({"reward": {"admob": true}})"),
        write("ad3.json", R"({"close_after_seconds": -1})"),
        write("ad4.json", R"({"reward_seconds": "5"})"),
        write("ad5.json", R"({"fill_by_kind": {"admob": {"banner": true, "poster": false}}})"),
        write("ad6.json", R"({"fill_by_kind": {"adnet": {"banner": true}}})"),
        write("ad7.json", R"({"fill_by_kind": {"admob": {"banner": 1}}})"),
        write("ad8.json", R"({"fill_by_kind": {"admob": true}})"),
        write("ad9.json", R"({"fill_by_unit": {"ca-app-pub-1": "no"}})"),
        write("ad10.json", R"({"fill_by_unit": [true]})"),
        write("ad11.json", R"({"fill": {"adnet": true}})"),
        write("ad12.json", R"({"admob": {"paid": 2.5}})"),
        write("ad13.json", R"({"admob": {"create_fail": "yes"}})"),
        write("ad14.json", R"({"admob": {"create_fail": 0}})"),
        write("ad15.json", R"({"admob": {"click": 1}})"),
        write("ad16.json", R"({"admob": {"fill": true}})"),
        write("ad17.json", R"({"admob": {"create_fail": [1]}})"),
    };
    // The start error must be text, the revenue a number or null, and the network name may not be
    // empty.
    std::string badIron[] = {
        write("ir1.json", R"({"ironsource": {"start_delay_ms": -5}})"),
        write("ir2.json", R"({"ironsource": {"start_error": 3}})"),
        write("ir3.json", R"({"ironsource": {"revenue": "a lot"}})"),
        write("ir4.json", R"({"ironsource": {"network": ""}})"),
        write("ir5.json", R"({"ironsource": {"banner_refresh_s": -1}})"),
        write("ir6.json", R"({"ironsource": {"refresh": 30}})"),
        write("ir7.json", R"({"ironsource": 1})"),
    };
    // `mentions` is a piece of text the message must contain, so wording may change as long as the
    // option or member at fault is still named.
    struct Case {
        Program program;
        std::vector<std::string> args;
        const char* mentions;
    };
    // The largest seed is 18446744073709551615, the top of 64 bits without sign; the one tried
    // here is one more. Sizes fail for a missing height, a third number or too few pixels. Member
    // names are expected in quotes with their full dotted path, so that a reader can find the
    // entry in a nested file. A folder given as a file counts as unreadable. When adding a file to
    // one of the arrays above, append it, or the indexes here point to the wrong one.
    const std::vector<Case> cases = {
        {Program::Game, {"--frobnicate"}, "--frobnicate"},
        {Program::Game, {"--seed", "abc"}, "--seed"},
        {Program::Game, {"--seed", "-1"}, "--seed"},
        {Program::Game, {"--seed", "18446744073709551616"}, "--seed"},
        {Program::Game, {"--size", "540"}, "--size"},
        {Program::Game, {"--size", "540x960x2"}, "--size"},
        {Program::Game, {"--size", "10x10"}, "--size"},
        {Program::Game, {"--sandbox"}, "--sandbox"},
        {Program::Game, {"--sandbox", (dir_ / "missing.json").string()}, "cannot read"},
        {Program::Game, {"--sandbox", notJson}, "not valid JSON"},
        {Program::Game, {"--config", dir_.string()}, "cannot read"},
        {Program::Game, {"--remote-config", list}, "one JSON object"},
        {Program::Game, {"--sandbox", unknown}, "'contry'"},
        {Program::Game, {"--sandbox", wrongKind}, "'fill.admob'"},
        {Program::Game, {"--sandbox", badOffset}, "utc_offset_minutes"},
        {Program::Game, {"--sandbox", badConversion}, "'conversion'"},
        {Program::Game, {"--sandbox", badDelay}, "'delay_ms.admob'"},
        {Program::Game, {"--config", badKey}, "'ingest_key'"},
        {Program::Game, {"--sandbox", badServices[0]}, "'firebase.dependency_status'"},
        {Program::Game, {"--sandbox", badServices[1]}, "'firebase.fetch_status'"},
        {Program::Game, {"--sandbox", badServices[2]}, "'firebase.fetch_ms'"},
        {Program::Game, {"--sandbox", badServices[3]}, "'firebase.token_ms'"},
        {Program::Game, {"--sandbox", badServices[4]}, "'firebase.fetch_completes'"},
        {Program::Game, {"--sandbox", badServices[5]}, "'firebase.ready_later_ms'"},
        {Program::Game, {"--sandbox", badServices[6]}, "'firebase'"},
        {Program::Game, {"--sandbox", badServices[7]}, "'attribution.conversion_ms'"},
        {Program::Game, {"--sandbox", badServices[8]}, "'attribution.conversion_ms'"},
        {Program::Game, {"--sandbox", badAds[0]}, "'reward.admob'"},
        {Program::Game, {"--sandbox", badAds[1]}, "'reward.admob'"},
        {Program::Game, {"--sandbox", badAds[2]}, "'close_after_seconds'"},
        {Program::Game, {"--sandbox", badAds[3]}, "'reward_seconds'"},
        {Program::Game, {"--sandbox", badAds[4]}, "'fill_by_kind.admob.poster'"},
        {Program::Game, {"--sandbox", badAds[5]}, "'fill_by_kind.adnet'"},
        {Program::Game, {"--sandbox", badAds[6]}, "'fill_by_kind.admob.banner'"},
        {Program::Game, {"--sandbox", badAds[7]}, "'fill_by_kind.admob'"},
        {Program::Game, {"--sandbox", badAds[8]}, "'fill_by_unit.ca-app-pub-1'"},
        {Program::Game, {"--sandbox", badAds[9]}, "'fill_by_unit'"},
        {Program::Game, {"--sandbox", badAds[10]}, "'fill.adnet'"},
        {Program::Game, {"--sandbox", badAds[11]}, "'admob.paid'"},
        {Program::Game, {"--sandbox", badAds[12]}, "'admob.create_fail'"},
        {Program::Game, {"--sandbox", badAds[13]}, "'admob.create_fail'"},
        {Program::Game, {"--sandbox", badAds[14]}, "'admob.click'"},
        {Program::Game, {"--sandbox", badAds[15]}, "'admob.fill'"},
        {Program::Game, {"--sandbox", badAds[16]}, "'admob.create_fail'"},
        {Program::Game, {"--sandbox", badIron[0]}, "'ironsource.start_delay_ms'"},
        {Program::Game, {"--sandbox", badIron[1]}, "'ironsource.start_error'"},
        {Program::Game, {"--sandbox", badIron[2]}, "'ironsource.revenue'"},
        {Program::Game, {"--sandbox", badIron[3]}, "'ironsource.network'"},
        {Program::Game, {"--sandbox", badIron[4]}, "'ironsource.banner_refresh_s'"},
        {Program::Game, {"--sandbox", badIron[5]}, "'ironsource.refresh'"},
        {Program::Game, {"--sandbox", badIron[6]}, "'ironsource'"},
        {Program::Game, {"extra"}, "extra"},
        {Program::Driver, {}, "SCRIPT"},
        {Program::Driver, {(dir_ / "nope.txt").string()}, "nope.txt"},
        {Program::Driver, {"--sandbox", badStart, script()}, "start_time"},
    };
    // The arguments are joined into `shown` so that a failure tells which case it was.
    for (auto& c : cases) {
        std::string shown;
        for (auto& a : c.args) shown += a + " ";
        auto result = parse(c.program, c.args);
        EXPECT_FALSE(result.options) << shown;
        EXPECT_EQ(result.exitCode, 2) << shown;
        // The message may not even end in a line break; whoever prints it adds that.
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << shown << ": " << result.message;
        EXPECT_NE(result.message.find(c.mentions), std::string::npos) << shown << ": " << result.message;
    }
}

TEST_F(OptionsTest, DefaultsComeFromTheAssetFilesAndGivenFilesOverrideSingleMembers) {
    // This parse is the baseline: `d` refers into it, and the second half of the test compares
    // against `d`, so `plain` has to stay alive to the end.
    auto plain = parse(Program::Game, {"--data-dir", data()});
    ASSERT_TRUE(plain.options) << plain.message;
    const Options& d = *plain.options;
    EXPECT_EQ(d.width, 540);
    EXPECT_EQ(d.height, 960);
    // `rfind` with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(d.app.ingestUrl.rfind("http://sandbox.test/", 0), 0u);
    EXPECT_FALSE(d.app.ingestKey.empty());
    EXPECT_EQ(d.sandbox.country, "us");
    EXPECT_TRUE(d.sandbox.network("admob").fill);
    EXPECT_FALSE(d.sandbox.conversion);
    // 2030-01-01T12:00:00Z in milliseconds since 1970. A fixed start keeps the sandbox's clock
    // independent of the day the tests run.
    EXPECT_EQ(d.sandbox.startUtcMillis, 1'893'499'200'000);

    // Sets single entries inside nested objects, such as one network's fill and another's delay,
    // so that the checks below can tell merging from replacing.
    std::string sandbox = write("sandbox.json", R"({"country": "vn", "online": false,
        "fill": {"admob": false}, "delay_ms": {"yandex": 2500},
        "conversion": {"af_status": "Non-organic", "media_source": "sandbox_ads", "is_first_launch": true},
        "start_time": "2031-06-15T08:30:00Z", "utc_offset_minutes": 420,
        "firebase": {"dependency_status": "UnavailableMissing", "fetch_status": "Failure", "fetch_ms": 20},
        "attribution": {"conversion_ms": 40},
        "ironsource": {"start_error": "boom", "revenue": null, "banner_refresh_s": 30}})");
    std::string config =
        write("app.json", R"({"ingest_url": "http://127.0.0.1:9/push", "ingest_key": "k2"})");
    std::string remote =
        write("remote.json", R"({"cf_text": "a,b", "cf_number": 12, "cf_object": {"x": 1}})");
    // No data folder is given, so the driver has to make its own. The script is the one argument
    // without an option name and may come last.
    auto given = parse(Program::Driver, {"--sandbox", sandbox, "--config", config, "--remote-config", remote,
                                         "--size", "720x1280", "--seed", "99", "--debug", script()});
    ASSERT_TRUE(given.options) << given.message;
    const Options& o = *given.options;
    EXPECT_EQ(o.sandbox.country, "vn");
    EXPECT_FALSE(o.sandbox.online);
    EXPECT_EQ(o.sandbox.language, d.sandbox.language);  // members not given keep their defaults
    EXPECT_FALSE(o.sandbox.network("admob").fill);
    // `fill` is merged entry by entry: the file turned admob off and did not name ironsource,
    // which keeps its default.
    EXPECT_TRUE(o.sandbox.network("ironsource").fill);
    EXPECT_EQ(o.sandbox.network("yandex").delayMillis, 2500);
    EXPECT_EQ(o.sandbox.ironsource.startError, "boom");
    // Null is a value of its own here: it leaves the revenue empty, where leaving the member out
    // would keep the default.
    EXPECT_FALSE(o.sandbox.ironsource.revenue);
    EXPECT_EQ(o.sandbox.ironsource.bannerRefreshSeconds, 30);
    // Merging goes one level down as well: the file has an `ironsource` object, but without this
    // member.
    EXPECT_EQ(o.sandbox.ironsource.startDelayMillis, d.sandbox.ironsource.startDelayMillis);
    ASSERT_TRUE(o.sandbox.conversion);
    // The service's payload as given, in the file's order, typed values kept.
    EXPECT_EQ(*o.sandbox.conversion,
              R"({"af_status":"Non-organic","media_source":"sandbox_ads","is_first_launch":true})");
    // 2031-06-15T08:30:00Z exactly. The offset of 420 minutes in the same file is kept apart and
    // does not shift the start.
    EXPECT_EQ(o.sandbox.startUtcMillis, 1'939'278'600'000);
    EXPECT_EQ(o.sandbox.firebase.fetchStatus, engine::LastFetchStatus::Failure);
    EXPECT_EQ(o.sandbox.firebase.dependencyStatus, engine::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(o.sandbox.firebase.fetchMillis, 20);
    EXPECT_EQ(o.sandbox.firebase.readyMillis, d.sandbox.firebase.readyMillis);
    EXPECT_EQ(o.sandbox.conversionMillis, 40);
    EXPECT_EQ(o.sandbox.utcOffsetMinutes, 420);
    EXPECT_EQ(o.app.ingestUrl, "http://127.0.0.1:9/push");
    EXPECT_EQ(o.app.ingestKey, "k2");
    EXPECT_EQ(o.app.probeUrl, d.app.probeUrl);
    // Remote values all end up as text: a string as it is, 12 as "12", an object as compact JSON.
    // Their order is that of the file.
    EXPECT_EQ(o.remoteConfig, (std::vector<std::pair<std::string, std::string>>{
                                  {"cf_text", "a,b"}, {"cf_number", "12"}, {"cf_object", R"({"x":1})"}}));
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.seed, 99u);
    EXPECT_TRUE(o.debug);
    EXPECT_EQ(o.script, script());
    EXPECT_TRUE(o.dataDirIsTemporary);  // the driver's data folder is a fresh temporary one
    EXPECT_TRUE(fs::is_directory(o.dataDir));
    EXPECT_TRUE(fs::is_empty(o.dataDir));
    // This folder was made by the parser outside the fixture's own, so TearDown would leave it
    // behind.
    fs::remove_all(o.dataDir);

    // Null is accepted for a conversion and means there is none, unlike the bare text refused in
    // the first test.
    auto nulled = parse(Program::Game,
                        {"--data-dir", data(), "--sandbox", write("null.json", R"({"conversion": null})")});
    ASSERT_TRUE(nulled.options) << nulled.message;
    EXPECT_FALSE(nulled.options->sandbox.conversion);
}

// Fill is looked up from the narrowest rule to the widest: the ad unit, then the kind within the
// network, then the network itself. The first one that has an entry decides.
TEST_F(OptionsTest, TestAdMembersHaveDefaultsAndFillFollowsUnitThenKindThenNetwork) {
    using engine::AdKind;
    auto defaults = parse(Program::Game, {"--data-dir", data()});
    ASSERT_TRUE(defaults.options) << defaults.message;
    const host::SandboxConfig& d = defaults.options->sandbox;
    EXPECT_EQ(d.closeAfterSeconds, 1.0);
    EXPECT_EQ(d.rewardSeconds, 5.0);
    // With the asset files alone, these networks are known, fill a rewarded ad for a unit nobody
    // listed, and grant the reward before the ad closes.
    for (const char* network : {"admob", "admob_low", "ironsource", "mytarget", "yandex", "gadsme", "adverty",
                                "odeeo", "audiomob"}) {
        EXPECT_TRUE(d.knowsNetwork(network)) << network;
        EXPECT_EQ(d.network(network).reward, host::RewardTiming::BeforeClose) << network;
        EXPECT_TRUE(d.fills(network, AdKind::Rewarded, "any-unit")) << network;
    }
    EXPECT_FALSE(d.knowsNetwork("adnet"));

    // The given file's `fill_by_kind` and `fill_by_unit` replace the defaults' whole.
    std::string sandbox = write("ads.json", R"({"close_after_seconds": 2.5, "reward_seconds": 0,
        "reward": {"yandex": "after_close", "mytarget": "none"},
        "fill": {"admob": false, "ironsource": true},
        "fill_by_kind": {"admob": {"rewarded": true}, "ironsource": {"interstitial": false}},
        "fill_by_unit": {"unit-off": false, "unit-on": true}})");
    auto given = parse(Program::Game, {"--data-dir", data(), "--sandbox", sandbox});
    ASSERT_TRUE(given.options) << given.message;
    const host::SandboxConfig& s = given.options->sandbox;
    EXPECT_EQ(s.closeAfterSeconds, 2.5);
    EXPECT_EQ(s.rewardSeconds, 0.0);
    EXPECT_EQ(s.network("yandex").reward, host::RewardTiming::AfterClose);
    EXPECT_EQ(s.network("mytarget").reward, host::RewardTiming::None);
    // `reward` is merged by network: admob is not in the file and keeps its timing.
    EXPECT_EQ(s.network("admob").reward, host::RewardTiming::BeforeClose);

    struct Case {
        const char* network;
        AdKind kind;
        const char* unit;
        bool fills;
    };
    // Traced for admob, rewarded, unit-off: the network says no, the kind says yes, the unit says
    // no, and the unit wins. Unit entries carry no network, so unit-off also stops yandex, which
    // has no entry by kind and would fill by default.
    const Case cases[] = {
        {"admob", AdKind::Interstitial, "unit-x", false},  // the network's
        {"admob", AdKind::Rewarded, "unit-x", true},       // the kind's over the network's
        {"admob", AdKind::Rewarded, "unit-off", false},    // the unit's over the kind's
        {"admob", AdKind::Interstitial, "unit-on", true},  // the unit's over the network's
        {"ironsource", AdKind::Interstitial, "unit-x", false},
        {"ironsource", AdKind::Rewarded, "unit-x", true},
        {"ironsource", AdKind::Interstitial, "unit-on", true},
        {"yandex", AdKind::Banner, "unit-off", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.fills(c.network, c.kind, c.unit), c.fills)
            << c.network << " " << engine::adKindName(c.kind) << " " << c.unit;
}

TEST_F(OptionsTest, TheAdmobPluginMemberHasDefaultsAndAGivenFileSetsOnlyWhatItHolds) {
    auto defaults = parse(Program::Game, {"--data-dir", data()});
    ASSERT_TRUE(defaults.options) << defaults.message;
    // Refers into `defaults`, which must outlive the loop that compares with it.
    const host::AdmobPluginBehaviour& d = defaults.options->sandbox.admob;
    EXPECT_EQ(d.paid, 2'500'000);
    EXPECT_EQ(d.currency, "USD");
    EXPECT_FALSE(d.click);
    EXPECT_FALSE(d.createFails(1));

    // `firstFails` and `secondFails` are the expected answers for the first and second creation,
    // which are counted from 1.
    struct Case {
        const char* json;
        int64_t paid;
        bool firstFails, secondFails;
    };
    // 5000000000 does not fit in 32 bits, so it shows the amount is carried in 64. A negative
    // amount is allowed. For `create_fail`, the number 2 fails the second creation alone, true
    // fails both and false neither; the last file leaves `paid` out and so keeps the default.
    const Case cases[] = {
        {R"({"admob": {"paid": 5000000000, "create_fail": 2}})", 5'000'000'000, false, true},
        {R"({"admob": {"paid": -7, "create_fail": true}})", -7, true, true},
        {R"({"admob": {"create_fail": false}})", 2'500'000, false, false},
    };
    for (const Case& c : cases) {
        // The same file name is used in each round; the parse has read it before the next round
        // overwrites it.
        auto given = parse(Program::Game, {"--data-dir", data(), "--sandbox", write("admob.json", c.json)});
        ASSERT_TRUE(given.options) << c.json << ": " << given.message;
        const host::AdmobPluginBehaviour& a = given.options->sandbox.admob;
        EXPECT_EQ(a.paid, c.paid) << c.json;
        EXPECT_EQ(a.createFails(1), c.firstFails) << c.json;
        EXPECT_EQ(a.createFails(2), c.secondFails) << c.json;
        EXPECT_EQ(a.adnet, d.adnet) << "kept from the defaults";
    }
    // The entry gives the class by its short name, then a dot and the method. It must match the
    // class with its full package name. "<init>" is the name the Java platform uses for a
    // constructor.
    auto failures =
        parse(Program::Game, {"--data-dir", data(), "--sandbox",
                              write("fail.json", R"({"plugin_failures": ["AdsAdmobMy.<init>"]})")});
    ASSERT_TRUE(failures.options) << failures.message;
    EXPECT_TRUE(failures.options->sandbox.pluginFails("rozaro.plugin.myads.adsmob.AdsAdmobMy", "<init>"));
}

TEST_F(OptionsTest, SecretsAreMaskedWhenTheConfigurationIsDescribed) {
    auto result = parse(Program::Game, {"--data-dir", data()});
    ASSERT_TRUE(result.options);
    std::string line = result.options->app.describe();
    // A member that is not secret has to stay readable, so masking the whole line would fail.
    EXPECT_NE(line.find("ingest_url=http://sandbox.test/"), std::string::npos);
    int secrets = 0;
    for (auto& [name, value] : result.options->app.values) {
        if (!host::AppConfig::isSecret(name)) continue;
        ++secrets;
        // Looks for the secret's text anywhere in the line, not just behind its name. An empty
        // secret would fail too, since empty text is found in any line.
        EXPECT_EQ(line.find(value), std::string::npos) << name;
    }
    // Without this count the loop would pass even if no name were seen as secret.
    EXPECT_GE(secrets, 2);  // the ingest key and the others
}

}  // namespace
