#include "content/BattleUnits.h"

#include <fmt/format.h>
#include <cmath>
#include <map>

#include "content/FigureClips.h"
#include "content/Props.h"
#include "content/Rig.h"
#include "game/board/Tiled.h"
#include "game/crowd/Layers.h"
#include "game/units/AIAnimator.h"
#include "game/units/AllyCharacter.h"
#include "game/units/Core.h"
#include "game/units/DamageDisplayManager.h"
#include "game/units/EnemyCharacter.h"
#include "game/units/Laser.h"
#include "game/units/LongHand.h"
#include "game/units/Magic.h"
#include "game/units/Melee.h"
#include "game/units/Movement.h"
#include "game/units/Range.h"
#include "game/units/RocketProjectile.h"
#include "game/units/SimpleProjectile.h"
#include "game/units/SpriteBar.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/sight/Seen.h"

namespace muster::content {

namespace {

using namespace engine;

// ---- what each unit is ----

enum class Arms { Blade, LongHands, Spell, Arrow, Ball, Bolt, Beam, Beams, Rockets, HighRockets };

struct UnitDef {
    float health;
    float damage;
    float attackSpeed;
    float attackRange;
    float stoppingDistance;
    float speed;
    Arms arms;
    int combo;  // blade effects in one combo
};

// Each level has about 2.2 times the health and the damage of the one below, so that one unit
// of level L + 1 outweighs the two of level L it is merged from.
constexpr float kGrowth = 2.2f;

Arms armsOf(ChessType type, int level) {
    if (type == ChessType::MELEE) {
        if (level == 6) return Arms::LongHands;
        if (level == 9) return Arms::Spell;
        return Arms::Blade;
    }
    static const Arms ranged[kUnitLevels] = {Arms::Arrow, Arms::Arrow,   Arms::Arrow,      Arms::Ball,
                                             Arms::Ball,  Arms::Bolt,    Arms::Bolt,       Arms::Beam,
                                             Arms::Beams, Arms::Rockets, Arms::HighRockets};
    return ranged[std::clamp(level, 1, kUnitLevels) - 1];
}

// The enemy's units of a level are a little weaker than the player's, so that the arriving
// crowd, however small, can win the first battle.
constexpr float kEnemyShare = 0.75f;

UnitDef unitDef(Side side, ChessType type, int level) {
    float grow = std::pow(kGrowth, float(level - 1)) * (side == Side::Enemy ? kEnemyShare : 1);
    Arms arms = armsOf(type, level);
    if (type == ChessType::MELEE) {
        float range = arms == Arms::LongHands ? 5.5f : arms == Arms::Spell ? 4 : 2.6f;
        return {90 * grow, 14 * grow, 0.9f, range, range - 0.8f, 7, arms, 1 + level % 3};
    }
    return {55 * grow, 11 * grow, 1.2f, 13, 11, 6, arms, 1};
}

// ---- looks: every level its own headgear, armour and size ----

struct Look {
    Colour body, dark;
};

Look lookOf(Side side) {
    return side == Side::Ally ? Look{palette::allyBlue, palette::allyBlueDark}
                              : Look{palette::enemyRed, palette::enemyRedDark};
}

MeshData hatFor(ChessType type, int level, const Look& look) {
    MeshData hat;
    int kind = (level - 1) % 6;
    Colour trim = level >= 7 ? palette::gold : palette::metal;
    switch (kind) {
        case 0:
            if (type == ChessType::MELEE)
                mesh::append(hat, mesh::sphere(0.3f, 7, 3, palette::metal),
                             mesh::transform({0, -0.12f, 0}, {}, {1.08f, 0.75f, 1.08f}));
            else
                mesh::append(hat, mesh::cylinder(0.32f, 0, 0.42f, 7, look.dark),
                             mesh::transform({0, 0.02f, 0}));
            break;
        case 1:
            mesh::append(hat, mesh::sphere(0.3f, 7, 3, trim),
                         mesh::transform({0, -0.12f, 0}, {}, {1.08f, 0.75f, 1.08f}));
            mesh::append(hat, mesh::box({0.08f, 0.3f, 0.4f}, look.body), mesh::transform({0, 0.12f, -0.05f}));
            break;
        case 2:
            mesh::append(hat, mesh::sphere(0.3f, 7, 3, trim),
                         mesh::transform({0, -0.12f, 0}, {}, {1.08f, 0.75f, 1.08f}));
            for (float s : {-1.0f, 1.0f})
                mesh::append(hat, mesh::cylinder(0.07f, 0, 0.35f, 5, palette::roadEdge),
                             mesh::transform({s * 0.28f, 0.05f, 0}, {0, 0, -s * 40}));
            break;
        case 3:
            mesh::append(hat, mesh::cylinder(0.26f, 0.3f, 0.16f, 8, palette::gold),
                         mesh::transform({0, -0.02f, 0}));
            for (int i = 0; i < 4; ++i) {
                float a = float(i) * kPi / 2;
                mesh::append(hat, mesh::cylinder(0.05f, 0, 0.16f, 4, palette::gold),
                             mesh::transform({std::sin(a) * 0.25f, 0.13f, std::cos(a) * 0.25f}));
            }
            break;
        case 4:
            mesh::append(hat, mesh::cylinder(0.45f, 0.45f, 0.04f, 8, look.dark),
                         mesh::transform({0, -0.06f, 0}));
            mesh::append(hat, mesh::cylinder(0.24f, 0.02f, 0.6f, 7, look.dark),
                         mesh::transform({0, 0.24f, 0}, {-12, 0, 0}));
            break;
        default:
            mesh::append(hat, mesh::sphere(0.32f, 7, 3, trim),
                         mesh::transform({0, -0.1f, 0}, {}, {1.1f, 0.85f, 1.1f}));
            mesh::append(hat, mesh::box({0.5f, 0.08f, 0.1f}, palette::eyeDark),
                         mesh::transform({0, -0.08f, 0.28f}));
            mesh::append(hat, mesh::cylinder(0.05f, 0.05f, 0.5f, 5, palette::gold),
                         mesh::transform({0, 0.25f, 0}));
            break;
    }
    return hat;
}

MeshData bodyFor(ChessType type, int level, const Look& look) {
    MeshData body;
    float wide = 0.56f + 0.02f * float(level);
    mesh::append(body, mesh::roundedBox({wide, 0.5f, 0.38f}, 0.1f, look.body));
    if (level >= 3)
        mesh::append(body, mesh::box({wide + 0.04f, 0.08f, 0.4f}, palette::leather),
                     mesh::transform({0, -0.14f, 0}));
    if (level >= 4)
        for (float s : {-1.0f, 1.0f})
            mesh::append(body, mesh::sphere(0.16f, 6, 3, level >= 7 ? palette::gold : palette::metal),
                         mesh::transform({s * (wide / 2 + 0.04f), 0.2f, 0}, {}, {1, 0.6f, 1}));
    if (level >= 8)
        mesh::append(body, mesh::box({wide * 0.9f, 0.7f, 0.04f}, look.dark),
                     mesh::transform({0, -0.1f, -0.22f}, {8, 0, 0}));
    if (type == ChessType::MELEE && level >= 5)
        mesh::append(body, mesh::roundedBox({wide * 0.7f, 0.3f, 0.06f}, 0.03f, palette::metal),
                     mesh::transform({0, 0.02f, 0.21f}));
    return body;
}

MeshData weaponArm(ChessType type, int level, const RigColours& c, Arms arms) {
    MeshData arm = armMesh(c.limbs, 0.5f);
    Vec3 hand{0, -0.42f, 0.05f};
    float grow = 1 + 0.05f * float(level);
    switch (arms) {
        case Arms::Blade:
            mesh::append(arm, mesh::box({0.07f, 0.06f, 0.62f * grow}, level >= 7 ? palette::gold : c.weapon),
                         mesh::transform(hand + Vec3(0, 0, 0.32f * grow)));
            mesh::append(arm, mesh::box({0.24f, 0.06f, 0.06f}, palette::gold),
                         mesh::transform(hand + Vec3(0, 0, 0.03f)));
            if (level % 3 == 2)
                mesh::append(arm, mesh::box({0.3f, 0.05f, 0.2f}, c.weapon),
                             mesh::transform(hand + Vec3(0.1f, 0, 0.55f)));
            break;
        case Arms::LongHands:
            mesh::append(arm, mesh::sphere(0.15f, 6, 3, c.skin), mesh::transform(hand));
            break;
        case Arms::Spell:
        case Arms::Ball:
        case Arms::Bolt:
        case Arms::Beam:
        case Arms::Beams:
            mesh::append(arm, mesh::cylinder(0.03f, 0.03f, 1.0f, 5, palette::wood),
                         mesh::transform(hand + Vec3(0, 0.1f, 0.1f)));
            mesh::append(arm,
                         mesh::icosphere(0.1f, 0, arms == Arms::Bolt ? palette::hazardStripe : palette::ice),
                         mesh::transform(hand + Vec3(0, 0.62f, 0.1f)));
            break;
        case Arms::Rockets:
        case Arms::HighRockets:
            mesh::append(arm, mesh::cylinder(0.12f, 0.12f, 0.7f, 6, palette::metalDark),
                         mesh::transform(hand + Vec3(0, 0.1f, 0.2f), {90, 0, 0}));
            break;
        default:
            return bowArm(c);
    }
    (void)type;
    return arm;
}

const RigMeshes& unitMeshes(Side side, ChessType type, int level) {
    static std::map<std::tuple<int, int, int>, RigMeshes> made;
    auto key = std::make_tuple(int(side), int(type), level);
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    Look look = lookOf(side);
    Colour skin = side == Side::Ally ? palette::skin : palette::hex(0x9CCB6B);
    RigColours c{look.body, look.dark, skin, palette::metal};
    RigMeshes m;
    m.body = share(bodyFor(type, level, look));
    m.head = share(headMesh(skin, 0.32f));
    m.armL = share(armMesh(look.dark, 0.5f));
    m.armR = share(weaponArm(type, level, c, armsOf(type, level)));
    m.legL = m.legR = share(legMesh(look.dark));
    m.hat = share(hatFor(type, level, look));
    return made.emplace(key, m).first->second;
}

// ---- effects ----

ParticleSystem& burst(GameObject& o, int count, Colour a, Colour b, float size, float speed, float life,
                      bool onShow = true) {
    BurstStyle style;
    style.count = count;
    style.colour = a;
    style.colourOther = b;
    style.size = size;
    style.speed = speed;
    style.lifetime = life;
    ParticleSystem& p = addBurst(o, style);
    p.playOnAwake = onShow;
    return p;
}

ParticleSystem& trail(GameObject& o, Colour colour, float size) {
    auto& p = o.addComponent<ParticleSystem>();
    p.loop = true;
    p.playOnAwake = true;
    p.rateOverTime = 40;
    p.startLifetime = {0.25f, 0.4f};
    p.startSpeed = {0.2f, 0.6f};
    p.startSize = {size * 0.7f, size};
    p.startColour = colour;
    p.startColourOther = palette::withAlpha(colour, 0.5f);
    p.sizeAtDeath = 0.1f;
    p.colourAtDeath = {1, 1, 1, 0};
    return p;
}

GameObject& child(GameObject& parent, const char* name, Vec3 at) {
    GameObject& o = GameObject::create(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

// ---- the fighting parts ----

MoveSetInfo move(const char* state, const char* active, const char* impact) {
    MoveSetInfo m;
    m.animationName = state;
    m.layer = 1;
    m.activeSound = active;
    m.impactSound = impact;
    return m;
}

void addHealthBar(GameObject& root, AICharacter& unit, Side side, float height) {
    GameObject& bar = child(root, "Bar", {0, height, 0});
    GameObject& back = child(bar, "Back", {0, 0, 0.01f});
    back.transform().setLocalScale({1.5f, 0.24f, 1});
    back.addComponent<SpriteRenderer>().colour = palette::hex(0x1E2235, 0.8f);
    GameObject& fill = child(bar, "Fill", {-0.7f, 0, 0});
    fill.transform().setLocalScale({1, 1, 1});
    GameObject& face = child(fill, "Face", {0.7f, 0, 0});
    face.transform().setLocalScale({1.4f, 0.16f, 1});
    face.addComponent<SpriteRenderer>().colour =
        side == Side::Ally ? palette::hex(0x5BE36B) : palette::hazard;
    auto& sprite = bar.addComponent<SpriteBar>();
    sprite.fillbar = Handle<GameObject>(&fill);
    unit.spriteBar = Handle<SpriteBar>(&sprite);
    bar.setActive(false);
}

void addMergeEffects(GameObject& root, AllyCharacter& ally) {
    GameObject& hint = child(root, "MergeHint", {0, 0.1f, 0});
    auto& ring = hint.addComponent<ParticleSystem>();
    ring.loop = true;
    ring.rateOverTime = 18;
    ring.shape = ParticleShape::Cone;
    ring.coneAngle = 10;
    ring.radius = 0.8f;
    ring.startLifetime = {0.6f, 0.9f};
    ring.startSpeed = {1.5f, 2.5f};
    ring.startSize = {0.15f, 0.25f};
    ring.startColour = palette::gold;
    ring.startColourOther = palette::hex(0xFFFFFF);
    ring.colourAtDeath = {1, 1, 1, 0};
    GameObject& rise = child(root, "MergeRise", {0, 1, 0});
    ParticleSystem& up = burst(rise, 22, palette::gold, palette::hex(0xBFE4FF), 0.3f, 7, 0.8f, false);
    up.shape = ParticleShape::Cone;
    up.gravity = -0.2f;
    GameObject& flashAt = child(root, "MergeFlash", {0, 0.6f, 0});
    ParticleSystem& flash =
        burst(flashAt, 16, palette::hex(0xFFFFFF), palette::allyBlue, 0.22f, 5, 0.5f, false);
    ally.mergeEffects = {Handle<ParticleSystem>(&ring), Handle<ParticleSystem>(&up),
                         Handle<ParticleSystem>(&flash)};
}

std::vector<Handle<GameObject>> spawnPoints(GameObject& root, const std::vector<Vec3>& at) {
    std::vector<Handle<GameObject>> out;
    for (size_t i = 0; i < at.size(); ++i) out.emplace_back(&child(root, "Spawn", at[i]));
    return out;
}

void addWeapon(GameObject& root, GameObject& model, AICharacter& unit, ChessType type, int level,
               const UnitDef& def) {
    Vec3 muzzle{0.35f, 1.3f, 0.7f};
    switch (def.arms) {
        case Arms::Blade: {
            auto& w = root.addComponent<Melee>();
            w.moveSets = {move("Slash", "impact", ""), move("Chop", "impact", "")};
            std::vector<Vec3> at;
            for (int i = 0; i < def.combo; ++i) {
                w.fxSkills.push_back("FX/Slash");
                at.push_back({0.3f * float(i % 2 ? -1 : 1), 1.0f + 0.2f * float(i), 1.3f});
            }
            w.tfSpawns = spawnPoints(root, at);
            break;
        }
        case Arms::LongHands: {
            auto* hands_ = root.getComponent<LongHand>();
            if (!hands_) break;
            auto& hands = *hands_;
            hands.activeSound = "impact";
            static const SharedMesh reach = share([] {
                MeshData m;
                mesh::append(m, mesh::box({0.12f, 1, 0.12f}, palette::skin), mesh::transform({0, -0.5f, 0}));
                mesh::append(m, mesh::sphere(0.16f, 6, 3, palette::skin), mesh::transform({0, -1, 0}));
                return m;
            }());
            for (const char* arm : {"ArmL", "ArmR"})
                for (auto& part : model.children())
                    if (part->name() == arm) {
                        GameObject& hand = placeMesh(*part, "Hand", reach, {0, -0.4f, 0});
                        hand.setActive(false);
                        hands.hand.emplace_back(&hand);
                    }
            break;
        }
        case Arms::Spell: {
            auto& w = root.addComponent<Magic>();
            w.moveSets = {move("Cast", "", "")};
            GameObject& glow = child(root, "Spell", {0, 1.2f, 1.2f});
            ParticleSystem& p = trail(glow, palette::hex(0xB36BFF), 0.45f);
            p.playOnAwake = false;
            p.rateOverTime = 60;
            p.startSpeed = {1, 3};
            w.fxSkill = Handle<ParticleSystem>(&p);
            w.timeLife = 0.6f;
            break;
        }
        case Arms::Arrow:
        case Arms::Ball:
        case Arms::Bolt: {
            auto& w = root.addComponent<Range>();
            w.projectile = def.arms == Arms::Arrow  ? "Projectiles/Arrow"
                           : def.arms == Arms::Ball ? "Projectiles/MagicBall"
                                                    : "Projectiles/Thunder";
            w.moveSets = {move(def.arms == Arms::Arrow ? "Shoot" : "Cast", "", "impact")};
            w.spawnPos = Handle<GameObject>(&child(root, "Muzzle", muzzle));
            break;
        }
        case Arms::Beam: {
            auto& w = root.addComponent<Laser>();
            w.moveSets = {move("Cast", "impact", "")};
            GameObject& beam = child(root, "Beam", {0, 0, 0});
            auto& line = beam.addComponent<LineRenderer>();
            line.startWidth = 0.35f;
            line.endWidth = 0.15f;
            line.startColour = palette::hex(0xFFFFFF);
            line.endColour = palette::hex(0x6BE4FF);
            line.setEnabled(false);
            beam.setActive(false);
            w.lineRenderer = Handle<LineRenderer>(&line);
            w.startPoint = Handle<GameObject>(&child(root, "BeamStart", {0.35f, 1.9f, 0.4f}));
            break;
        }
        case Arms::Beams: {
            auto& w = root.addComponent<Laser2>();
            w.moveSets = {move("Cast", "impact", "")};
            for (float s : {-1.0f, 1.0f}) {
                GameObject& beam = child(root, "Beam", {0, 0, 0});
                auto& line = beam.addComponent<LineRenderer>();
                line.startWidth = 0.3f;
                line.endWidth = 0.12f;
                line.startColour = palette::hex(0xFFF6A0);
                line.endColour = palette::hex(0xFF9F3A);
                line.setEnabled(false);
                beam.setActive(false);
                w.lineRenderer.emplace_back(&line);
                w.startPoint.emplace_back(&child(root, "BeamStart", {s * 0.4f, 1.9f, 0.4f}));
            }
            break;
        }
        case Arms::Rockets:
        case Arms::HighRockets: {
            WideRange& w =
                def.arms == Arms::Rockets ? root.addComponent<WideRange>() : root.addComponent<HightRange>();
            w.projectile = def.arms == Arms::Rockets ? "Projectiles/Rocket" : "Projectiles/RocketHigh";
            std::vector<Vec3> at = {{-0.4f, 1.6f, 0.2f}, {0, 1.8f, 0.2f}, {0.4f, 1.6f, 0.2f}};
            w.spawnPos = spawnPoints(root, at);
            for (size_t i = 0; i < at.size(); ++i) w.moveSets.push_back(move("Cast", "impact", "explosion"));
            break;
        }
    }
    (void)unit;
    (void)type;
    (void)level;
}

void buildUnit(GameObject& root, Side side, ChessType type, int level, bool support) {
    float scale = side == Side::Enemy ? 1 + float(level) / 7 : 1;
    buildRig(root, unitMeshes(side, type, level), scale);
    addShadow(root, 0.5f, 0.3f);
    if (side == Side::Ally)
        root.addComponent<AllyCharacter>();
    else
        root.addComponent<EnemyCharacter>();
    root.addComponent<Animator>().controller = figureController();
    if (armsOf(type, level) == Arms::LongHands)
        root.addComponent<LongHand>();
    else
        root.addComponent<AIAnimator>();
    auto& body = root.addComponent<CapsuleCollider>();
    body.setRadius(0.45f);
    body.setHeight(1.8f);
    body.setCenter({0, 0.9f, 0});
    body.setTrigger(true);
    addFighterParts(root, side, type, level);
    if (support) root.getComponent<AICharacter>()->doNotPool = true;
}

// ---- projectiles, effects, the number and the tile ----

template <class Kind>
void buildProjectile(GameObject& root, Colour colour, const SharedMesh& body, float speed) {
    auto& p = root.addComponent<Kind>();
    p.speed = speed;
    GameObject& display = GameObject::create("Display", &root);
    display.transform().setLocalPosition({0, 0, 0});
    display.addComponent<MeshRenderer>().mesh = body;
    trail(display, colour, 0.3f);
    GameObject& impact = GameObject::create("Impact", &root);
    burst(impact, 10, colour, palette::hex(0xFFFFFF), 0.2f, 4, 0.45f);
    impact.setActive(false);
    p.display = Handle<GameObject>(&display);
    p.impact = Handle<GameObject>(&impact);
}

void buildRocket(GameObject& root, bool high) {
    auto& r = root.addComponent<RocketProjectile>();
    r.checkPosY = high;
    r.ChangeRoute = !high;
    r.flightSpeed = high ? 30 : 25;
    r.speed = 40;
    r.numWaypoints = high ? 2 : 3;
    static const SharedMesh shell = share([] {
        MeshData m;
        mesh::append(m, mesh::cylinder(0.14f, 0.14f, 0.6f, 6, palette::metal),
                     mesh::transform({}, {90, 0, 0}));
        mesh::append(m, mesh::cylinder(0.14f, 0, 0.25f, 6, palette::hazard),
                     mesh::transform({0, 0, 0.42f}, {90, 0, 0}));
        return m;
    }());
    GameObject& display = GameObject::create("Display", &root);
    display.addComponent<MeshRenderer>().mesh = shell;
    GameObject& smoke = child(display, "Smoke", {0, 0, -0.35f});
    trail(smoke, palette::hex(0xFFB02E), 0.35f);
    GameObject& impact = GameObject::create("Impact", &root);
    burst(impact, 16, palette::hex(0xFFB02E), palette::hazard, 0.4f, 5, 0.6f);
    impact.setActive(false);
    r.display = Handle<GameObject>(&display);
    r.impact = Handle<GameObject>(&impact);
}

void buildTile(GameObject& root) {
    root.setLayer(layers::kTile);
    auto& tile = root.addComponent<Tiled>();
    auto& box = root.addComponent<BoxCollider>();
    box.setTrigger(true);
    tile.coll = Handle<BoxCollider>(&box);
    // Borders of a light blue that the hover's green tint turns green.
    static const SharedMesh bar = share(mesh::box({2.5f, 1, 0.08f}, palette::hex(0xDDF0FF)));
    for (const char* name : {"L", "R", "T", "B"}) {
        float yaw = (name[0] == 'T' || name[0] == 'B') ? 90 : 0;
        GameObject& holder = GameObject::create(name, &root);
        auto& r = holder.addComponent<MeshRenderer>();
        r.mesh = bar;
        holder.transform().setLocalEulerAngles({90, yaw, 0});
        tile.borders.emplace_back(&r);
    }
}

}  // namespace

std::string unitPath(Side side, ChessType type, int level) {
    return fmt::format("Characters/{}{}{:02}", side == Side::Ally ? "Ally" : "Enemy",
                       type == ChessType::MELEE ? "Melee" : "Ranger", level);
}

std::string supportPath(int level) {
    return fmt::format("Characters/Support{:02}", level);
}

std::vector<ChessInfo> unitTable(Side side) {
    std::vector<ChessInfo> out;
    for (ChessType type : {ChessType::MELEE, ChessType::RANGER})
        for (int level = 1; level <= kUnitLevels; ++level)
            out.push_back({level, type, unitPath(side, type, level)});
    return out;
}

std::vector<ChessInfo> supportTable() {
    std::vector<ChessInfo> out;
    for (int level = kSupportLowest; level <= kSupportHighest; ++level)
        out.push_back({level, ChessType::MELEE, supportPath(level)});
    return out;
}

std::vector<LevelData> designedArmies() {
    using T = ChessType;
    auto m = [](int tile, int level) { return Slots{tile, level, T::MELEE}; };
    auto r = [](int tile, int level) { return Slots{tile, level, T::RANGER}; };
    return {
        {1, {m(2, 1)}},
        {2, {m(2, 1), m(1, 1)}},
        {3, {m(2, 1), m(1, 1), m(3, 1), r(17, 1)}},
        {4, {m(2, 2), m(1, 1), r(17, 1), r(16, 1)}},
        {5, {m(2, 2), m(1, 2), r(17, 1), r(16, 1)}},
        {6, {m(2, 2), m(1, 2), m(3, 1), r(17, 2), r(16, 1)}},
        {7, {m(2, 3), m(1, 2), m(3, 2), r(17, 2), r(16, 1)}},
        {8, {m(2, 3), m(1, 3), r(17, 2), r(16, 2), r(18, 1)}},
        {9, {m(2, 3), m(1, 3), m(3, 2), r(17, 3), r(16, 2)}},
        {10, {m(2, 4), m(1, 3), m(3, 3), r(17, 3), r(16, 2)}},
        {11, {m(2, 4), m(1, 4), m(3, 3), r(17, 3), r(16, 3), r(18, 2)}},
        {12, {m(2, 5), m(1, 4), m(3, 4), r(17, 4), r(16, 3), r(18, 3)}},
    };
}

void addFighterParts(GameObject& root, Side side, ChessType type, int level) {
    UnitDef def = unitDef(side, type, level);
    auto* unit = root.getComponent<AICharacter>();
    if (!unit) return;
    unit->stats.health = unit->stats.currentHealth = def.health;
    unit->stats.damage = def.damage;
    unit->stats.attackSpeed = def.attackSpeed;
    unit->stats.attackRange = def.attackRange;
    unit->level = level;
    unit->chessType = type;
    GameObject* model = nullptr;
    for (auto& c : root.children())
        if (c->name() == "Model") model = c.get();
    if (model) unit->holderAndroid = Handle<GameObject>(model);
    if (auto* handle = root.getComponent<AIAnimator>()) handle->model = Handle<GameObject>(model);
    auto& agent = root.addComponent<NavMeshAgent>();
    agent.speed = def.speed;
    agent.acceleration = 40;
    agent.angularSpeed = 720;
    agent.stoppingDistance = def.stoppingDistance;
    agent.radius = 0.7f;
    GameObject& core = child(root, "Core", {0, 0, 0});
    unit->core = Handle<Core>(&core.addComponent<Core>());
    core.addComponent<Movement>();
    if (model) addWeapon(root, *model, *unit, type, level, def);
    if (auto* handle = root.getComponent<AIAnimator>()) handle->model = Handle<GameObject>(model);
    addHealthBar(root, *unit, side, 2.6f);
    if (auto* ally = dynamic_cast<AllyCharacter*>(unit)) addMergeEffects(root, *ally);
}

std::vector<std::string> checkUnitTable() {
    std::vector<std::string> errors;
    for (Side side : {Side::Ally, Side::Enemy})
        for (ChessType type : {ChessType::MELEE, ChessType::RANGER})
            for (int level = 1; level < kUnitLevels; ++level) {
                UnitDef a = unitDef(side, type, level), b = unitDef(side, type, level + 1);
                float worth = a.health * a.damage / a.attackSpeed;
                float next = b.health * b.damage / b.attackSpeed;
                if (!(next > 4 * worth))
                    errors.push_back(unitPath(side, type, level + 1) + ": not worth two of level " +
                                     std::to_string(level));
            }
    return errors;
}

std::vector<std::string> checkUnitTemplate(Engine& engine, const std::string& path) {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& what) { errors.push_back(path + ": " + what); };
    GameObject* copy = engine.instantiate(path);
    if (!copy) {
        fail("no such template");
        return errors;
    }
    auto* unit = copy->getComponent<AICharacter>();
    auto* agent = copy->getComponent<NavMeshAgent>();
    auto* animator = copy->getComponent<AIAnimator>();
    if (!unit) fail("no battle unit");
    if (!agent) fail("no navigation agent");
    if (!animator) fail("no AIAnimator");
    if (unit && !(unit->stats.health > 0)) fail("health is not above 0");
    if (unit && agent && !(agent->stoppingDistance < unit->stats.attackRange))
        fail("the agent stops outside the attack range");
    auto* weapon = copy->getComponentInChildren<Weapon>(true);
    auto* clips = copy->getComponent<Animator>();
    if (unit && weapon && clips && clips->controller) {
        for (const MoveSetInfo& m : weapon->moveSets) {
            const AnimatorState* st = clips->controller->state(m.animationName, m.layer);
            if (!st || !st->clip) {
                fail("no attack state \"" + m.animationName + "\"");
                continue;
            }
            bool hit = false;
            for (const auto& e : st->clip->events)
                if (e.function == "TriggerSkill") {
                    hit = true;
                    if (!(e.time < st->clip->length) || !(e.time < unit->stats.attackSpeed))
                        fail("the hit of \"" + m.animationName + "\" comes too late");
                }
            if (!hit) fail("\"" + m.animationName + "\" has no hit");
        }
    }
    if (auto* melee = dynamic_cast<Melee*>(weapon); melee && melee->tfSpawns.size() != melee->fxSkills.size())
        fail("blade effects and spawn points differ in number");
    if (auto* rockets = dynamic_cast<WideRange*>(weapon);
        rockets && rockets->moveSets.size() < rockets->spawnPos.size())
        fail("a rocket without a move set");
    if (auto* beams = dynamic_cast<Laser2*>(weapon);
        beams && beams->startPoint.size() != beams->lineRenderer.size())
        fail("beams and start points differ in number");
    if (weapon && weapon->moveSets.empty()) fail("a weapon without move sets");
    GameObject::destroyImmediate(copy);
    return errors;
}

void registerBattleUnits(Engine& engine) {
    for (const std::string& e : checkUnitTable()) Log::error("content: units: " + e);
    for (Side side : {Side::Ally, Side::Enemy})
        for (ChessType type : {ChessType::MELEE, ChessType::RANGER})
            for (int level = side == Side::Ally ? 2 : 1; level <= kUnitLevels; ++level)
                engine.registerTemplate(unitPath(side, type, level), [side, type, level](GameObject& root) {
                    buildUnit(root, side, type, level, false);
                });
    for (int level = kSupportLowest; level <= kSupportHighest; ++level)
        engine.registerTemplate(supportPath(level), [level](GameObject& root) {
            buildUnit(root, Side::Ally, ChessType::MELEE, level, true);
        });
    static const SharedMesh arrow = share([] {
        MeshData m;
        mesh::append(m, mesh::box({0.06f, 0.06f, 0.9f}, palette::wood));
        mesh::append(m, mesh::cylinder(0.1f, 0, 0.22f, 4, palette::metal),
                     mesh::transform({0, 0, 0.5f}, {90, 0, 0}));
        return m;
    }());
    static const SharedMesh ball = share(mesh::icosphere(0.3f, 1, palette::hex(0xB36BFF)));
    engine.registerTemplate("Projectiles/Arrow", [](GameObject& root) {
        buildProjectile<SimpleProjectile>(root, palette::hex(0xFFFFFF), arrow, 45);
    });
    engine.registerTemplate("Projectiles/MagicBall", [](GameObject& root) {
        buildProjectile<MagicBall>(root, palette::hex(0xB36BFF), ball, 30);
    });
    engine.registerTemplate("Projectiles/Thunder", [](GameObject& root) {
        root.addComponent<Thunder>();
        GameObject& bolt = child(root, "Bolt", {0, 0, 0});
        ParticleSystem& p = burst(bolt, 26, palette::hazardStripe, palette::hex(0xFFFFFF), 0.35f, 14, 0.35f);
        p.shape = ParticleShape::Cone;
        p.coneAngle = 4;
        p.gravity = 0;
        GameObject& flash = child(root, "Flash", {0, 0.5f, 0});
        burst(flash, 12, palette::hex(0xFFFFFF), palette::hazardStripe, 0.3f, 4, 0.3f);
    });
    engine.registerTemplate("Projectiles/Rocket", [](GameObject& root) { buildRocket(root, false); });
    engine.registerTemplate("Projectiles/RocketHigh", [](GameObject& root) { buildRocket(root, true); });
    engine.registerTemplate("FX/Slash", [](GameObject& root) {
        ParticleSystem& p = burst(root, 9, palette::hex(0xFFFFFF), palette::hex(0xBFE4FF), 0.18f, 6, 0.3f);
        p.gravity = 0;
    });
    engine.registerTemplate(kDamageNumber, [](GameObject& root) {
        auto& number = root.addComponent<DamageDisplay>();
        auto& text = root.addComponent<TextMesh>();
        text.size = 0.8f;
        number.text = Handle<TextMesh>(&text);
    });
    engine.registerTemplate(kTile, buildTile);
}

}  // namespace muster::content
