// Random call and callback sequences against both AdMob plug-in objects (the main one and the
// low floor's) over a fake plug-in, with the in-engine natives beside them: loads and shows of
// the full-screen and strip kinds, plug-in callbacks of any kind, method, placement and id from
// the plug-in's thread, native loads answered or failed, views shown, given back and destroyed,
// and time going by. Every load callback hears at most one load answer, every show callback at
// most one of each state and never both a failure and a close; no view shows a destroyed native;
// nothing throws. Run under the sanitizers too. Also random low-floor tables (`initIdLow`).
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ads/admob/AdmobBridgeFixture.h"
#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/AdsAdmobMyLow.h"
#include "ads/admob/AdsNativeAdmob.h"
#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"
#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdsNativeObject.h"
#include "ads/native/FakeNativeBackend.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/ui/RectTransform.h"

using namespace muster;
using engine::JavaArgs;
using engine::JavaValue;
using S = AD_State;

namespace {

// What one callback heard, by state.
struct Tally {
    std::map<S, int> heard;
    std::string what;  // the call that gave the callback, for a failure's message
    std::vector<int> order;
    int count(S s) const {
        auto it = heard.find(s);
        return it == heard.end() ? 0 : it->second;
    }
};

class AdmobCallbackFuzzTest : public admobtest::AdmobBridgeFixture {
  protected:
    void SetUp() override {
        AdmobBridgeFixture::SetUp();
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(dir.path() / "data", MUSTER_ASSET_DIR));
        engine::TableErrors tableErrors;
        AdIdsConfig::load(*app, tableErrors);
        backend = std::make_shared<adtest::FakeNativeBackend>();
        app->provide<engine::admob::NativeAdBackend>(backend);
    }
    AdCallBack tally(std::vector<std::unique_ptr<Tally>>& into, std::string what = {}) {
        Tally* t = into.emplace_back(std::make_unique<Tally>()).get();
        t->what = what;
        return [t](S s) {
            ++t->heard[s];
            t->order.push_back(int(s));
        };
    }

    host::testing::TempDir dir;
    std::shared_ptr<adtest::FakeNativeBackend> backend;
};

TEST_F(AdmobCallbackFuzzTest, RandomSequencesAnswerEachCallbackAtMostOnceAndShowNoDestroyedNative) {
    makeBridge();
    auto& main = engine::GameObject::create("AdsAdmobMy").addComponent<AdsAdmobMy>();
    engine::GameObject::create("LowBridge").addComponent<AdsAdmobMyLowBridge>();
    auto& low = engine::GameObject::create("AdsAdmobMyLow").addComponent<AdsAdmobMyLow>();
    app->step();
    ASSERT_EQ(plugin.objects.size(), 2u) << "both plug-in objects made before the first frame ends";
    AdsBase::addAdPlacement(main.dicPLNative, "nt_default;nt_win,-1,unit-1;unit-2;unit-3", false);

    std::mt19937 random(20261230);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const std::vector<std::string> placements{
        "full_default", "full_2_default", "full_splash", "default", "bn_default", "gift_default", ""};
    auto idOf = [&](AdsBase& adapter, const std::string& placement) -> std::string {
        if (pick(5) == 0) return "stray-" + std::to_string(pick(3));
        if (auto* found = adapter.dicPLFull.find(placement); found && !(*found)->adECPM.list.empty()) {
            const auto& list = (*found)->adECPM.list;
            return list[size_t(pick(int(list.size())))].adsId;
        }
        return "unit";
    };
    const char* const methods[] = {"onLoaded", "onLoadFail",  "onShowFail", "onShowed",   "onImpresstion",
                                   "onClick",  "onDismissed", "onRewarded", "onPaidEvent"};

    std::vector<std::unique_ptr<Tally>> loads, shows, natives;
    std::vector<AdsNativeObject*> views;
    std::vector<engine::Handle<AdsNativeObject>> handles;
    size_t nextAnswer = 0;

    for (int step = 0; step < 4000; ++step) {
        AdsBase& adapter = pick(2) ? static_cast<AdsBase&>(main) : static_cast<AdsBase&>(low);
        const std::string& placement = placements[size_t(pick(int(placements.size())))];
        switch (pick(12)) {
            case 0:
                adapter.loadFull(placement, tally(loads));
                break;
            case 1:
                adapter.showFull(placement, pick(3) == 0 ? 0.3f : 0.0f, false,
                                 tally(shows, adapter.getname() + " full " + placement));
                break;
            case 2:
                main.loadGift(placement, tally(loads));
                break;
            case 3:
                main.showGift(placement, 0, tally(shows, "gift " + placement));
                break;
            case 4:
                if (pick(2))
                    main.loadBanner(placement, nullptr);
                else
                    main.showBanner(placement, 0, 400, 60, nullptr, 0, false);
                break;
            case 5:
            case 6: {
                // A callback as the plug-in sends it, on either object, mostly for the kind each hears.
                const size_t object = size_t(pick(2));
                const int typeAds = pick(3) == 0 ? pick(15) : (object == 1 ? 4 : pick(2) ? 4 : 3);
                const std::string method = methods[pick(9)];
                const std::string id = idOf(object == 1 ? static_cast<AdsBase&>(low) : main, placement);
                JavaArgs args{typeAds, placement, id, "com.google.ads.mediation.admob.AdMobAdapter"};
                if (method == "onShowFail") args.emplace_back("err");
                if (method == "onPaidEvent")
                    args = {typeAds, placement, id, "net", 2, "USD", int64_t(pick(5000))};
                plugin.callBack(object, method, args);
                break;
            }
            case 7: {
                auto& object = engine::GameObject::create("View");
                object.addComponent<engine::RectTransform>();
                views.push_back(&object.addComponent<AdsNativeObject>());
                handles.emplace_back(views.back());
                break;
            }
            case 8:
                if (!views.empty()) {
                    AdsNativeObject* v = views[size_t(pick(int(views.size())))];
                    if (handles[size_t(std::find(views.begin(), views.end(), v) - views.begin())])
                        main.showNative(pick(2) ? "nt_win" : "nt_lose", v, pick(2) == 0, tally(natives));
                }
                break;
            case 9:
                if (!views.empty()) {
                    const size_t i = size_t(pick(int(views.size())));
                    if (!handles[i]) break;
                    // As its holder goes: the view gives its ad back (now and then twice) and goes.
                    main.freeNative(views[i]);
                    if (pick(4) == 0) main.freeNative(views[i]);
                    engine::GameObject::destroy(&views[i]->gameObject());
                }
                break;
            case 10:
                if (nextAnswer < backend->loads.size()) {
                    if (pick(3))
                        backend->answerLoaded(nextAnswer);
                    else
                        backend->answerFailed(nextAnswer);
                    ++nextAnswer;
                }
                if (pick(4) == 0) main.loadNative("nt_win_more", nullptr, nullptr);
                break;
            default:
                clock->advanceMicros(int64_t(pick(4)) * 250'000);
                break;
        }
        app->step();
        for (size_t i = 0; i < views.size(); ++i) {
            const AdsNativeObject* v = handles[i].get();
            if (!v || !v->gameObject().activeSelf() || !v->shownRecord() || !v->shownRecord()->nativeAd)
                continue;
            ASSERT_FALSE(backend->isDestroyed(v->shownRecord()->nativeAd->id()))
                << "step " << step << ": a view shows a destroyed native";
        }
    }

    size_t answeredLoads = 0, answeredShows = 0;
    for (const auto& t : loads) {
        EXPECT_LE(t->count(S::AD_LOAD_OK) + t->count(S::AD_LOAD_FAIL), 1) << "one load answer";
        answeredLoads += t->heard.empty() ? 0 : 1;
    }
    // A native show from the pool answers its fill twice, as intended; a failure comes once, alone.
    for (const auto& t : natives) {
        EXPECT_LE(t->count(S::AD_LOAD_OK), 2);
        EXPECT_LE(t->count(S::AD_LOAD_FAIL), 1);
        if (t->count(S::AD_LOAD_FAIL)) {
            EXPECT_EQ(t->count(S::AD_LOAD_OK), 0);
        }
    }
    for (const auto& t : shows) {
        // The plug-in may repeat its shown report; the end of a show is answered once.
        EXPECT_LE(t->count(S::AD_SHOW_FAIL) + t->count(S::AD_CLOSE), 1)
            << t->what << " heard " << ::testing::PrintToString(t->order);
        EXPECT_LE(t->count(S::AD_REWARD_OK) + t->count(S::AD_REWARD_FAIL), 1) << t->what;
        answeredShows += t->heard.empty() ? 0 : 1;
    }
    // The sequence reached the paths it is meant to try.
    EXPECT_GT(answeredLoads, 5u);
    EXPECT_GE(answeredShows, 3u);
    EXPECT_GT(backend->destroyed.size(), 0u);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    EXPECT_FALSE(offMainThread);
}

TEST_F(AdmobCallbackFuzzTest, RandomLowFloorTablesKeepTheirRulesAndNeverThrow) {
    engine::GameObject::create("LowBridge").addComponent<AdsAdmobMyLowBridge>();
    auto& low = engine::GameObject::create("AdsAdmobMyLow").addComponent<AdsAdmobMyLow>();
    app->step();
    std::mt19937 random(20261231);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Pieces of entries as remote configuration writes them, and the bytes that break them.
    const std::vector<std::string> pieces{"full_default",
                                          "full_2_default",
                                          "full_win",
                                          "ca-app-pub-1/a",
                                          "ca-app-pub-1/b",
                                          "abc",
                                          "-1",
                                          "3",
                                          "x",
                                          ",",
                                          ";",
                                          "#",
                                          "",
                                          " ",
                                          "\xff",
                                          "99999999999999999999",
                                          std::string(1, '\0')};
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        const int parts = pick(14);
        for (int i = 0; i < parts; ++i) text += pieces[size_t(pick(int(pieces.size())))];
        if (pick(8) == 0) text.push_back(char(pick(256)));
        low.initIdLow(text);
        for (const auto& [name, record] : low.dicPLFull) {
            ASSERT_GT(name.size(), 2u) << text;
            ASSERT_EQ(name, record->placement) << text;
            const auto& list = record->adECPM.list;
            for (size_t i = 0; i < list.size(); ++i) {
                ASSERT_GT(list[i].adsId.size(), 3u) << text;
                for (size_t j = 0; j < i; ++j) ASSERT_NE(list[i].adsId, list[j].adsId) << text;
            }
        }
        if (low.dicPLFull.find("full_default")) {
            ASSERT_TRUE(low.dicPLFull.find("full_2_default")) << text;
        }
        if (pick(50) == 0) low.dicPLFull.clear();
    }
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
