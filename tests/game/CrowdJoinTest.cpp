// Joins in a burst (a gate's spawn) find the same edge, top and centre runners, and so the same
// placements and formation, as scanning the whole crowd after every single join.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/crowd/Formation.h"
#include "game/track/GateItem.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using gametest::GameFixture;

namespace {

struct Anchors {
    AllyRunner* left = nullptr;
    AllyRunner* right = nullptr;
    AllyRunner* top = nullptr;
    AllyRunner* centre = nullptr;
};

engine::Vec3 at(const AllyRunner* r) {
    return r->transform().localPosition();
}

// The rule scanned in full over the first `n` members: every anchor starts as the first runner,
// later ones replace it only when strictly beyond it.
Anchors scan(const RunnerList& list, size_t n) {
    Anchors a;
    for (size_t i = 0; i < n; ++i) {
        AllyRunner* r = (*list)[i].get();
        if (!a.centre) {
            a = {r, r, r, r};
            continue;
        }
        if (at(r).x < at(a.left).x) a.left = r;
        if (at(r).x > at(a.right).x) a.right = r;
        if (at(r).z > at(a.top).z) a.top = r;
        if (glm::length(at(r)) < glm::length(at(a.centre))) a.centre = r;
    }
    return a;
}

class CrowdJoinTest : public GameFixture {
  protected:
    void SetUp() override {
        start({{"check_firstplay", 1}});
        play();
    }
    // Spreads the members so that neither the first nor the last is an anchor.
    void scatter() {
        auto& list = *crowd().crowd;
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->transform().setLocalPosition(
                {float(int(i * 7 % 11) - 5) * 0.5f, 0, float(int(i * 5 % 9) - 4) * 0.5f + 1.25f});
    }
    void expectAnchors(const Anchors& want, const std::string& where) {
        EXPECT_EQ(crowd().leftChar.get(), want.left) << where;
        EXPECT_EQ(crowd().rightChar.get(), want.right) << where;
        EXPECT_EQ(crowd().topChar.get(), want.top) << where;
        EXPECT_EQ(crowd().centerChar.get(), want.centre) << where;
    }
};

}  // namespace

TEST_F(CrowdJoinTest, AGateBurstPlacesAndFormsAsFullScansWould) {
    struct Case {
        int size;
        MathType type;
        int amount;
    };
    for (Case c : {Case{1, MathType::Mul, 3}, Case{7, MathType::Mul, 3}, Case{40, MathType::Mul, 2},
                   Case{7, MathType::Add, 5}, Case{40, MathType::Add, 12}}) {
        std::string where = "crowd of " + std::to_string(c.size) + ", " + GateItem::labelOf(c.type, c.amount);
        grow(c.size);
        scatter();
        crowd().UpdateCrowd();
        // Moved since the last scan: the first joiner stands at the centre found before the
        // gate, the later ones at the centre of everything before them.
        auto& list = *crowd().crowd;
        list.back()->transform().setLocalPosition({0.1f, 0, -0.1f});
        engine::Vec3 before = at(crowd().centerChar.get());
        size_t n0 = list.size();

        gate(c.type, c.amount).Spawn(&crowd());

        ASSERT_GT(list.size(), n0) << where;
        EXPECT_EQ(at(list[n0].get()), before) << where;
        for (size_t j = n0 + 1; j < list.size(); ++j)
            ASSERT_EQ(at(list[j].get()), at(scan(crowd().crowd, j).centre)) << where << ", joiner " << j;
        Anchors all = scan(crowd().crowd, list.size());
        expectAnchors(all, where);
        engine::Vec3 centre = at(all.centre);
        auto slots = formation::slots(int(list.size()), centre.x, centre.z);
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_TRUE(list[i]->hasSlot) << where;
            ASSERT_EQ(list[i]->slot, slots[i]) << where << ", runner " << i;
        }
        // The next level starts from one runner again.
        game().CreateLevel();
        play();
    }
}

TEST_F(CrowdJoinTest, JoinersInABurstExtendTheEdgesAndCentreLikeAFullScan) {
    grow(9);
    scatter();
    crowd().UpdateCrowd();
    // Each joiner beats one anchor, ties one (which the earlier runner keeps), or neither.
    const engine::Vec3 joins[] = {
        {-9, 0, 0},      // new left
        {-9, 0, 0.5f},   // ties left
        {9, 0, 0},       // new right
        {0.5f, 0, 9},    // new top
        {0.5f, 0, 9},    // ties top
        {0, 0, 0.01f},   // new centre
        {0, 0, -0.01f},  // ties centre
        {1, 0, 1},       // none
    };
    CrowdController::JoinBurst burst(crowd());
    for (size_t k = 0; k < std::size(joins); ++k) {
        engine::GameObject* made = engine::PoolManager::current()
                                       .pool("Character")
                                       .spawn("Characters/AllyMelee01", crowd().holder.get());
        ASSERT_NE(made, nullptr);
        auto* runner = made->getComponent<AllyRunner>();
        runner->Initialize();
        made->transform().setLocalPosition(joins[k]);
        runner->OnCollect(false);
        expectAnchors(scan(crowd().crowd, crowd().crowd->size()), "joiner " + std::to_string(k));
        if (k == 3) {
            // A removal inside the burst scans in full again.
            (*crowd().crowd)[2]->Die();
            expectAnchors(scan(crowd().crowd, crowd().crowd->size()), "after a death");
        }
    }
}
