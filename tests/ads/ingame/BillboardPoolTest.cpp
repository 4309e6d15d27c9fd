// The one pool over the shipped billboard templates: handing out, copies, the cap, taking back,
// content first, the board objects on reuse, colliders with their mesh, following and facing,
// and Gadsme's content events.
#include <gtest/gtest.h>

#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/networks/AdTestHelper.h"
#include "ads/ingame/billboard/networks/GadsmeHelper.h"
#include "app/AppFixture.h"
#include "content/BillboardContent.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace {
using namespace muster;
using engine::Vec3;

class BillboardPoolTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The rotation names network 0 alone; the tests reach the other network by calling it
        // directly.
        launch({{"cf_list_adcanvas", std::string("0")}});
        // The templates must be registered before billboardTemplates is asked for them below.
        content::registerBillboardTemplates(*app);
        engine::GameObject& holder = engine::GameObject::create("AdCanvas");
        // While the holder is inactive its children do not awake, which leaves time to fill in the
        // templates, the network list and the default texture. Activated earlier, they would start
        // without them.
        holder.setActive(false);
        gadsme = &engine::GameObject::create("GadsmeHelper", &holder).addComponent<GadsmeHelper>();
        gadsme->pool.AdsPrefabs = content::billboardTemplates("Gadsme");
        test = &engine::GameObject::create("AdTestHelper", &holder).addComponent<AdTestHelper>();
        test->pool.AdsPrefabs = content::billboardTemplates("AdTest");
        manager = &engine::GameObject::create("AdCanvasHelper", &holder).addComponent<AdCanvasHelper>();
        manager->listAdRes = {gadsme, test};
        manager->textureDefault = content::houseCard();
        holder.setActive(true);
        app->step();
    }
    template <class Network>
    BaseAdCanvasObject* place(Network& net, Vec3 at = {}, bool disable = false,
                              engine::GameObject* target = nullptr, int look = 0, bool follow = false) {
        // Goes straight to the network and past the manager's rotation, so a null result is the
        // pool's own refusal.
        return net.genAd(AdCanvasSize::Size6x5, at, disable, {0, 0, 1}, target, look, follow);
    }
    static bool meshOn(const BaseAdInfo& info) { return info.mesh->enabled(); }
    static bool colliderOn(const BaseAdInfo& info) {
        return info.mesh->gameObject().getComponent<engine::Collider>()->enabled();
    }
    GadsmeHelper* gadsme = nullptr;
    AdTestHelper* test = nullptr;
    AdCanvasHelper* manager = nullptr;
};

TEST_F(BillboardPoolTest, TemplateFirstThenCopiesUpToFifteenReusedInReverseAfterFreeAll) {
    std::vector<BaseAdCanvasObject*> placed;
    // The first board is the template and the next 14 are copies, numbered 1 to 14 by serial. The
    // sixteenth request finds nothing free and the cap reached, so it gets null.
    for (int i = 0; i < 15; ++i) placed.push_back(place(*test, {float(i), 0, 5}));
    EXPECT_EQ(placed[0]->serial, 0) << "the template itself";
    EXPECT_EQ(placed[1]->serial, 1);
    EXPECT_EQ(placed[1]->transform().position(), (Vec3{1, 0, 5}));
    EXPECT_EQ(place(*test), nullptr) << "at most 15 of a size";
    EXPECT_EQ(test->genAd(AdCanvasSize::Size4x3Video, {}, false, {}, nullptr, 0, false), nullptr)
        << "no template";
    test->freeAd(placed[3]);
    // Freeing a board twice must enter it in the free list once. Entered twice, it would be handed
    // to two places at the same time; the count of 15 below would then be 16.
    test->freeAd(placed[3]);
    test->freeAd(nullptr);
    EXPECT_EQ(place(*test), placed[3]) << "the freed board comes back";
    // Board 3 was placed again after all the others, so the order of placing is now 0,1,2,4 to
    // 14,3. Taken back from the end, 3 comes first and 14 second.
    test->freeAll();
    EXPECT_FALSE(placed[0]->gameObject().activeSelf());
    const auto& free = test->pool.listAdsFree.at(AdCanvasSize::Size6x5).listAds;
    ASSERT_EQ(free.size(), 15u);
    EXPECT_EQ(free.front(), placed[3]) << "the last placed goes back first";
    EXPECT_EQ(free[1], placed[14]);
    EXPECT_EQ(test->placedCount(), 0);
}

TEST_F(BillboardPoolTest, BoardObjectsFollowTheRequestOnReuseAndCollidersFollowTheirMesh) {
    // The third argument asks for the board's own objects, such as its posts, to be hidden.
    BaseAdCanvasObject* board = place(*test, {}, true);
    EXPECT_TRUE(board->shown());
    EXPECT_FALSE(board->listObBoard[0]->activeSelf()) << "hidden on request";
    ASSERT_EQ(board->listAdInfo.size(), 2u);
    EXPECT_TRUE(meshOn(*board->listAdInfo[0]) && colliderOn(*board->listAdInfo[0]));
    EXPECT_EQ(board->listAdInfo[1]->mesh->material().mainTexture, manager->textureDefault);
    test->freeAll();
    // The same board must come back for this check to mean anything: the hiding of the earlier
    // request may not stick to it.
    EXPECT_EQ(place(*test, {}, false), board);
    EXPECT_TRUE(board->listObBoard[0]->activeSelf()) << "a board reused without hiding shows its posts again";
    // The mesh and its collider go off together, because an enabled collider on a hidden mesh
    // would still catch taps.
    board->hideAds();
    EXPECT_FALSE(meshOn(*board->listAdInfo[0]));
    EXPECT_FALSE(colliderOn(*board->listAdInfo[0])) << "an empty board takes no taps";
}

TEST_F(BillboardPoolTest, GadsmeBoardsWaitForContentAndPlacingPrefersOneThatHasIt) {
    // The whole test rests on this flag, which is static: at 1, boards would be shown before their
    // content has come.
    ASSERT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0) << "no default creatives";
    BaseAdCanvasObject* first = place(*gadsme);
    BaseAdCanvasObject* second = place(*gadsme);
    EXPECT_FALSE(first->shown());
    // The cast holds because this network builds its surfaces as GadsmeInfo. The board keeps the
    // ownership, so the pointer is good only while the board lives.
    auto* surface = static_cast<GadsmeInfo*>(second->listAdInfo[1].get());
    surface->placement->raiseContentLoaded("painted");
    // One loaded surface is enough to show the whole board, while isAdLoaded is kept for each
    // surface by itself.
    EXPECT_TRUE(second->shown());
    EXPECT_FALSE(second->listAdInfo[0]->isAdLoaded);
    EXPECT_TRUE(second->listAdInfo[1]->isAdLoaded);
    static_cast<GadsmeInfo*>(second->listAdInfo[0].get())->placement->raiseContentFailed();
    EXPECT_TRUE(second->shown()) << "a failure hides nothing";
    EXPECT_EQ(surface->placement->fallback, manager->textureDefault);
    gadsme->freeAll();
    EXPECT_EQ(place(*gadsme), second) << "the board with content, though it is second in the bucket";
}

TEST_F(BillboardPoolTest, FollowsTheTargetInHeightOutsideTheBandAndFacesItAsAsked) {
    engine::GameObject& target = engine::GameObject::create("Target");
    target.transform().setPosition({0, 0, 20});
    // Look mode 2 turns the board to the target once and then falls back to 0; the last argument
    // makes it follow the target's height.
    BaseAdCanvasObject* board = place(*test, {0, 0, 0}, false, &target, 2, true);
    // Calls the board's update directly and runs no app frame, so deltaTime keeps its last value
    // and each call can move the board by the same step.
    auto frame = [&](float y) {
        target.transform().setPosition({target.transform().position().x, y, 20});
        board->onUpdate();
    };
    // Heights 0.8 and 0 both lie inside the band around the board, so nothing may be left to catch
    // up afterwards.
    frame(0.8f);
    frame(0);
    EXPECT_EQ(board->yWillSet, 0) << "moves within the band count for nothing";
    EXPECT_EQ(board->transform().position().y, 0);
    EXPECT_EQ(board->stateLoockat, 0) << "faced once";
    // Height 3 is outside the band. The board does not jump there but climbs by speed times frame
    // time on each update.
    frame(3);
    const float step = BaseAdCanvasObject::kFollowSpeed * engine::Time::deltaTime();
    ASSERT_GT(step, 0);
    EXPECT_NEAR(board->transform().position().y, step, 1e-4);
    // Far more updates than the climb needs, which also shows that the board stops at 3 and does
    // not overshoot.
    for (int i = 0; i < 40; ++i) board->onUpdate();
    EXPECT_NEAR(board->transform().position().y, 3, 1e-4);
    // yWillSet is the change still to be made, not a height to reach: 0.05 is below the threshold
    // and the board stays at 3.
    board->yWillSet = 0.05f;
    board->onUpdate();
    EXPECT_NEAR(board->transform().position().y, 3, 1e-4) << "a change of 0.1 or less is never applied";

    board->stateLoockat = 1;
    // The target is at the board's own height and straight along x, so facing it gives a forward x
    // of 1.
    target.transform().setPosition({20, 3, 0});
    board->onUpdate();
    EXPECT_NEAR(board->transform().forward().x, 1, 1e-3) << "turned about the vertical axis to the target";
    board->stateLoockat = 0;
    // The target now stands on the opposite side; a board that still turned would give -1.
    target.transform().setPosition({-20, 3, 0});
    board->onUpdate();
    EXPECT_NEAR(board->transform().forward().x, 1, 1e-3) << "mode 0 never turns";
}

}  // namespace
