// Copies of a template share its meshes: a crowd of chasers, runners or units, or a track's row
// of saws, draws a few meshes many times over, not a new mesh for every copy, so that the
// renderer's buffers and draw calls stay few.

#include <algorithm>
#include <cstdio>

#include "GameFixture.h"
#include "content/BattleTable.h"
#include "content/Figures.h"
#include "content/TreasureKit.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"

namespace {

using namespace muster;

// Every mesh the copy's renderers and particle systems draw, active or not, in walk order. A
// track's road is its own: a track is laid once a level, along its own line.
std::vector<const engine::MeshData*> meshesOf(engine::GameObject& copy) {
    std::vector<const engine::MeshData*> found;
    std::vector<engine::MeshRenderer*> renderers;
    copy.getComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* r : renderers) {
        if (r->gameObject().name() == "Road") continue;
        found.push_back(r->mesh.get());
        found.push_back(r->reducedMesh.get());
    }
    std::vector<engine::ParticleSystem*> systems;
    copy.getComponentsInChildren(systems, true);
    for (engine::ParticleSystem* p : systems) found.push_back(p->mesh.get());
    return found;
}

class TemplateMeshesTest : public gametest::GameFixture {};

TEST_F(TemplateMeshesTest, TwoCopiesOfEveryFigureShotBurstAndTrackDrawTheSameMeshes) {
    start();
    content::registerTreasure(*app);
    std::vector<std::string> paths = {
        content::kMeleeRunner, content::kRangedRunner,  content::kZombie,       content::kCreeper,
        "FX/FireDeath",        "FX/Explosion",          "FX/GateBurst",         "FX/Slash",
        "Hazards/CannonBall",  "Projectiles/Bullet",    "Projectiles/Pellet",   "Projectiles/Bolt",
        "Weapons/AK47",        "Weapons/CrossBow",      "Weapons/Shotgun",      "Treasure/Cell",
        "Treasure/StartPad",   "Treasure/Chest",        "Treasure/Hedge",       "Treasure/Potion",
        "Treasure/Monster",    "Scenery/Environment_0", "Scenery/Environment_A"};
    // Numbered templates, as many as the tables make: each chaser look and its burst, each track.
    auto numbered = [&](const char* format) {
        for (int i = 1;; ++i) {
            char path[32];
            std::snprintf(path, sizeof path, format, i);
            if (!app->hasTemplate(path)) return;
            paths.push_back(path);
        }
    };
    numbered("Chasers/Chaser%02d");
    numbered("FX/ChaserBurst%02d");
    numbered("Modules/Track%02d");
    const content::BattleTable& battle = content::battleTable();
    for (const auto* units : {&battle.allies, &battle.enemies, &battle.support})
        for (const content::UnitDef& def : *units) paths.push_back(def.path());
    for (const content::ProjectileDef& def : battle.projectiles) paths.push_back(def.name);
    ASSERT_GT(paths.size(), 80u);

    for (const std::string& path : paths) {
        ASSERT_TRUE(app->hasTemplate(path)) << path;
        engine::GameObject* first = app->instantiate(path);
        engine::GameObject* second = app->instantiate(path);
        ASSERT_TRUE(first && second) << path;
        std::vector<const engine::MeshData*> meshes = meshesOf(*first);
        EXPECT_EQ(meshes, meshesOf(*second)) << path;
        EXPECT_TRUE(std::any_of(meshes.begin(), meshes.end(), [](auto* m) { return m != nullptr; }))
            << path << " draws no mesh";
        engine::GameObject::destroyImmediate(first);
        engine::GameObject::destroyImmediate(second);
    }
}

// Every figure of a crowd (the runners, the chasers, the board's units) has a reduced model for
// when it is small on screen, made by the content that makes the full one, with fewer triangles.
TEST_F(TemplateMeshesTest, EveryFigureHasAReducedModelWithFewerTriangles) {
    start();
    std::vector<std::string> paths = {content::kMeleeRunner, content::kRangedRunner};
    for (int i = 1;; ++i) {
        char chaser[32];
        std::snprintf(chaser, sizeof chaser, "Chasers/Chaser%02d", i);
        if (!app->hasTemplate(chaser)) break;
        paths.push_back(chaser);
    }
    const content::BattleTable& battle = content::battleTable();
    for (const auto* units : {&battle.allies, &battle.enemies, &battle.support})
        for (const content::UnitDef& def : *units) paths.push_back(def.path());
    auto triangles = [](const engine::MeshData* m) { return m ? long(m->indices.size() / 3) : 0L; };
    for (const std::string& path : paths) {
        engine::GameObject* figure = app->instantiate(path);
        ASSERT_NE(figure, nullptr) << path;
        std::vector<engine::MeshRenderer*> renderers;
        figure->getComponentsInChildren(renderers, false);
        long full = 0, reduced = 0;
        for (engine::MeshRenderer* r : renderers) {
            full += triangles(r->mesh.get());
            reduced += triangles(r->reducedMesh ? r->reducedMesh.get() : r->mesh.get());
        }
        EXPECT_LT(reduced, full) << path;
        engine::GameObject::destroyImmediate(figure);
    }
}

}  // namespace
