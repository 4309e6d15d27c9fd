// The switched-off networks: what each of the four adapters answers to every load and show (with
// and without a callback, and whether the answer comes inside the call), their once-per-engine
// set-up, the MAX and Facebook bridges' registration and routing of plug-in callbacks, and the
// own open-ad bridge's path rule and messages.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ads/core/AdsProcessCB.h"
#include "ads/networks/off/AdsAFbMy.h"
#include "ads/networks/off/AdsFbMyAndroid.h"
#include "ads/networks/off/AdsFbMyBridge.h"
#include "ads/networks/off/AdsMax.h"
#include "ads/networks/off/AdsMaxMy.h"
#include "ads/networks/off/AdsMaxMyAndroid.h"
#include "ads/networks/off/AdsMaxMyBridge.h"
#include "ads/networks/off/AdsToponMe.h"
#include "ads/networks/off/MyAdsFb.h"
#include "ads/networks/off/MyAdsOpenAndroid.h"
#include "ads/networks/off/MyAdsOpenBridge.h"
#include "ads/networks/off/OffPlacements.h"
#include "ads/support/OrchestratorRoot.h"
#include "app/AppFixture.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaMessage.h"
#include "platform/java/JavaRegistry.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using engine::JavaArgs;

namespace {

// Base of the tests below. It relies on AppFixture for the running engine (`app`) and for what
// that engine reported: `lines`, `errors` and `exceptions`.
class SwitchedOffTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        // The proxies and the MAX set-up post their work to this component's queue, and a frame
        // has to run before it is carried out. It is added here and not in launch(), so a test
        // that calls launch() again must not count on it afterwards.
        engine::GameObject::create("AdsProcessCB").addComponent<AdsProcessCB>();
    }
    template <class Adapter>
    Adapter& adapter(int network) {
        // The object belongs to the engine, so the reference is for use within the current launch.
        // The tests that launch again do not touch their earlier adapters afterwards.
        Adapter& a = engine::GameObject::create("Adapter").addComponent<Adapter>();
        a.adsType = network;
        return a;
    }
    // Compares whole lines, not parts of them, so an expected line has to carry its full prefix
    // and whatever the code appends.
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Runs frames over `seconds` of wall clock.
    void runFor(double seconds) {
        // Counts 60 steps to the second: 3 s gives 182 steps and 2.1 s gives 128. The two extra
        // steps make up for the fraction that int() cuts off and carry a timer that ends exactly
        // on the boundary over it.
        for (int i = 0; i < int(seconds * 60) + 2; ++i) app->step();
    }
};

// ---- loads and shows: one table over the four adapters ----

// One operation of the contract, given a callback; a show returns its answer.
struct Operation {
    const char* name;
    // Loads return nothing, so they yield nullopt. That keeps "has no answer" apart from a show
    // that returned false.
    std::function<std::optional<bool>(AdsBase&, AdCallBack)> call;
};

// A try operation on a record whose pending load callback is `cb`.
template <class Record, void (AdsBase::*tryLoad)(Record&)>
std::optional<bool> tryWith(AdsBase& a, AdCallBack cb) {
    // The record lives for this one call, so the operation has to be finished with it on return.
    // Apart from the callback it stays as constructed, without a placement name or ids.
    Record record;
    record.cbLoad = std::move(cb);
    (a.*tryLoad)(record);
    return std::nullopt;
}

// A load of `placement` answering `cb`.
auto loadWith(void (AdsBase::*load)(std::string, AdCallBack), const char* placement) {
    // The lambda keeps the member pointer and the literal's address, both valid for the whole run.
    // A call through a pointer to a virtual member of AdsBase still reaches the adapter's
    // override.
    return [load, placement](AdsBase& a, AdCallBack cb) -> std::optional<bool> {
        (a.*load)(placement, std::move(cb));
        return std::nullopt;
    };
}

// The order is part of the contract with the answer table: six kinds of ad, each as load, try,
// show, which makes 18 entries. An operation inserted or moved here needs the same change in each
// row of that table.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> ops = {
        {"loadOpenAd", loadWith(&AdsBase::loadOpenAd, "openad_default")},
        {"tryLoadOpenAd", tryWith<AdPlacementFull, &AdsBase::tryLoadOpenAd>},
        {"showOpenAd",
         [](AdsBase& a, AdCallBack cb) {
             return std::optional(a.showOpenAd("openad_default", 0, false, false, cb));
         }},
        {"loadBanner", loadWith(&AdsBase::loadBanner, "bn_default")},
        {"tryLoadBanner", tryWith<AdPlacementBanner, &AdsBase::tryLoadBanner>},
        {"showBanner",
         [](AdsBase& a, AdCallBack cb) {
             return std::optional(a.showBanner("bn_default", 1, 320, 50, cb, 0, false));
         }},
        {"loadNativeFull", loadWith(&AdsBase::loadNativeFull, "full_default")},
        {"tryLoadNativeFull", tryWith<AdPlacementFull, &AdsBase::tryLoadNativeFull>},
        {"showNativeFull",
         [](AdsBase& a, AdCallBack cb) {
             return std::optional(a.showNativeFull("full_default", 0, 0, false, false, 0, false, cb));
         }},
        {"loadNativeIcFull", loadWith(&AdsBase::loadNativeIcFull, "full_default")},
        {"tryLoadNativeIcFull", tryWith<AdPlacementFull, &AdsBase::tryLoadNativeIcFull>},
        {"showNativeIcFull",
         [](AdsBase& a, AdCallBack cb) {
             return std::optional(a.showNativeIcFull("full_default", 0, 0, false, false, 0, false, cb));
         }},
        {"loadFull", loadWith(&AdsBase::loadFull, "full_default")},
        {"tryLoadFull", tryWith<AdPlacementFull, &AdsBase::tryLoadFull>},
        {"showFull",
         [](AdsBase& a, AdCallBack cb) { return std::optional(a.showFull("full_default", 0, false, cb)); }},
        {"loadGift", loadWith(&AdsBase::loadGift, "gift_default")},
        {"tryloadGift", tryWith<AdPlacementFull, &AdsBase::tryloadGift>},
        {"showGift",
         [](AdsBase& a, AdCallBack cb) { return std::optional(a.showGift("gift_default", 0, cb)); }},
    };
    return ops;
}

// Per adapter, in the order of `operations()`: F answers AD_LOAD_FAIL once inside the call,
// - never answers. Every show returns false.
struct AdapterRow {
    // Also the text that the adapter's getname() has to return.
    const char* name;
    // Blanks are for reading and are skipped. A show can hold F as well: the sixth letter for max
    // and topon is showBanner, which reports AD_LOAD_FAIL to its callback and still returns false.
    const char* answers;
};

TEST_F(SwitchedOffTest, EveryLoadFailsInsideTheCallOrStaysSilentAndEveryShowRefuses) {
    //                       open  bnr  ntfl ntic full gift
    //                       l t s l t s l t s l t s l t s l t s
    const AdapterRow rows[] = {
        {"max", /*     */ "F - - F F F - - - - - - F F - F F -"},
        {"adsmaxMy", /**/ "F F - F F - F F - - - - F F - F F -"},
        {"adsFbMy", /* */ "F - - F F - F F - F F - F F - F F -"},
        {"topon", /*   */ "F - - F F F - - - - - - F F - F F -"},
    };
    // Must stay in the order of `rows`, because both are walked with the same index.
    std::vector<AdsBase*> adapters = {&adapter<AdsMax>(6), &adapter<AdsMaxMy>(60), &adapter<AdsAFbMy>(1),
                                      &adapter<AdsToponMe>(12)};
    for (size_t a = 0; a < adapters.size(); ++a) {
        AdsBase& ad = *adapters[a];
        EXPECT_EQ(ad.getname(), rows[a].name);
        EXPECT_FALSE(ad.isEnable()) << rows[a].name;
        std::string expected;
        // Strips the blanks, so that letter number o belongs to operation number o. For max this
        // gives "F--FFF------FF-FF-", where index 3 is loadBanner.
        for (const char* c = rows[a].answers; *c; ++c)
            if (*c != ' ') expected += *c;
        // An assertion and not an expectation: with a letter missing, the loop below would index
        // past the end of the string.
        ASSERT_EQ(expected.size(), operations().size());
        for (size_t o = 0; o < operations().size(); ++o) {
            const Operation& op = operations()[o];
            // Declared inside the loop so that each operation starts with an empty list, and kept
            // alive through the frames below so that a late answer still has somewhere to go.
            std::vector<AD_State> heard;
            std::optional<bool> shown = op.call(ad, [&heard](AD_State s) { heard.push_back(s); });
            // A copy of what had arrived when the call returned. Later answers go to `heard`
            // alone, so comparing the two afterwards tells an answer inside the call from a
            // delayed one.
            const std::vector<AD_State> inCall = heard;
            // With four adapters and 18 operations this runs 72 times, 182 frames each, so the
            // test steps through 13104 frames.
            runFor(3);  // nothing comes later, also past a 2 s reload
            const std::string where = std::string(rows[a].name) + "." + op.name;
            if (expected[o] == 'F')
                EXPECT_EQ(inCall, std::vector<AD_State>{AD_State::AD_LOAD_FAIL}) << where;
            else
                EXPECT_TRUE(inCall.empty()) << where;
            EXPECT_EQ(heard, inCall) << where << ": answered late";
            // A load's nullopt counts as false here, so one check serves loads and shows alike.
            // What it can catch is a show that returns true.
            EXPECT_EQ(shown.value_or(false), false) << where;
            // Without a callback nothing happens, and nothing breaks.
            EXPECT_NO_THROW(op.call(ad, nullptr)) << where;
        }
        // After all those loads the adapter must still report nothing ready to show.
        EXPECT_EQ(ad.getFullLoaded("full_default"), 0);
        EXPECT_EQ(ad.getGiftLoaded("gift_default"), 0);
        EXPECT_EQ(ad.getNativeFullLoaded("full_default"), 0);
    }
    // The message after << is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

// The mark tells a second ad from a first one and is set even though the show is refused. The
// callback must stay silent: the caller learns of the refusal from the return value.
TEST_F(SwitchedOffTest, SecondAdShowsKeepTheirMarkAndRefuse) {
    AdsMax& max = adapter<AdsMax>(6);
    AdsMaxMy& maxMy = adapter<AdsMaxMy>(60);
    AdsAFbMy& fb = adapter<AdsAFbMy>(1);
    AdsToponMe& topon = adapter<AdsToponMe>(12);
    int answers = 0;
    AdCallBack cb = [&answers](AD_State) { ++answers; };
    EXPECT_FALSE(max.showFull("full_2_default", 0, true, cb));
    EXPECT_TRUE(max.isFull2);
    EXPECT_FALSE(topon.showFull("full_2_default", 0, true, cb));
    EXPECT_TRUE(topon.isFull2);
    EXPECT_FALSE(maxMy.showFull("full_2_default", 0, true, cb));
    EXPECT_TRUE(maxMy.isFull2);
    EXPECT_FALSE(maxMy.showOpenAd("openad_default", 0, true, false, cb));
    EXPECT_TRUE(maxMy.isOpenAd2);
    EXPECT_FALSE(maxMy.showNativeFull("full_2_default", 0, 0, false, true, 0, false, cb));
    EXPECT_TRUE(maxMy.isFullNt2);
    EXPECT_FALSE(fb.showNativeFull("full_2_default", 0, 0, false, true, 0, false, cb));
    EXPECT_TRUE(fb.isFullNt2);
    // This show passes false for the second-ad argument and clears the mark that the call before
    // it set. On this adapter both native kinds write the same isFullNt2.
    EXPECT_FALSE(fb.showNativeIcFull("full_default", 0, 0, false, false, 0, false, cb));
    EXPECT_FALSE(fb.isFullNt2);
    // Gives a delayed answer 62 frames to turn up before the count is checked.
    runFor(1);
    EXPECT_EQ(answers, 0);
}

// A pending callback that asks for the next load inside its answer keeps that request: it was
// taken off the record before it ran.
TEST_F(SwitchedOffTest, APendingLoadCallbackIsClearedBeforeItAnswers) {
    AdsAFbMy& fb = adapter<AdsAFbMy>(1);
    AdPlacementFull record;
    int first = 0, second = 0;
    // This callback overwrites the very field it was stored in. If the adapter ran it in place,
    // the assignment would destroy the closure while it is running; if the adapter cleared the
    // field afterwards, the new request would be lost.
    record.cbLoad = [&](AD_State) {
        ++first;
        record.cbLoad = [&second](AD_State) { ++second; };
    };
    fb.tryLoadNativeFull(record);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The first call took one callback off the record and ran it. The one put there meanwhile has
    // to survive until somebody loads again.
    ASSERT_TRUE(record.cbLoad) << "the new request stays";
    // The second load takes the stored request in the same way. This one asks for nothing more, so
    // the field ends up empty.
    fb.tryLoadNativeFull(record);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(record.cbLoad);
}

TEST_F(SwitchedOffTest, TopOnsRewardedLoadAnswersThePendingLoadAndItsCaller) {
    AdsToponMe& topon = adapter<AdsToponMe>(12);
    std::vector<std::string> heard;
    // "gift_x" is in no table here, and the table itself is empty. The caller still gets its
    // answer, or it would wait for a load that does not end.
    topon.loadGift("gift_x", [&heard](AD_State) { heard.push_back("caller"); });
    EXPECT_EQ(heard, std::vector<std::string>{"caller"}) << "an empty table still answers the caller";
    heard.clear();
    // Returns a reference to the record held in the adapter's table, so the callback set on it
    // next is the one that loadGift finds.
    auto& record = off_network::addDefaultPlacement(topon.dicPLGift, AdsBase::PLGiftDefault, "");
    record.cbLoad = [&heard](AD_State) { heard.push_back("pending"); };
    // "gift_x" still has no record of its own, so hearing "pending" shows that the load falls back
    // to the default gift record. The order counts too: first the callback waiting on the record,
    // then the one passed in.
    topon.loadGift("gift_x", [&heard](AD_State) { heard.push_back("caller"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"pending", "caller"}));
    EXPECT_FALSE(record.cbLoad);
    EXPECT_FALSE(topon.showSplashAds());
}

// ---- set-up ----

TEST_F(SwitchedOffTest, MaxMySetUpBuildsItsRecordsAndPostsTheBridgeStartOncePerEngine) {
    AdsMaxMy& first = adapter<AdsMaxMy>(60);
    // Ids are given as one text separated by semicolons, and each part becomes an entry in the
    // record's list, in the same order. Two ids give a list of size 2 with "open-unit-2" at index
    // 1.
    first.nativeId = "open-unit-1;open-unit-2";
    first.nativeFullId = "native-unit-1";
    const size_t queuedBefore = AdsProcessCB::queued();
    // True means that the set-up is still to be done. The flag is static and so shared by all
    // objects of the class, which is why the second adapter further down is refused as well.
    ASSERT_TRUE(AdsMaxMy::isdoinit());
    first.InitAds();
    EXPECT_FALSE(AdsMaxMy::isdoinit());
    EXPECT_EQ(AdsProcessCB::queued(), queuedBefore + 1) << "the bridge start waits its 2 s";
    // find() gives a pointer to the table's entry, null when there is none. The assertion
    // therefore has to come before the double dereference.
    ASSERT_TRUE(first.dicPLOpenAd.find("openad_default"));
    const auto& open = **first.dicPLOpenAd.find("openad_default");
    EXPECT_EQ(open.adECPM.idxHighPriority, -1);
    ASSERT_EQ(open.adECPM.list.size(), 2u);
    EXPECT_EQ(open.adECPM.list[1].adsId, "open-unit-2");
    ASSERT_TRUE(first.dicPLNtFull.find("full_default"));
    EXPECT_EQ((*first.dicPLNtFull.find("full_default"))->adECPM.list.size(), 1u);
    EXPECT_EQ(first.getFullNetName(), "max");
    EXPECT_EQ(first.getGiftNetName(), "max");
    EXPECT_EQ(first.getOpenAdLoaded("openad_default"), 0) << "nothing loads it";

    // A second call, also on a second object, changes nothing.
    first.InitAds();
    // The second object stays without records and net name. Its InitAds() sees the shared flag and
    // leaves before building anything.
    AdsMaxMy& second = adapter<AdsMaxMy>(60);
    second.InitAds();
    EXPECT_EQ(AdsProcessCB::queued(), queuedBefore + 1);
    EXPECT_TRUE(second.dicPLOpenAd.empty());
    EXPECT_EQ(second.getFullNetName(), "");

    // The start runs on the wall clock, with or without a bridge.
    engine::GameObject::create("Bridge").addComponent<AdsMaxMyBridge>();
    // 128 frames, just past the 2 s delay. The queue must then be back at its earlier length, with
    // nothing posted again.
    runFor(2.1);
    EXPECT_EQ(AdsProcessCB::queued(), queuedBefore);
    EXPECT_TRUE(exceptions.empty());

    // A new engine starts with the set-up to run again.
    launch();
    EXPECT_TRUE(AdsMaxMy::isdoinit());
}

TEST_F(SwitchedOffTest, FacebookSetUpBuildsBothTablesFromTheNativeIdsOncePerEngine) {
    AdsAFbMy& first = adapter<AdsAFbMy>(1);
    first.InitAds();
    // One native id text feeds both tables, so both have to look the same: a single record under
    // the default name.
    for (auto* table : {&first.dicPLNtFull, &first.dicPLNtIcFull}) {
        ASSERT_EQ(table->size(), 1u);
        const auto& record = **table->find("full_default");
        EXPECT_EQ(record.placement, "full_default");
        EXPECT_EQ(record.adECPM.idxHighPriority, -1);
        EXPECT_TRUE(record.adECPM.list.empty()) << "no ids: the scene gives none";
    }
    // The line ends at the equals sign because the logged id text is empty here.
    EXPECT_TRUE(logged("mysdk: ads full nt fbmy init adCfPlacementNtFull="));
    EXPECT_TRUE(logged("mysdk: ads full nt fbmy init adCfPlacementNtIcFull="));
    EXPECT_EQ(first.getFullNetName(), "fb");

    AdsAFbMy& second = adapter<AdsAFbMy>(1);
    // Even an id of its own does not help the second object: the set-up has already been used up
    // by the first.
    second.nativeFullId = "fb-native-1";
    second.InitAds();
    EXPECT_TRUE(second.dicPLNtFull.empty());
    EXPECT_EQ(second.getFullNetName(), "");
}

TEST_F(SwitchedOffTest, ABuildStepThatFailsIsLoggedAndTheSetUpGoesOn) {
    // The helper runs the step, catches what it throws and logs the prefix followed by the
    // exception's what(). That lets the set-up continue with its next table when one of them
    // fails.
    EXPECT_NO_THROW(off_network::buildLogged("mysdk: ads full nt fbmy initNativeFull ex=",
                                             [] { throw std::runtime_error("table full"); }));
    // Prefix and message are joined with nothing between them, so the prefix has to bring its own
    // "ex=".
    EXPECT_TRUE(logged("mysdk: ads full nt fbmy initNativeFull ex=table full"));
    EXPECT_TRUE(exceptions.empty());
}

// ---- in the orchestrator ----

// A services scene with the orchestrator and the four, and optionally one live network.
AdsHelper& servicesWithTheFour(engine::Engine& app, bool live) {
    // Filled in by the scene builder, so the scene must be loaded and a frame run before it can be
    // dereferenced at the end.
    AdsHelper* made = nullptr;
    app.registerScene(0, "Services", [&made, live](engine::Scene& scene) {
        auto& root = scene.createRoot("Services");
        AdsHelper& ads = adtest::orchestratorRoot(root);
        // A lambda with an explicit template parameter. The adapter type appears in no argument
        // and cannot be deduced, hence the operator() calls below. It returns a handle to the base
        // class, as the orchestrator's fields expect.
        auto off = [&root, &ads]<class Adapter>(int network) {
            auto& a = engine::GameObject::create("Off", &root).addComponent<Adapter>();
            a.adsType = network;
            // Gives the adapter its way back to the orchestrator. The link is set while the scene
            // is built, before the frame that follows.
            a.advhelper = engine::Handle<AdsHelper>(&ads);
            return engine::Handle<AdsBase>(&a);
        };
        ads.adsFb = off.operator()<AdsAFbMy>(1);
        ads.adsApplovinMax = off.operator()<AdsMax>(6);
        ads.adsApplovinMaxMy = off.operator()<AdsMaxMy>(60);
        ads.adsToponMe = off.operator()<AdsToponMe>(12);
        if (live) {
            // An ordinary AdsMax, registered as network 3 through adsIron. It counts as live once
            // the test calls setIsEnable(true) on it; building the scene does not enable it.
            auto& other = engine::GameObject::create("Live", &root).addComponent<AdsMax>();
            other.adsType = 3;
            ads.adsIron = engine::Handle<AdsBase>(&other);
        }
        made = &ads;
    });
    app.loadScene(0);
    app.runFrames(1);
    return *made;
}

TEST_F(SwitchedOffTest, TheOrchestratorStartsHidesAndClearsTheFourButNeverPicksThem) {
    AdsHelper& ads = servicesWithTheFour(*app, false);
    for (int network : {1, 6, 60, 12}) EXPECT_TRUE(ads.adapters().has(network)) << network;
    // No test code has called InitAds() here, so a used-up flag shows that the orchestrator did it
    // during the start of the scene.
    EXPECT_FALSE(AdsMaxMy::isdoinit()) << "started with every registered adapter";
    EXPECT_FALSE(AdsAFbMy::isdoinit());
    // Being registered and being picked are separate: has() finds the four networks above, while
    // looking one up by a step code gives null. The list holds the four network numbers and the
    // further codes 61, 62, 70 and 71.
    for (int code : {1, 6, 60, 61, 62, 70, 71, 12})
        EXPECT_EQ(ads.adapters().getAdsFromId(code), nullptr) << "step code " << code;
    EXPECT_NO_THROW(ads.hideBanner(0, false));
    EXPECT_NO_THROW(ads.destroyBanner());
    EXPECT_NO_THROW(ads.clearCurrAds("full_default"));
    EXPECT_FALSE(ads.showOpenAds()) << "TopOn's splash ad is never there";

    // Remote ids are stored for the next start and still load nothing.
    ads.adsApplovinMax->setFullId("max-full-unit");
    // The id has to be readable in both places: from the adapter at once, and from the
    // preferences, where a later start can find it.
    EXPECT_EQ(ads.adsApplovinMax->getFullId(), "max-full-unit");
    EXPECT_EQ(PlayerPrefsBase::Instance().getString("mem_df6_full_id", ""), "max-full-unit");
    int answers = 0;
    ads.adsApplovinMax->loadFull("full_default", [&answers](AD_State s) {
        EXPECT_EQ(s, AD_State::AD_LOAD_FAIL);
        ++answers;
    });
    EXPECT_EQ(answers, 1);

    // With nothing enabled the banner list keeps a registered network; with a live one it drops them.
    ads.currConfig.bnStepShowCircle = {12, 1};
    ads.initListBN();
    EXPECT_EQ(ads.listStepShowBNCircle.size(), 2u);
    // A fresh engine, so that the second services scene does not meet objects or set-up flags of
    // the first.
    launch();
    AdsHelper& withLive = servicesWithTheFour(*app, true);
    withLive.adsIron->setIsEnable(true);
    // The same two steps plus the enabled network 3. Now 12 and 1 are dropped, and the single
    // entry left must be the object behind adsIron.
    withLive.currConfig.bnStepShowCircle = {12, 1, 3};
    withLive.initListBN();
    ASSERT_EQ(withLive.listStepShowBNCircle.size(), 1u);
    EXPECT_EQ(withLive.listStepShowBNCircle[0].get(), withLive.adsIron.get());
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

// ---- the plug-in bridges ----

// A plug-in class the test defines, so that a proxy can be made and called back as its plug-in
// would; the app itself knows no such class. It is forgotten with every other class at the end
// (the next launch defines the stand-ins again), so no later test finds it.
class FakePlugin {
  public:
    struct Object final : engine::JavaInstance {
        explicit Object(std::string name) : engine::JavaInstance(std::move(name)) {}
        // Answers any call from the app with an empty value, so a proxy can be built and used
        // without plug-in behaviour behind it.
        engine::JavaValue call(std::string_view, const engine::JavaArgs&) override { return {}; }
    };
    explicit FakePlugin(const char* className) {
        using T = engine::JavaValue::Type;
        engine::JavaClassDefinition definition(className);
        // Takes two object arguments; a proxy that passes others does not match this constructor.
        definition.constructor({T::Object, T::Object}, [className](const engine::JavaArgs&) {
            return std::make_shared<Object>(className);
        });
        engine::JavaRegistry::define(std::move(definition));
    }
    // Forgets all classes, not just this one. In each test the plug-in is therefore declared
    // before the proxy: locals are destroyed in reverse order, so the proxy goes while its class
    // is still known.
    ~FakePlugin() { engine::JavaRegistry::reset(); }
    // A copy would reset the registry when it is destroyed, while the first object is still in
    // use.
    FakePlugin(const FakePlugin&) = delete;
    FakePlugin& operator=(const FakePlugin&) = delete;
};

// Calls `method` on the proxy from a thread of its own, as the plug-in does.
void callBack(PluginProxy& proxy, std::string_view method, const JavaArgs& args) {
    // Holding the shared pointer keeps the Java side alive for as long as the thread uses it.
    std::shared_ptr<engine::JavaInstance> face = proxy.javaSide();
    // The join makes the call complete before this function returns. The arguments can be captured
    // by reference, and the test may read its lists afterwards without a lock.
    std::thread([&] { face->call(method, args); }).join();
}

template <class Event>
int hear(Event& event, std::vector<std::string>& raised) {
    // Takes events of any argument list and writes each raise as text, for example
    // "onOpenAdLoaded(open,id,net)". The returned id is what unsubscribe() needs. `raised` and the
    // event are held by reference and must outlive the subscription.
    return event.subscribe([&raised, &event](const auto&... values) {
        std::vector<std::string> parts{fmt::format("{}", values)...};
        // Cuts the event's name after its first dot. For a name without a dot, find() gives npos,
        // adding 1 wraps to 0, and the whole name is kept.
        raised.push_back(
            fmt::format("{}({})", event.name().substr(event.name().find('.') + 1), fmt::join(parts, ",")));
    });
}

// No FakePlugin is created here, so building any of the three proxies has to throw instead of
// leaving one that silently does nothing.
TEST_F(SwitchedOffTest, NoPlugInClassIsKnownSoAnAccidentalProxyFailsLoudly) {
    auto max = AdsMaxMyBridge::SharedEvents();
    auto fb = AdsFbMyBridge::SharedEvents();
    EXPECT_THROW(AdsMaxMyAndroid{max}, engine::JavaException);
    EXPECT_THROW(AdsFbMyAndroid{fb}, engine::JavaException);
    EXPECT_THROW(MyAdsFb{}, engine::JavaException);
    // One error for each failed constructor. Asserted, because the next lines read errors[0].
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("rozaro.plugin.myads.adsmax.AdsMaxMy.<init>"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("java.lang.ClassNotFoundException"), std::string::npos) << errors[0];
    // The constructor logs 1 before it makes its Java object and 2 after it. Seeing the first line
    // without the second places the exception between them.
    EXPECT_TRUE(logged("mysdk: MyAdsFb 1"));
    EXPECT_FALSE(logged("mysdk: MyAdsFb 2"));
}

TEST_F(SwitchedOffTest, BridgesRegisterOnceAndNameTheirObjects) {
    auto& max = engine::GameObject::create("A").addComponent<AdsMaxMyBridge>();
    auto& fb = engine::GameObject::create("B").addComponent<AdsFbMyBridge>();
    auto& open = engine::GameObject::create("C").addComponent<MyAdsOpenBridge>();
    // Of each bridge class the first object takes the place. A later one must neither replace it
    // nor take its name, since messages find a bridge by object name.
    auto& laterMax = engine::GameObject::create("D").addComponent<AdsMaxMyBridge>();
    auto& laterFb = engine::GameObject::create("E").addComponent<AdsFbMyBridge>();
    auto& laterOpen = engine::GameObject::create("F").addComponent<MyAdsOpenBridge>();
    app->step();
    EXPECT_EQ(AdsMaxMyBridge::Instance(), &max);
    EXPECT_EQ(AdsFbMyBridge::Instance(), &fb);
    EXPECT_EQ(MyAdsOpenBridge::Instance(), &open);
    EXPECT_EQ(max.gameObject().name(), "AdsMaxMyBridge");
    EXPECT_EQ(fb.gameObject().name(), "AdsFbMyBridge");
    EXPECT_EQ(open.gameObject().name(), "MyAdsOpenBridge");
    // The later ones stay, inert and unnamed.
    EXPECT_EQ(laterMax.gameObject().name(), "D");
    EXPECT_EQ(laterFb.gameObject().name(), "E");
    EXPECT_EQ(laterOpen.gameObject().name(), "F");
    // Without a plug-in interface the bridges have nothing to forward to, so the shows below must
    // return false and not follow the null pointer.
    EXPECT_EQ(max.adsMaxIF, nullptr);
    EXPECT_EQ(fb.adsFbIF, nullptr);
    EXPECT_FALSE(max.showOpenAd("openad_default"));
    EXPECT_FALSE(fb.showNativeFull("full_default", false, 1, 0, false));
    // A teardown empties the places and the events.
    launch();
    // The places are static, so without this clearing they would still point at objects of the
    // engine that is gone.
    EXPECT_EQ(AdsMaxMyBridge::Instance(), nullptr);
    EXPECT_EQ(AdsFbMyBridge::Instance(), nullptr);
    EXPECT_FALSE(AdsMaxMyBridge::SharedEvents()->token.live());
}

// The proxies' routing, from the plug-in's thread to the bridges' events on the main thread.
struct Routed {
    // Name of the callback as the plug-in calls it, matched as text. The odd spelling in
    // "onDesTroyAd" is part of it.
    const char* method;
    // The first argument is the number of the ad kind, which picks the event; the others are
    // passed on to it.
    JavaArgs args;
    const char* raised;  // empty: nothing
};

TEST_F(SwitchedOffTest, MaxCallbacksReachTheirKindsEventOrNothing) {
    FakePlugin plugin(AdsMaxMyAndroid::AdsMaxMyName);
    engine::GameObject::create("Bridge").addComponent<AdsMaxMyBridge>();
    // Built after the class is defined and given the shared event set, the same one that events()
    // below subscribes to.
    AdsMaxMyAndroid proxy(AdsMaxMyBridge::SharedEvents());
    std::vector<std::string> raised;
    auto& e = AdsMaxMyBridge::events();
    // These events share one argument list and so one type, which lets a single loop subscribe to
    // them. The failed-to-show and paid events carry other arguments and are added separately.
    for (auto* ev : {&e.onOpenAdLoaded, &e.onOpenAdShowed, &e.onOpenAdClick, &e.onNativeFullLoadFail,
                     &e.onNativeFullShowed, &e.onNativeFullDismissed})
        hear(*ev, raised);
    hear(e.onOpenAdFailedToShow, raised);
    hear(e.onNativeFullPaid, raised);
    const Routed cases[] = {
        {"onShowed", {7, "P", "N", "I"}, "onOpenAdShowed(P,I,N)"},
        {"onShowed", {3, "P", "N", "I"}, "onNativeFullShowed(P,I,N)"},
        {"onLoaded", {7, "open", "id", "net"}, "onOpenAdLoaded(open,id,net)"},
        {"onLoadFail", {3, "nf", "id", "no fill"}, "onNativeFullLoadFail(nf,id,no fill)"},
        {"onShowFail", {7, "open", "id", "net", "err"}, "onOpenAdFailedToShow(open,id,net,err)"},
        {"onClick", {7, "open", "id", "net"}, "onOpenAdClick(open,id,net)"},
        {"onDismissed", {3, "nf", "id", "net"}, "onNativeFullDismissed(nf,id,net)"},
        {"onPaidEvent",
         {3, "nf", "id", "net", "NATIVE", "pl", "npl", 0.25},
         "onNativeFullPaid(nf,id,net,NATIVE,pl,npl,0.25)"},
        {"onRewarded", {7, "open", "id", "net"}, ""},
        {"onDesTroyAd", {7, "open", "id"}, ""},
        {"onShowed", {4, "P", "N", "I"}, ""},
        {"onLoaded", {30, "open", "id", "net"}, ""},
    };
    for (const Routed& c : cases) {
        raised.clear();
        callBack(proxy, c.method, c.args);
        EXPECT_TRUE(raised.empty()) << "nothing is raised on the plug-in's thread";
        // The callback merely queued the event; this frame raises it on the main thread.
        app->step();
        if (*c.raised)
            EXPECT_EQ(raised, std::vector<std::string>{c.raised}) << c.method;
        else
            EXPECT_TRUE(raised.empty()) << c.method;
    }
}

TEST_F(SwitchedOffTest, FacebookCallbacksReachTheirKindsEventOrNothing) {
    FakePlugin plugin(AdsFbMyAndroid::adsFbMyName);
    engine::GameObject::create("Bridge").addComponent<AdsFbMyBridge>();
    AdsFbMyAndroid proxy(AdsFbMyBridge::SharedEvents());
    std::vector<std::string> raised;
    auto& e = AdsFbMyBridge::events();
    for (auto* ev : {&e.onNativeFullLoaded, &e.onNativeIcFullLoaded, &e.onNativeFullClick}) hear(*ev, raised);
    hear(e.onNativeIcFullFailedToShow, raised);
    hear(e.onNativeFullPaid, raised);
    // 2 to the power of 40 is 1099511627776, too large for 32 bits. A value narrowed anywhere on
    // the way from callback to event would come out different.
    const int64_t micros = int64_t(1) << 40;
    // Kind 3 goes to the native-full events and kind 30 to the native-ic-full ones, and 4 has
    // none. A null text, as in the last row, must arrive as an empty one and not stop the
    // callback.
    const Routed cases[] = {
        {"onLoaded", {3, "nf", "id"}, "onNativeFullLoaded(nf,id)"},
        {"onLoaded", {30, "ni", "id"}, "onNativeIcFullLoaded(ni,id)"},
        {"onShowFail", {30, "ni", "id", "err"}, "onNativeIcFullFailedToShow(ni,id,err)"},
        {"onClick", {3, "nf", "id"}, "onNativeFullClick(nf,id)"},
        {"onPaidEvent",
         {3, "nf", "id", "fb", 2, "USD", micros},
         "onNativeFullPaid(nf,id,fb,2,USD,1099511627776)"},
        {"onLoaded", {4, "full", "id"}, ""},
        {"onRewarded", {3, "nf", "id"}, ""},
        {"onDesTroyAd", {3, "nf", "id"}, ""},
        {"onLoaded", {3, nullptr, "id"}, "onNativeFullLoaded(,id)"},
    };
    for (const Routed& c : cases) {
        raised.clear();
        callBack(proxy, c.method, c.args);
        app->step();
        if (*c.raised)
            EXPECT_EQ(raised, std::vector<std::string>{c.raised}) << c.method;
        else
            EXPECT_TRUE(raised.empty()) << c.method;
    }
}

TEST_F(SwitchedOffTest, BridgesPostNothingWithoutListenersOrBridgeAndDropWhatLostItsListener) {
    FakePlugin plugin(AdsMaxMyAndroid::AdsMaxMyName);
    // Built before any bridge exists, so the first callback meets a listener but no bridge.
    AdsMaxMyAndroid proxy(AdsMaxMyBridge::SharedEvents());
    std::vector<std::string> raised;
    auto& e = AdsMaxMyBridge::events();
    int id = hear(e.onOpenAdLoaded, raised);
    // The queue is compared with this length, which shows whether a callback was posted at all,
    // not just whether something was raised.
    const size_t before = AdsProcessCB::queued();
    callBack(proxy, "onLoaded", {7, "open", "id", "net"});
    EXPECT_EQ(AdsProcessCB::queued(), before) << "no bridge: dropped";

    engine::GameObject::create("Bridge").addComponent<AdsMaxMyBridge>();
    // No frame has run since the bridge was added, and the load two lines on is already posted:
    // the bridge counts from the moment its component is added.
    callBack(proxy, "onClick", {7, "open", "id", "net"});
    EXPECT_EQ(AdsProcessCB::queued(), before) << "nobody hears the click";
    callBack(proxy, "onLoaded", {7, "open", "id", "net"});
    EXPECT_EQ(AdsProcessCB::queued(), before + 1);
    // Leaves between posting and raising. The queued work must look at the listeners again when it
    // runs and not call one remembered from the time of posting.
    e.onOpenAdLoaded.unsubscribe(id);
    app->step();
    EXPECT_TRUE(raised.empty()) << "the listener left before the frame";
}

TEST_F(SwitchedOffTest, MyAdsFbRaisesItsEventsOnTheMainThreadWithItselfAsSender) {
    FakePlugin plugin(MyAdsFb::MyAdsFbName);
    // Unlike the two proxies above it takes no event set: it owns its events and passes itself to
    // the listeners.
    MyAdsFb proxy;
    EXPECT_TRUE(logged("mysdk: MyAdsFb 2"));
    MyAdsFb* sender = nullptr;
    int fails = 0;
    proxy.events().HandleOnNativeLoaded.subscribe([&sender](MyAdsFb& s) { sender = &s; });
    // The listener gets the sender and no reason, so the "no fill" text of the callback goes no
    // further than the proxy.
    proxy.events().HandleOnNativeLoadFail.subscribe([&fails](MyAdsFb&) { ++fails; });
    callBack(proxy, "onNativeLoaded", {});
    callBack(proxy, "onNativeLoadFail", {"no fill"});
    // Both callbacks have returned by now, yet nothing may have been raised until a frame runs.
    EXPECT_EQ(sender, nullptr);
    app->step();
    EXPECT_EQ(sender, &proxy);
    EXPECT_EQ(fails, 1);
}

// ---- the own open-ad bridge ----

TEST_F(SwitchedOffTest, OpenAdBridgeReportsOnlyPathsTooShortToNameAnAd) {
    auto& bridge = engine::GameObject::create("Open").addComponent<MyAdsOpenBridge>();
    std::vector<std::string> failures;
    // Without listeners nothing happens, whatever the path.
    bridge.load("abc", true);
    // A path needs at least five characters, counted as the bytes that start one, meaning those
    // not of the form 10xxxxxx. Four two-byte letters are 8 bytes but 4 characters and fail; six
    // 0x80 bytes count as 0; 0xFF down to 0xFB count as 5 and pass.
    const struct {
        std::string path;
        bool fails;
    } cases[] = {
        {"", true},
        {"abcd", true},
        {"abcde", false},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},           // 4 characters in 8 bytes
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", false},  // 5 characters
        {"\x80\x80\x80\x80\x80\x80", true},                   // no character starts: not UTF-8
        {"\xFF\xFE\xFD\xFC\xFB", false},                      // five bytes that each start one
        {std::string(10000, 'p'), false},
    };
    MyAdsOpenBridge::events().onLoadFail.subscribe(
        [&failures](const std::string& err) { failures.push_back(err); });
    for (const auto& c : cases) {
        failures.clear();
        // The failure is raised inside load(), so the list can be checked without running a frame.
        EXPECT_NO_THROW(bridge.load(c.path, false));
        if (c.fails)
            EXPECT_EQ(failures, std::vector<std::string>{"Path not correct"}) << c.path.size();
        else
            EXPECT_TRUE(failures.empty()) << c.path.size();
    }
    // The path is long enough here; the show is refused all the same.
    EXPECT_FALSE(bridge.show("abcdef", 0, 1));
}

TEST_F(SwitchedOffTest, OpenAdMessagesAndCallbacksRaiseAtOnceWhileSomebodyListens) {
    engine::GameObject::create("Open").addComponent<MyAdsOpenBridge>();
    auto& e = MyAdsOpenBridge::events();
    std::vector<std::string> heard;
    e.onLoaded.subscribe([&heard] { heard.push_back("loaded"); });
    e.onLoadFail.subscribe([&heard](const std::string& err) { heard.push_back("fail " + err); });
    e.onOpen.subscribe([&heard] { heard.push_back("open"); });
    e.onClose.subscribe([&heard] { heard.push_back("close"); });
    // The object was created as "Open" and is addressed by the name the bridge gives it. The 0xFF
    // byte is not valid UTF-8 and has to reach the listener unchanged.
    engine::JavaMessage::send("MyAdsOpenBridge", "iOSCBLoadFail", "no ad \xFF");
    engine::JavaMessage::send("MyAdsOpenBridge", "iOSCBOpen", "");
    // The close event carries no text, so even a long one is ignored.
    engine::JavaMessage::send("MyAdsOpenBridge", "iOSCBClose", std::string(5000, 'x'));
    app->step();
    EXPECT_EQ(heard, (std::vector<std::string>{"fail no ad \xFF", "open", "close"}));
    heard.clear();
    // Needs no plug-in class and no event set to be built, unlike the MAX and Facebook proxies.
    MyAdsOpenAndroid android;
    android.onLoaded();  // on the calling thread, inside the call
    android.onStart();
    // Checked without a frame in between: these callbacks raise directly and do not go through the
    // queue.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "open"}));
    // Without a bridge the callbacks do nothing.
    launch();
    MyAdsOpenAndroid orphan;
    EXPECT_NO_THROW(orphan.onLoadFail("x"));
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
