// Purchases: the catalogue and its fallbacks, the country keys and languages, what packages
// grant, the refused purchase attempts, the price cache, and the day arithmetic of the
// subscriptions' and daily packs' rewards.
#include "services/purchases/InappHelper.h"

#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "foundation/DateTime.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/scene/GameObject.h"
#include "services/purchases/CountryCodeUtil.h"
#include "services/purchases/HandleSub.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Keyed by country, then by kind of package. The default entry covers the cases the tests need:
// `removeads` values 1, 2 and 4, a price that may be overridden from the settings (`mem_price`), a
// pack with a 7-day period that grants money and equipment, and a subscription with a 3-day
// period. The "vn" and "cn" entries are deliberately small, so that picking the wrong country is
// noticed.
constexpr const char* kCatalogue = R"({
  "default": {
    "non_consum": [{"id": "removeads", "pkg": "sku.removeads", "price": "$2.99", "vip": 1,
                    "receiver": {"removeads": 1}}],
    "consum": [{"id": "all", "pkg": "sku.all", "price": "$5", "mem_price": 1, "receiver": {"removeads": 2}},
               {"id": "gold", "pkg": "sku.gold", "price": "$1", "period": 7,
                "receiver": {"money": "gold:100,gem:5", "equipments": "sword:1#2#3,shield:4", "vipPoint": 9}}],
    "sub": [{"id": "week", "pkg": "sku.week", "price": "$3", "period": 3, "receiver": {"removeads": 4}}]
  },
  "vn": {"consum": [{"id": "gold", "pkg": "sku.gold", "price": "25.000 d"}]},
  "cn": {"consum": []}
})";

// Each test gets its own temporary directory with an `assets` side for the built-in catalogue and
// a `data` side for downloads and caches. A test writes the files first and then calls start(),
// because the catalogue is read while the purchase component starts.
class PurchasesTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::filesystem::create_directories(dir.path() / "assets" / "Inapp" / "Android");
        resource(kCatalogue);
    }
    // Opening the stream truncates the file, so this replaces the built-in catalogue. The
    // temporary stream closes at the end of the statement, so the text is on disk before the next
    // start().
    void resource(const std::string& text) {
        std::ofstream(dir.path() / "assets" / "Inapp" / "Android" / "data.txt") << text;
    }
    // A download is looked for ahead of the built-in catalogue, so it stays in force for later
    // launches of the test until it is removed.
    void downloaded(const std::string& text) {
        std::filesystem::create_directories(dir.path() / "data" / "files");
        std::ofstream(dir.path() / "data" / "files" / "cf_ina_ga.txt") << text;
    }
    // A launch whose store holds `stored`, with the purchase facade and its subscription handler.
    InappHelper& start(std::map<std::string, engine::SettingValue> stored = {},
                       int64_t utcMillis = apptest::kStartUtcMillis) {
        launch(std::move(stored), utcMillis);
        // The file service must be in place before the component below is added: the callers read
        // listCurr() straight after start(), without running a frame.
        app->provide<engine::Files>(
            std::make_shared<host::DiskFiles>(dir.path() / "data", dir.path() / "assets"));
        auto& inapp = engine::GameObject::create("InappHelper").addComponent<InappHelper>();
        // The handler is linked by hand here; a test can clear the handle to see the facade
        // without it.
        inapp._handleSub =
            engine::Handle<HandleSub>(&engine::GameObject::create("HandleSub").addComponent<HandleSub>());
        return inapp;
    }
    // Outlives the single launches, so a file written in one launch is found by the next one in
    // the same test, as the price cache needs.
    host::testing::TempDir dir;
};

TEST_F(PurchasesTest, TheStoredCountryPicksItsCatalogueElseDefault) {
    // The stored value may be a language ("VI" gives "vn", "zh-Hans" gives "cn") or already a
    // country key ("vn"). Unknown and empty values give "default". The "cn" entry is picked
    // although it has no packages: an empty catalogue does not fall back.
    for (auto [stored, key] : std::vector<std::pair<std::string, std::string>>{
             {"VI", "vn"}, {"zh-Hans", "cn"}, {"xx", "default"}, {"", "default"}, {"vn", "vn"}}) {
        SCOPED_TRACE(stored);
        InappHelper& inapp = start({{"mem_countryCode", stored}});
        EXPECT_EQ(inapp.listCurr().countryCode, key);
        // All three countries are kept in memory, whichever one is picked.
        EXPECT_EQ(inapp.listAll.size(), 3u);
    }
}

TEST_F(PurchasesTest, PackagesAnswerWhatTheyGrantAndUnknownIdsTheNeutralValue) {
    InappHelper& inapp = start({{"sku.all", std::string("$4.50")}, {"iap_gold_daypur", 740950}});
    const InappCountryOb& cat = inapp.listCurr();
    // One non-consumable, two consumables and one subscription share a single index by id.
    ASSERT_EQ(cat.listWithId.size(), 4u);
    EXPECT_EQ(cat.find("all")->price, "$4.50") << "\"mem_price\" 1: the stored text under the store id";
    EXPECT_EQ(cat.find("removeads")->price, "$2.99");
    // The subscription kind comes from the group a package is listed in, as its own entry has no
    // field for it.
    EXPECT_EQ(cat.find("week")->typeInapp, PkgObject::Subscription);
    EXPECT_EQ(inapp.GetPurchaseDate("gold"), 740950) << "a daily pack's counters come from the settings";
    EXPECT_EQ(inapp.getDayReward("gold"), 7);

    struct Removal {
        const char* id;
        bool all, full;
    };
    // The `removeads` value decides both answers: 1 counts for the full check only, 2 and 4 count
    // for both, and a package without the field or an unknown id counts for neither.
    for (const Removal& r :
         {Removal{"removeads", false, true}, Removal{"all", true, true}, Removal{"week", true, true},
          Removal{"gold", false, false}, Removal{"none", false, false}}) {
        EXPECT_EQ(inapp.getRemoveAllAds(r.id), r.all) << r.id;
        EXPECT_EQ(inapp.getRemoveAdsFull(r.id), r.full) << r.id;
    }
    EXPECT_EQ(inapp.getMoneyRcv("gold", "gold"), 100);
    EXPECT_EQ(inapp.getMoneyRcv("gold", ""), 0);
    // The pack lists two kinds of money and two of equipment, yet the count is 2, so it is not the
    // sum of all four entries.
    EXPECT_EQ(inapp.getReceiver("gold")->countAllItemRcv(), 2);
    EXPECT_EQ(inapp.getReceiver("gold")->vipPoint, 9);
    ASSERT_NE(inapp.getEquipmentRcv("gold", "sword"), nullptr);
    // Within one equipment entry "#" separates the values: "sword:1#2#3" gives 1, 2, 3.
    EXPECT_THAT(inapp.getEquipmentRcv("gold", "sword")->listValue, ElementsAre(1, 2, 3));
    // This is the package's own `vip` field, separate from the `vipPoint` inside the receiver
    // checked above.
    EXPECT_EQ(inapp.getPointVip("removeads"), 1);

    EXPECT_EQ(inapp.GetPurchaseDate("none"), 0) << "an unknown id gives 0";
    // Lookups that return a pointer give null for an unknown id, so callers have to test it before
    // use; those that return a number give 0.
    EXPECT_EQ(inapp.getReceiver("none"), nullptr);
    EXPECT_EQ(inapp.getEquipmentRcv("none", "sword"), nullptr);
    EXPECT_EQ(inapp.getMoneyRcv("none", "gold"), 0);
    EXPECT_EQ(inapp.getPointVip("none"), 0);
    // getPrice asks the store, unlike the catalogue's price field, which holds "$1" for this pack.
    EXPECT_EQ(inapp.getPrice("gold"), "") << "no store: no price";
    EXPECT_FALSE(inapp.IsInitialized());
}

TEST_F(PurchasesTest, ReceiverMapsKeepTheEntriesBeforeABadOne) {
    start();
    struct Case {
        const char* money;
        std::vector<std::pair<std::string, int>> read;
        bool logged;
    };
    // A value that is no number, or a repeated name, ends the reading with a log line:
    // "gold:100,gem:x,key:2" keeps gold and never reaches key. An entry without exactly two parts
    // is skipped silently and reading goes on, so "a:1:2,b,c:3" still yields c. The expected pairs
    // are in name order, not text order.
    for (const Case& c : std::vector<Case>{{"gold:100,gem:5", {{"gem", 5}, {"gold", 100}}, false},
                                           {"gold:100,gem:x,key:2", {{"gold", 100}}, true},
                                           {"gold:1,gold:2", {{"gold", 1}}, true},
                                           {"a:1:2,b,c:3", {{"c", 3}}, false}}) {
        SCOPED_TRACE(c.money);
        // Drops the log lines of the previous case, which would otherwise answer for this one.
        lines.clear();
        InappRcvObject rcv;
        rcv.money = c.money;
        // The map is fetched twice, once for each end of the range, so both calls have to return
        // the same object.
        std::vector<std::pair<std::string, int>> read(rcv.getMoneys().begin(), rcv.getMoneys().end());
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(
            std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.rfind("mysdk: ex=", 0) == 0; }),
            c.logged);
    }
}

TEST_F(PurchasesTest, TheShippedCatalogueReadsWithRemoveAdsAndPackagesThatGrant) {
    std::ifstream in(std::filesystem::path(MUSTER_ASSET_DIR) / "Inapp" / "Android" / "data.txt");
    // Puts the real asset in place of the test catalogue before the launch reads it.
    resource(std::string(std::istreambuf_iterator<char>(in), {}));
    InappHelper& inapp = start();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(inapp.listCurr().countryCode, "default");
    EXPECT_TRUE(inapp.getRemoveAdsFull("removeads"));
    int granting = 0;
    for (const auto& [id, pkg] : inapp.listCurr().listWithId)
        granting += pkg->rcv.removeads > 0 || pkg->rcv.countAllItemRcv() > 0;
    // A lower bound rather than an exact count, so packages can be added to the asset without
    // touching this test.
    EXPECT_GE(granting, 3);
}

TEST_F(PurchasesTest, ABadOrShortDownloadedCatalogueGivesWayToTheBuiltInOne) {
    // In turn: a number where a country's packages belong, an array at the top, a package without
    // store id and price, no default country, and the same id twice. One such mistake discards the
    // whole download; no part of it is used.
    for (const char* text : {"{\"a\":1}  ", "[1,2,3,4,5,6,7]", R"({"default":{"consum":[{"id":"x"}]}})",
                             R"({"us":{"consum":[]}})",
                             R"({"default":{"consum":[{"id":"a","pkg":"p","price":"1"},)"
                             R"({"id":"a","pkg":"q","price":"2"}]}})"}) {
        SCOPED_TRACE(text);
        downloaded(text);
        EXPECT_TRUE(start().listCurr().find("removeads")) << "the built-in catalogue";
    }
    downloaded(R"({"default":{"consum":[{"id":"only","pkg":"p.only","price":"1"}]}})");
    InappHelper& inapp = start();
    EXPECT_TRUE(inapp.listCurr().find("only")) << "a sound download is the catalogue";
    // A download replaces the built-in catalogue and is not merged with it.
    EXPECT_FALSE(inapp.listCurr().find("removeads"));

    // Without this removal the sound download would still win, and the resource written next would
    // not be read.
    std::filesystem::remove(dir.path() / "data" / "files" / "cf_ina_ga.txt");
    resource(R"({"us":{"consum":[]}})");
    // Neither "de" nor a default exists in this catalogue, so listCurr() has to return something
    // usable with no packages in it.
    InappHelper& bare = start({{"mem_countryCode", std::string("de")}});
    EXPECT_TRUE(bare.listCurr().listWithId.empty()) << "no default: an empty catalogue";
    EXPECT_FALSE(bare.BuyPackage("removeads", "main_screen", nullptr)) << "the game's calls still answer";
    EXPECT_FALSE(errors.empty()) << "a built-in catalogue with a mistake is an error";
}

TEST_F(PurchasesTest, EveryPurchaseAttemptIsRefusedAtOnce) {
    InappHelper& inapp = start();
    bool called = false;
    // A refusal is told by the return value alone. The callback is not run, neither now nor during
    // the later calls, which the check at the end of the test covers.
    EXPECT_FALSE(
        inapp.BuyPackage("removeads", "main_screen", [&](const PurchaseCallback&) { called = true; }));
    // The place of purchase is recorded even though the attempt fails.
    EXPECT_EQ(inapp.buyWhere, "main_screen");
    // The error line is for ids missing from the catalogue; a known id is refused without it.
    EXPECT_FALSE(logged("mysdk: IAP err removeads"));
    EXPECT_FALSE(inapp.BuyPackage("nothing", "shop", nullptr));
    EXPECT_EQ(inapp.buyWhere, "shop");
    EXPECT_TRUE(logged("mysdk: IAP err nothing"));
    EXPECT_FALSE(inapp.BuySubscription("week", "shop", nullptr));
    // With the handle empty the call returns before it records the place, so "vip" never replaces
    // "shop".
    inapp._handleSub = {};
    EXPECT_FALSE(inapp.BuySubscription("week", "vip", nullptr));
    EXPECT_EQ(inapp.buyWhere, "shop") << "without a subscription handler the attempt is refused";
    inapp.RestorePurchases();
    EXPECT_TRUE(logged("mysdk: IAP RestorePurchases FAIL. Not initialized."));
    EXPECT_FALSE(called);
}

TEST(CountryCodeUtilTest, LanguagesComeFromTheFirstCultureThatNamesTheCountry) {
    // A country with several cultures gets the language that comes first in the culture order, not
    // the most spoken one: "es" gives Catalan and "gb" gives Welsh. Upper-case input works too,
    // and a country without a culture gives "default".
    for (auto [country, language] : std::vector<std::pair<const char*, const char*>>{{"us", "en"},
                                                                                     {"xx", "default"},
                                                                                     {"", "default"},
                                                                                     {"ca", "en"},
                                                                                     {"es", "ca"},
                                                                                     {"gb", "cy"},
                                                                                     {"ch", "de"},
                                                                                     {"be", "fr"},
                                                                                     {"in", "gu"},
                                                                                     {"za", "af"},
                                                                                     {"fi", "fi"},
                                                                                     {"VN", "vi"}}) {
        EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode(country), language) << country;
    }
    // The opposite direction, from a language code to a country key, again regardless of case. The
    // two codes need not match: "hy" gives "am".
    EXPECT_EQ(CountryCodeUtil::convertToCountryCode("HY"), "am");
    EXPECT_EQ(CountryCodeUtil::convertToCountryCode("Fa"), "af");
    EXPECT_EQ(CountryCodeUtil::convertToCountryCode("DE"), "de");
}

TEST_F(PurchasesTest, ThePriceCacheReadsBackAndAnUnreadableOneIsWrittenAgain) {
    InappHelper& inapp = start();
    (*inapp.listCurr().listWithId.find("gold"))->price = "$9";
    // Writes the prices now in memory, one per package in catalogue order, keyed by store id
    // rather than package id. The changed "$9" is therefore saved although the catalogue says
    // "$1".
    inapp.savePrice();
    const std::filesystem::path cache = dir.path() / "data" / "files" / "mem_iap_price.txt";
    std::ifstream in(cache);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              R"({"sku.removeads":"$2.99","sku.all":"$5","sku.gold":"$9","sku.week":"$3"})");

    InappHelper& again = start();
    // A launch alone shows the catalogue's price; the cached one takes over only when
    // getMemPrice() is called.
    EXPECT_EQ(again.listCurr().find("gold")->price, "$1");
    again.getMemPrice();
    EXPECT_EQ(again.listCurr().find("gold")->price, "$9");

    // The byte 0xFF cannot occur in valid UTF-8, so the cache cannot be parsed. The catalogue's
    // prices then stay, and the file is rewritten from them.
    std::ofstream(cache) << "\xff{broken";
    InappHelper& third = start();
    third.getMemPrice();
    EXPECT_EQ(third.listCurr().find("gold")->price, "$1");
    std::ifstream rewritten(cache);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(rewritten), {}),
                testing::StartsWith("{\"sku.removeads\""));
}

// ---- rewards: day arithmetic on the device clock ----

constexpr int64_t kDayMillis = 86'400'000;
// 2030-01-01 09:00 UTC.
constexpr int64_t kMorning = 1'893'488'400'000;

TEST_F(PurchasesTest, ASubscriptionRewardsOnItsFirstCheckThenOncePerLocalDay) {
    const int64_t bought = kMorning / 1000;
    // Starts an active subscription whose dates are Unix seconds. The 30-day span in them is
    // longer than the test runs, so what ends the rewards is the package's period of 3.
    InappHelper& inapp = start(
        {{"week_status", 1}, {"week_date", fmt::format("{},{},{}", bought, bought + 30 * 86400, bought)}},
        kMorning);
    std::vector<std::pair<std::string, int>> rewards;
    InappHelper::SubCallback().subscribe([&](std::string id, int day) { rewards.emplace_back(id, day); });
    HandleSub& subs = *inapp._handleSub;
    // Has to run before checkHandSub(), as it builds the list of active subscriptions from the
    // settings.
    subs.checkStartSub();
    ASSERT_TRUE(subs.hasSub("week"));
    EXPECT_TRUE(logged("mysdk: inapp HandleSub CheckHasSubscription add sub=week"));
    subs.checkHandSub();
    subs.checkHandSub();
    EXPECT_THAT(rewards, ElementsAre(Pair("week", 1))) << "the first reward, once";
    clock->advanceMicros(kDayMillis * 1000);
    subs.checkHandSub();
    // One hour on, from 09:00 to 10:00 on 2 January: the date is unchanged, so the check gives
    // nothing.
    clock->advanceMicros(3'600'000'000);  // later the same day
    subs.checkHandSub();
    EXPECT_THAT(rewards, ElementsAre(Pair("week", 1), Pair("week", 2)));
    clock->advanceMicros(kDayMillis * 1000);
    subs.checkHandSub();
    EXPECT_THAT(rewards, ElementsAre(Pair("week", 1), Pair("week", 2), Pair("week", 3)));
    // The third reward equals the period of 3 and switches the subscription off, so the check on
    // the fourth day adds nothing.
    EXPECT_EQ(subs.listSubs.at("week").statusSub, SubResultOb::kOff) << "the period is used up";
    EXPECT_EQ(settings->getInt("week_countRcv", 0), 3);
    clock->advanceMicros(kDayMillis * 1000);
    subs.checkHandSub();
    EXPECT_EQ(rewards.size(), 3u);
}

TEST(HandleSubDays, CalendarDaysFollowTheLocalDateAndCountYearsAs365Days) {
    struct Case {
        const char* what;
        int64_t last, now;
        int offsetMinutes;
        bool earlier;
        int difference;
    };
    const int64_t s = kMorning / 1000;  // 09:00 UTC
    // From 09:00 UTC, 14 hours lead to 23:00 on the same date and 15 hours to midnight, the next
    // one. At offset 600 the start is 19:00 local, so 6 hours lead to 01:00 on the next local day
    // while UTC is still on the same date. One day back is 31 December 2029: 2029 * 365 + 365
    // minus (2030 * 365 + 1) is -1.
    for (const Case& c : std::vector<Case>{{"same day", s, s + 3600 * 14, 0, false, 0},
                                           {"next day", s, s + 3600 * 15, 0, true, 1},
                                           {"next local day east of UTC", s, s + 3600 * 6, 600, true, 1},
                                           {"a year on", s, s + 86400 * 365, 0, true, 365},
                                           {"clock set back", s, s - 86400, 0, false, -1}}) {
        SCOPED_TRACE(c.what);
        auto clock = std::make_shared<engine::ManualWallClock>(kMorning, c.offsetMinutes);
        // The two functions are static and take the local offset from the running engine, so one
        // has to exist here. The clock's own time plays no part, as both instants are passed in.
        engine::Engine e(engine::Engine::Options{.wallClock = clock, .seed = 1});
        // The two functions take their arguments in opposite order: last then now here, now then
        // last below.
        EXPECT_EQ(HandleSub::isEarlierDay(c.last, c.now), c.earlier);
        EXPECT_EQ(HandleSub::dayDifference(c.now, c.last), c.difference);
    }
}

TEST_F(PurchasesTest, ADailyPackRewardsOncePerServerDayForItsPeriod) {
    const DateTime morning = DateTime::fromUnixMillis(kMorning);
    // The same year * 365 + day-of-year number that the purchase setting holds, so the pack counts
    // as bought on the first day of the loop.
    const int day = morning.year() * 365 + morning.dayOfYear();
    InappHelper& inapp = start({{"iap_gold_daypur", day}});
    SDKManager& sdk = engine::GameObject::create("SDKManager").addComponent<SDKManager>();
    std::vector<int> days;
    InappHelper::FakeSubDailyCallback().subscribe([&](std::string id, int n) {
        EXPECT_EQ(id, "gold");
        days.push_back(n);
    });
    // Eight days for a period of seven: days 0 to 6 give rewards 1 to 7, and day 7 finds the pack
    // used up and clears its purchase day.
    for (int d = 0; d <= 7; ++d) {
        // The server time is in minutes since the epoch. Only this field moves, not the device
        // clock, so the rewards depend on it alone.
        sdk.timeOnline = int((kMorning + d * kDayMillis) / 60'000);
        inapp.checkTime4FakeSub();
        inapp.checkTime4FakeSub();  // twice on one day: one reward
    }
    EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(settings->getInt("iap_gold_dayrcv", 0), 7);
    EXPECT_EQ(settings->getInt("iap_gold_daypur", -1), 0) << "on day D + 7 the pack has run out";
    EXPECT_EQ(inapp.GetPurchaseDate("gold"), 0);
}

TEST_F(PurchasesTest, WithoutServerTimeTheDailyPackCheckTriesFourTimesAMinuteApart) {
    InappHelper& inapp = start({{"iap_gold_daypur", 740950}});
    // The manager exists but has no time yet, so the check has to ask for it instead of giving a
    // reward.
    engine::GameObject::create("SDKManager").addComponent<SDKManager>();  // no server time yet
    std::vector<int> days;
    InappHelper::FakeSubDailyCallback().subscribe([&](std::string, int n) { days.push_back(n); });
    const auto tries = [&] { return std::count(lines.begin(), lines.end(), "mysdk: IAP checkTime4FakeSub"); };
    inapp.checkTime4FakeSub();  // no web client: the server time fails at once
    // At 60 frames a second 3500 frames are about 58 s and the next 200 pass the minute, which
    // brackets the delay between two tries.
    app->runFrames(3500);       // under a minute
    EXPECT_EQ(tries(), 1);
    app->runFrames(200);
    EXPECT_EQ(tries(), 2) << "again 60 s later";
    // Time for four more tries, of which only two happen, so the limit of 4 is what stops them and
    // not the end of the run.
    app->runFrames(4 * 3700);
    EXPECT_EQ(tries(), 4) << "at most 4 attempts in all";
    EXPECT_EQ(inapp.countTryCheckFakeSub, 4);
    EXPECT_TRUE(days.empty());
}

}  // namespace
