// The billboard manager over scripted networks: rotation, video slots, exclusion, consent, taps
// switch, default creatives and duplicate registration.
#include <gtest/gtest.h>

#include "ads/core/GameAdsHelperBridge.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/BaseAdCanvas.h"
#include "ads/ingame/billboard/BaseAdCanvasObject.h"
#include "app/AppFixture.h"
#include "platform/scene/GameObject.h"

namespace {
using namespace muster;

// A network that answers every request with its one board (or none) and notes each call.
class ScriptedNetwork : public BaseAdCanvas {
  public:
    std::vector<std::string> calls;
    // Placement requests are kept apart from calls, so placing boards does not disturb the exact
    // call lists that the tests compare.
    std::vector<AdCanvasSize> asked;
    bool places = true;
    BaseAdCanvasObject* board = nullptr;

    void onAwake() override { calls.push_back("awake"); }
    void onStart() override { calls.push_back("start"); }
    void onChangeCamera(engine::Camera*) override { calls.push_back("camera"); }
    void onShowCmpNative() override { calls.push_back("cmpNative"); }
    void onCMPOK(const std::string& text) override { calls.push_back("cmp " + text); }
    // Notes nothing, so that the compared call lists do not depend on how many updates ran.
    void onUpdate() override {}
    BaseAdCanvasObject* genAd(AdCanvasSize type, engine::Vec3, bool, engine::Vec3, engine::GameObject*, int,
                              bool) override {
        // The size is noted before the refusal is decided, so a refused request counts as asked
        // too.
        asked.push_back(type);
        return places ? board : nullptr;
    }
    void initClick(bool on) override { calls.push_back(on ? "click on" : "click off"); }
    void freeAd(BaseAdCanvasObject*) override { calls.push_back("freeAd"); }
    void freeAll() override { calls.push_back("freeAll"); }
    std::string networkName() const override { return "scripted" + std::to_string(TypeAdCanvas); }
    int placedCount() const override { return 0; }
};

class BillboardManagerTest : public apptest::AppFixture {
  protected:
    // The manager over networks of these numbers, in scene order, started.
    AdCanvasHelper& start(std::vector<int> types, std::map<std::string, engine::SettingValue> stored = {}) {
        // The settings have to be stored before the manager is created, because it takes its
        // rotation, creatives and cursor from them while starting.
        launch(std::move(stored));
        std::vector<BaseAdCanvas*> list;
        for (int type : types) {
            auto& net = engine::GameObject::create("Net").addComponent<ScriptedNetwork>();
            net.TypeAdCanvas = type;
            net.board = &engine::GameObject::create("Board").addComponent<BaseAdCanvasObject>();
            // The board's way back to its network: place() reads the number of the network that
            // answered through it.
            net.board->adCanvasHelper = &net;
            nets.push_back(&net);
            list.push_back(&net);
        }
        // Its creation step waits for the activation, after the scene's values are set.
        engine::GameObject& holder = engine::GameObject::create("AdCanvasHelper");
        holder.setActive(false);
        auto& manager = holder.addComponent<AdCanvasHelper>();
        manager.listAdRes = list;
        holder.setActive(true);
        app->step();
        return manager;
    }
    // The networks that the next `n` requests reached, by number.
    std::vector<int> place(int n, int typeExcluse = -1) {
        std::vector<int> reached;
        for (int i = 0; i < n; ++i) {
            BaseAdCanvasObject* b =
                AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, {}, false, {}, nullptr, 0, false, typeExcluse);
            // -1 stands for a request that no network answered; the real numbers start at 0.
            reached.push_back(b ? b->adCanvasHelper->TypeAdCanvas : -1);
        }
        return reached;
    }
    std::vector<ScriptedNetwork*> nets;
};

TEST_F(BillboardManagerTest, RotationTakesTurnsAndMovesOnPastRefusalsAndTheExcludedNetwork) {
    AdCanvasHelper& m = start({GadsMe, AdVerty});
    EXPECT_EQ(nets[0]->calls, (std::vector<std::string>{"awake", "start"}));
    // Six requests walk the three entries twice. The two 0s in the middle are the last entry of
    // the first round and the first entry of the second.
    EXPECT_EQ(place(6), (std::vector<int>{0, 1, 0, 0, 1, 0})) << "the default rotation 0,1,0";

    nets[0]->places = false;
    // The cursor is set back to make the walk traceable: entry 0 is refused, entry 1 places, and
    // the cursor ends at 2. A refusal thus uses up its turn within the same request.
    m.idxListUse = 0;
    EXPECT_EQ(place(1), (std::vector<int>{1})) << "Gadsme refused; the next try reached Adverty";
    EXPECT_EQ(m.idxListUse, 2);
    nets[0]->places = true;
    m.idxListUse = 0;
    // The first request takes entry 0. The second meets entry 1, the excluded network, and goes on
    // to entry 2, which is network 0 again.
    EXPECT_EQ(place(2, AdVerty), (std::vector<int>{0, 0})) << "only the excluded network's turn is skipped";

    m.initListAdcanvas("7");
    EXPECT_TRUE(m.ListTypeAdUse.empty());
    EXPECT_EQ(place(1), (std::vector<int>{-1}));
    m.initListAdcanvas(",,");
    EXPECT_EQ(m.ListTypeAdUse, (std::vector<int>{0, 1})) << "every scene network in scene order";
    // No new list is set after this, so the request itself must look at the switch.
    settings->setInt("cf_adcanvas_enable", 0);
    EXPECT_EQ(place(1), (std::vector<int>{-1})) << "refused at once";
    // With the switch off, even a registered number leaves the rotation empty.
    m.initListAdcanvas("0");
    EXPECT_TRUE(m.ListTypeAdUse.empty());
}

TEST_F(BillboardManagerTest, VideoSlotsTurnEveryThirdRequestOfAVideoNetworkOnStrongDevicesOnly) {
    AdCanvasHelper& m = start({GadsMe, Bidstack}, {{"cf_list_adcanvas", std::string("0,2")}});
    m.isDeviceStrong = true;
    // The rotation 0,2 alternates, so six requests give each network three turns. Only the first
    // network's turns count towards the video slot: its third asks for the video size and the
    // cursor is back at 0.
    place(6);
    EXPECT_EQ(nets[0]->asked, (std::vector<AdCanvasSize>{AdCanvasSize::Size6x5, AdCanvasSize::Size6x5,
                                                         AdCanvasSize::Size4x3Video}));
    EXPECT_EQ(nets[1]->asked, std::vector<AdCanvasSize>(3, AdCanvasSize::Size6x5));
    EXPECT_EQ(m.idxVideo, 0) << "Bidstack's turns left the cursor";
    m.isDeviceStrong = false;
    nets[0]->asked.clear();
    place(6);
    EXPECT_EQ(nets[0]->asked, std::vector<AdCanvasSize>(3, AdCanvasSize::Size6x5));
    EXPECT_EQ(m.idxVideo, 0);
}

TEST_F(BillboardManagerTest, ConsentOfSixCharactersIsStoredAndPassedAndStateZeroTellsTheForm) {
    start({GadsMe});
    GameAdsHelperBridge::CBRequestGDPR().raise(1, "12345");
    // Each of the first two answers breaks one condition: the first has state 1 but five
    // characters, the second six characters but state 2. Neither may write the key, so the read
    // below still gives its default.
    GameAdsHelperBridge::CBRequestGDPR().raise(2, "123456");
    EXPECT_EQ(settings->getString("mem_iab_tcv2", "<none>"), "<none>");
    GameAdsHelperBridge::CBRequestGDPR().raise(1, "123456");
    // State 0 carries no consent text to keep: the networks are told of the form and the text
    // stored before stays.
    GameAdsHelperBridge::CBRequestGDPR().raise(0, "0");
    EXPECT_EQ(settings->getString("mem_iab_tcv2", ""), "123456");
    // The first two calls, awake and start, are skipped.
    EXPECT_EQ(std::vector<std::string>(nets[0]->calls.begin() + 2, nets[0]->calls.end()),
              (std::vector<std::string>{"cmp 123456", "cmpNative"}));
}

TEST_F(BillboardManagerTest, TapsStayOnAfterInitClickAndTheMaskSwitchesThemOff) {
    AdCanvasHelper& m = start({GadsMe});
    AdCanvasHelper::InitClick(true, 10000, "");
    EXPECT_TRUE(m.isEnableClick) << "taps stay on";
    EXPECT_EQ(m.lenghtRayClick, 10000);
    settings->setInt("cf_adcanvas_click", 0);
    // The setting overrules the argument: asked to switch taps on, the manager passes "click off"
    // to the network, and the new ray length of 5 is not taken over.
    AdCanvasHelper::InitClick(true, 5, "x");
    EXPECT_FALSE(m.isEnableClick);
    EXPECT_EQ(m.lenghtRayClick, 10000) << "left as it was";
    EXPECT_EQ(std::vector<std::string>(nets[0]->calls.begin() + 2, nets[0]->calls.end()),
              (std::vector<std::string>{"click on", "click off"}));
}

TEST_F(BillboardManagerTest, DefaultCreativesCycleAndKeepTheirCursorAndTheAlwaysShowFlagFollowsThem) {
    AdCanvasHelper& m = start({AdVerty}, {{"adcanvas_v1_6x5", std::string("a.png;L#b.png")},
                                          {"adcanvas_6x5_idx", -3},
                                          {"cf_adcanvas_alshow", 1}});
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 1);
    std::vector<std::string> handed;
    // The returned creative is read without a null check, which holds here because two records are
    // stored for this size.
    for (int i = 0; i < 3; ++i) handed.push_back(m.getTTDefault(AdCanvasSize::Size6x5, {})->urlImgs[0]);
    EXPECT_EQ(handed, (std::vector<std::string>{"a.png", "b.png", "a.png"})) << "a negative cursor read as 0";
    // Each hand-out stores the index of the next one. From -3, read as 0, three hand-outs leave 1,
    // then 0, then 1.
    EXPECT_EQ(settings->getInt("adcanvas_6x5_idx", -1), 1);
    // Creatives are kept by size and only a 6x5 text is stored, so another size gives null.
    EXPECT_EQ(m.getTTDefault(AdCanvasSize::Size4x3Video, {}), nullptr);

    settings->setInt("cf_adcanvas_alshow", 0);
    // configDefault reads the stored flag and the creatives again, so each change of the settings
    // here is followed by a call to it.
    m.configDefault();
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0);
    settings->setInt("cf_adcanvas_alshow", 1);
    settings->setString("adcanvas_v1_6x5", "");
    m.configDefault();
    // The flag needs both the setting at 1 and at least one creative; here the setting is 1 and
    // the creative text is empty.
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0) << "no creatives, no showing before content";
}

TEST_F(BillboardManagerTest, ASecondNetworkOfANumberIsLoggedAndTheFirstKept) {
    AdCanvasHelper& m = start({GadsMe, GadsMe, AdVerty});
    ASSERT_EQ(m.listAdUse.size(), 2u);
    // A number has to lead to exactly one network, since rotation and exclusion both name networks
    // by number.
    EXPECT_EQ(m.network(GadsMe), nets[0]);
    EXPECT_TRUE(nets[1]->calls.empty()) << "the duplicate is never driven";
    // The third network comes after the duplicate in the scene's list, so its calls show that the
    // duplicate did not stop the loop.
    EXPECT_EQ(nets[2]->calls, (std::vector<std::string>{"awake", "start"})) << "creation finished";
    EXPECT_EQ(errors.size(), 1u);
    // Null is accepted and ignored; a real board is passed on to the network that owns it.
    AdCanvasHelper::FreeAd(nullptr);
    AdCanvasHelper::FreeAd(nets[2]->board);
    EXPECT_EQ(nets[2]->calls.back(), "freeAd");
}

}  // namespace
