// The billboard services of the sandbox under the billboard manager: start-up calls in order, the
// stored consent at start, content (or none) after the network's delay on active boards only, the
// painted picture on the surface, and the tap's hold on app-open ads.
#include <gtest/gtest.h>

#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/networks/AdvertyHelper.h"
#include "ads/ingame/billboard/networks/GadsmeHelper.h"
#include "app/AppFixture.h"
#include "content/BillboardContent.h"
#include "foundation/GameHelper.h"
#include "host/sandbox/BillboardStandIns.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace {
using namespace muster;

// Launches the app with both billboard services and their helpers, and sorts the service reports
// into two lists: sdk holds service calls with their arguments, shown holds the network's name
// once for each displayed face.
class BillboardStandInsTest : public apptest::AppFixture {
  protected:
    void start(std::map<std::string, engine::SettingValue> stored = {}) {
        launch(std::move(stored));
        // Services and report listener are in place before the helpers exist, so the start-up
        // calls reach these services and none is lost from the sdk list.
        app->provide<engine::GadsmeService>(std::make_shared<host::GadsmeStandIn>(sandbox, *threads));
        app->provide<engine::AdvertyService>(std::make_shared<host::AdvertyStandIn>(sandbox, *threads));
        engine::ServiceReports::of(*app).addListener([this](const engine::ServiceReport& r) {
            if (r.kind == engine::ServiceReportKind::Sdk) {
                std::string args;
                for (const auto& [k, v] : r.args) args += " " + k + "=" + v;
                sdk.push_back(r.name + args);
            } else if (r.kind == engine::ServiceReportKind::Ad) {
                // Only the first argument is kept, the network's name; front() needs an Ad report
                // to carry at least one.
                shown.push_back(r.args.front().second);
            }
        });
        content::registerBillboardTemplates(*app);
        engine::GameObject& holder = engine::GameObject::create("AdCanvas");
        // The holder stays inactive while the helpers get their templates and the manager its list
        // of networks. Activating it last means start-up runs with all of these filled in.
        holder.setActive(false);
        gadsme = &engine::GameObject::create("GadsmeHelper", &holder).addComponent<GadsmeHelper>();
        gadsme->pool.AdsPrefabs = content::billboardTemplates("Gadsme");
        adverty = &engine::GameObject::create("AdvertyHelper", &holder).addComponent<AdvertyHelper>();
        adverty->pool.AdsPrefabs = content::billboardTemplates("Adverty");
        auto& manager = engine::GameObject::create("AdCanvasHelper", &holder).addComponent<AdCanvasHelper>();
        manager.listAdRes = {gadsme, adverty};
        holder.setActive(true);
        app->step();
    }
    BaseAdCanvasObject* place(BaseAdCanvas& net) {
        return net.genAd(AdCanvasSize::Size6x5, {}, false, {}, nullptr, 0, false);
    }
    std::vector<std::string> sdk, shown;
    GadsmeHelper* gadsme = nullptr;
    AdvertyHelper* adverty = nullptr;
};

TEST_F(BillboardStandInsTest, StartUpCallsComeInOrderWithTheStoredConsentOnlyWhenLongerThanTen) {
    // Eleven characters, one more than the limit, so the consent reaches both services.
    start({{"mem_iab_tcv2", std::string("12345678901")}});
    EXPECT_EQ(sdk,
              (std::vector<std::string>{
                  "gadsme.setMainCamera camera=none", "gadsme.init", "gadsme.setConsent consent=12345678901",
                  "gadsme.setInteractionHandling enabled=false", "adverty.setSandboxMode on=false",
                  "adverty.setPlatform platform=mobile", "adverty.setRestrictUserData on=false",
                  "adverty.setApiKey key=<none>", "adverty.init age=0 gender=0 consent=12345678901",
                  "adverty.setMainCamera camera=none"}));
    quit();
    // start() adds to the same list, so the first launch's calls have to go before the second
    // launch is counted.
    sdk.clear();
    // Exactly ten characters is not longer than ten: gadsme gets no setConsent call with this
    // text, and adverty is initialised with consent=none.
    start({{"mem_iab_tcv2", std::string("1234567890")}});
    EXPECT_EQ(std::count(sdk.begin(), sdk.end(), "gadsme.setConsent consent=1234567890"), 0);
    EXPECT_EQ(std::count(sdk.begin(), sdk.end(), "adverty.init age=0 gender=0 consent=none"), 1);
}

TEST_F(BillboardStandInsTest, ActiveBoardsGetTheirPaintedContentAfterTheDelayAndFreedOnesNothing) {
    start();
    BaseAdCanvasObject* g = place(*gadsme);
    BaseAdCanvasObject* a = place(*adverty);
    BaseAdCanvasObject* gone = place(*gadsme);
    EXPECT_FALSE(g->shown()) << "no default creatives: boards wait for content";
    // Freed before any frame could bring content, so the checks below show that an answer due
    // later does not fill a freed board.
    gadsme->freeAd(gone);
    app->runFrames(90);
    EXPECT_TRUE(g->shown());
    EXPECT_TRUE(a->shown());
    EXPECT_FALSE(gone->shown());
    auto* placement = static_cast<GadsmeInfo*>(g->listAdInfo[0].get())->placement;
    EXPECT_EQ(placement->content, host::GadsmeStandIn::kPainted);
    EXPECT_EQ(g->listAdInfo[0]->mesh->material().mainTexture, placement->picture);
    // Two entries are the two faces of one board; had the freed board been filled as well, the
    // count would be 4.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "gadsme"), 2) << "both faces of the one active board";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "adverty"), 2);

    gadsme->freeAll();
    // The placement pointer was taken before freeAll(), so this line relies on the placement
    // outliving its board's release. The interaction must still reach the service.
    placement->triggerInteraction();
    EXPECT_EQ(sdk.back(), "gadsme.triggerInteraction placement=Surface");
}

TEST_F(BillboardStandInsTest, WithoutFillGadsmeFailsAndAdvertysSessionNeverActivatesAUnit) {
    // Fill is switched off before start(), so the services never run with it on. The 120 frames
    // below exceed the 90 that bring content in the test above.
    sandbox.networks["gadsme"].fill = false;
    sandbox.networks["adverty"].fill = false;
    start();
    BaseAdCanvasObject* g = place(*gadsme);
    BaseAdCanvasObject* a = place(*adverty);
    app->runFrames(120);
    EXPECT_FALSE(g->shown());
    EXPECT_FALSE(a->shown());
    EXPECT_TRUE(shown.empty());
}

TEST_F(BillboardStandInsTest, ATapHoldsAppOpenAdsUntilTheCheckOrUntilTheAppReturnsFromTheLink) {
    start();
    auto& helper = engine::GameObject::create("GameHelper").addComponent<GameHelper>();
    app->step();
    gadsme->onclickGadsme();
    EXPECT_TRUE(sent("Gadsme_onclick"));
    EXPECT_FALSE(helper.isAlowShowOpen);
    // At sixty frames a second, 200 frames are 3.33 s and 220 are 3.67 s, so the two checks stand
    // on either side of the 3.5 s release.
    app->runFrames(200);
    EXPECT_FALSE(helper.isAlowShowOpen);
    app->runFrames(20);
    EXPECT_TRUE(helper.isAlowShowOpen) << "released 3.5 s later";

    gadsme->onclickGadsme();
    gadsme->onApplicationPause(true);
    // 240 frames are more than the 220 that released the hold above, so what still holds it is the
    // pause, not the timer.
    app->runFrames(240);
    EXPECT_FALSE(helper.isAlowShowOpen) << "the link opened: the check holds on";
    gadsme->onApplicationPause(false);
    app->runFrames(25);
    EXPECT_TRUE(helper.isAlowShowOpen) << "released 0.35 s after the return";

    // 0x10 & 0x01 is 0, so the bit for holding is clear. The flag is read straight after the tap,
    // with no frame in which a hold could have been released.
    settings->setInt("cf_adcanvas_click", 0x10);
    gadsme->onclickGadsme();
    EXPECT_TRUE(helper.isAlowShowOpen) << "without the 0x01 bit a tap holds nothing";
}

}  // namespace
