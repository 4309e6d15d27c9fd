/*
 * Turns template paths into figures: registerFigures hands the engine one builder function for
 * each path, and the builder fills the root object it is given. Runners and enemies follow the
 * same course: a rig made from a mesh set, then a shadow, the animator with the shared figure
 * controller, colliders and the behaviour components. The mesh sets live in function statics, made
 * on first use and reused by later figures, while components belong to the single object. Bursts
 * need no rig and only fill in a style.
 */
#include "content/Figures.h"

#include "content/BattleUnits.h"
#include "content/FigureClips.h"
#include "content/Props.h"
#include "content/Rig.h"
#include "game/crowd/AllyGatherer.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/AllyShooter.h"
#include "game/crowd/Layers.h"
#include "game/hazards/RoadEnemies.h"
#include "game/units/AIAnimator.h"
#include "game/units/AllyCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/sight/Seen.h"

namespace muster::content {

namespace {

using namespace engine;

constexpr float kRunnerJumpSpeed = 26;

const RigColours kAllyColours{palette::allyBlue, palette::allyBlueDark, palette::skin, palette::metal};

// One set for one detail level. The body, head, arms and helmet get simpler at Reduced, but the
// legs use the same mesh at both levels.
RigMeshes meleeAllyMeshes(Detail detail) {
    const RigColours& c = kAllyColours;
    bool full = detail == Detail::Full;
    RigMeshes m;
    m.body = share(roundedPart({0.56f, 0.5f, 0.38f}, 0.1f, c.body, detail));
    m.head = share(headMesh(c.skin, 0.32f, 7, detail));
    m.armL = share(armMesh(c.limbs, 0.5f, detail));
    m.armR = share(swordArm(c, detail));
    m.legL = m.legR = share(legMesh(c.limbs));
    MeshData helmet;
    // The scale flattens the sphere into a cap: radius 0.3 becomes 0.3 * 1.08 = 0.324 sideways and
    // 0.3 * 0.75 = 0.225 upwards.
    mesh::append(helmet, mesh::sphere(0.3f, full ? 7 : 5, full ? 3 : 2, palette::metal),
                 mesh::transform({0, -0.12f, 0}, {}, {1.08f, 0.75f, 1.08f}));
    m.hat = share(helmet);
    return m;
}

// The archer shares all but the bow arm and the hood with the melee runner.
RigMeshes rangedAllyMeshes(const RigMeshes& melee, Detail detail) {
    // Starts as a copy of the melee set, so the caller must pass the set of the same detail, or
    // the archer would mix the two levels.
    RigMeshes m = melee;
    m.armR = share(bowArm(kAllyColours, detail));
    MeshData hood;
    // With one radius at zero the cylinder closes to a point, which makes the hood a cone.
    mesh::append(hood, mesh::cylinder(0.32f, 0, 0.42f, detail == Detail::Full ? 7 : 5, palette::allyBlueDark),
                 mesh::transform({0, 0.02f, 0}));
    m.hat = share(hood);
    return m;
}

// The runners' parts, made once and shared by every runner.
const RigMeshes& allyMeshes(bool ranged, Detail detail) {
    // Both levels are built on the first call, whichever is asked for. The archer sets read the
    // melee ones, so melee has to be declared first.
    static const RigMeshes melee[2] = {meleeAllyMeshes(Detail::Full), meleeAllyMeshes(Detail::Reduced)};
    static const RigMeshes archer[2] = {rangedAllyMeshes(melee[0], Detail::Full),
                                        rangedAllyMeshes(melee[1], Detail::Reduced)};
    // The index must match the order of the initialisers above: 0 is Full, and any other detail
    // takes the reduced set.
    int d = detail == Detail::Full ? 0 : 1;
    return ranged ? archer[d] : melee[d];
}

void buildRunner(GameObject& root, bool ranged) {
    root.setLayer(layers::kRunner);
    // The reduced set is passed by address, which stays valid because allyMeshes returns a
    // reference into its static arrays.
    buildRig(root, allyMeshes(ranged, Detail::Full), 1, &allyMeshes(ranged, Detail::Reduced));
    addShadow(root, 0.45f, 0.3f);
    root.addComponent<AllyCharacter>();
    root.addComponent<Animator>().controller = figureController();
    root.addComponent<AIAnimator>();
    root.addComponent<AllyShooter>();
    auto& body = root.addComponent<CapsuleCollider>();
    body.setRadius(0.35f);
    body.setHeight(1.6f);
    // The centre is half of the height, 0.8 of 1.6, so the capsule stands on the root's origin.
    body.setCenter({0, 0.8f, 0});
    auto& runner = root.addComponent<AllyRunner>();
    runner.startJumpingSpeed = kRunnerJumpSpeed;
    root.addComponent<Seen>().kind = "runner";
    // A child object, so that the trigger can have a layer of its own while the body stays on the
    // runner layer. Its radius of 0.8 reaches 0.45 beyond the body's 0.35.
    GameObject& gather = GameObject::create("Gatherer", &root);
    gather.setLayer(layers::kGatherer);
    auto& zone = gather.addComponent<SphereCollider>();
    zone.setTrigger(true);
    zone.setRadius(0.8f);
    zone.setCenter({0, 0.8f, 0});
    gather.addComponent<AllyGatherer>();
    addFighterParts(root, Side::Ally, ranged ? ChessType::RANGER : ChessType::MELEE, 1);
}

RigMeshes enemyMeshes(bool creeper) {
    Colour red = palette::enemyRed, dark = palette::enemyRedDark;
    // The lambda runs on the spot and only once, so the colours it captures by reference are still
    // alive.
    static const RigMeshes zombie = [&] {
        RigMeshes m;
        m.body = share(mesh::roundedBox({0.62f, 0.55f, 0.42f}, 0.1f, red));
        m.head = share(headMesh(palette::hex(0x9CCB6B), 0.34f));
        m.armL = share(armMesh(dark, 0.6f));
        m.armR = m.armL;
        m.legL = m.legR = share(legMesh(dark));
        return m;
    }();
    static const RigMeshes blob = [&] {
        RigMeshes m;
        MeshData body;
        mesh::append(body, mesh::roundedBox({0.8f, 1.0f, 0.6f}, 0.12f, red));
        // Eyes at x -0.18 and 0.18. The body's front is at z 0.3 and the eyes span 0.285 to 0.335,
        // so they stand 0.035 proud instead of sinking in.
        for (float side : {-1.0f, 1.0f})
            mesh::append(body, mesh::box({0.14f, 0.14f, 0.05f}, palette::eyeDark),
                         mesh::transform({side * 0.18f, 0.25f, 0.31f}));
        mesh::append(body, mesh::box({0.3f, 0.1f, 0.05f}, palette::eyeDark),
                     mesh::transform({0, 0.02f, 0.31f}));
        m.body = share(body);
        m.head = share(mesh::cylinder(0.06f, 0.04f, 0.4f, 5, palette::hazardStripe));
        // One leg mesh serves all four limbs of the creeper.
        m.armL = m.armR = share(legMesh(dark));
        m.legL = m.legR = m.armL;
        return m;
    }();
    return creeper ? blob : zombie;
}

void buildEnemy(GameObject& root, bool creeper) {
    buildRig(root, enemyMeshes(creeper), creeper ? 1.3f : 1.35f);
    addShadow(root, 0.6f, 0.35f);
    root.addComponent<Animator>().controller = figureController();
    auto& animator = root.addComponent<AIAnimator>();
    auto& sense = root.addComponent<SphereCollider>();
    sense.setTrigger(true);
    // Much wider than the attack ranges below (1.2 and 1.6), so a runner enters the trigger well
    // before it can be struck.
    sense.setRadius(creeper ? 6.0f : 5.0f);
    sense.setCenter({0, 0.8f, 0});
    root.addComponent<Seen>().kind = "enemy";
    auto& sound = root.addComponent<AudioSource>();
    sound.clip = creeper ? "creeper_fuse" : "zombie_attack";
    sound.loop = creeper;
    if (creeper) {
        auto& c = root.addComponent<Creeper>();
        c.animator = Handle<AnimatorHandle>(&animator);
        c.speed = 4;
        c.kIncreSpeed = 14;
        c.attackRange = 1.2f;
        // The layer that buildRunner puts on its root; the two must change together.
        c.layerTarget = layerBit(layers::kRunner);
        c.soundSource = Handle<AudioSource>(&sound);
    } else {
        auto& z = root.addComponent<Zombie>();
        z.animator = Handle<AnimatorHandle>(&animator);
        z.speed = 7;
        z.attackRange = 1.6f;
        z.soundSource = Handle<AudioSource>(&sound);
    }
}

void buildBurst(GameObject& root, int pieces, Colour a, Colour b, float size, float reach) {
    BurstStyle style;
    style.count = pieces;
    style.colour = a;
    style.colourOther = b;
    style.size = size;
    // Reach acts through speed alone, since the lifetime is fixed: a reach of 3.5 gives 8.75, one
    // of 1.6 gives 4.
    style.speed = reach * 2.5f;
    style.lifetime = 0.7f;
    addBurst(root, style);
}

}  // namespace

// Only functions are handed over here; the shared meshes are made when a builder first runs.
void registerFigures(Engine& engine) {
    engine.registerTemplate(kMeleeRunner, [](GameObject& root) { buildRunner(root, false); });
    engine.registerTemplate(kRangedRunner, [](GameObject& root) { buildRunner(root, true); });
    engine.registerTemplate(kZombie, [](GameObject& root) { buildEnemy(root, false); });
    engine.registerTemplate(kCreeper, [](GameObject& root) { buildEnemy(root, true); });
    engine.registerTemplate("FX/FireDeath", [](GameObject& root) {
        buildBurst(root, 8, palette::hex(0xFF8A2A), palette::allyBlue, 0.22f, 1.6f);
    });
    engine.registerTemplate("FX/Explosion", [](GameObject& root) {
        buildBurst(root, 14, palette::hex(0xFFB02E), palette::hazard, 0.4f, 3.5f);
    });
    engine.registerTemplate("FX/GateBurst", [](GameObject& root) {
        buildBurst(root, 12, palette::hex(0xBFE4FF), palette::gold, 0.25f, 3);
    });
}

}  // namespace muster::content
