#include "content/BackwardKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "content/FigureClips.h"
#include "content/Props.h"
#include "content/Rig.h"
#include "content/TrackKit.h"
#include "game/chase/BackwardLevel.h"
#include "game/chase/DeadBody.h"
#include "game/chase/EndingDefend.h"
#include "game/chase/EnemyChaser.h"
#include "game/chase/TriggerChangeDirection.h"
#include "game/crowd/Arrow.h"
#include "game/crowd/GroundWeapon.h"
#include "game/crowd/Layers.h"
#include "game/crowd/WeaponItem.h"
#include "game/flow/BattleTrigger.h"
#include "game/track/ItemMapModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/sight/Seen.h"
#include "platform/spline/Spline.h"
#include "platform/text/TableReader.h"

namespace muster::content {

namespace {

using namespace engine;

constexpr float kShotSpeed = 40;
// The hold point of the guns lies well above the figure; the gun and its shots are drawn this
// far below and behind it. The runners show their backs to the camera as they shoot at the
// chasers, so the gun is held at the right shoulder, out from the body, and drawn large enough
// to be seen over it.
constexpr Vec3 kHandsFromHold{0.42f, -1.6f, -0.3f};
constexpr float kHeldGunScale = 1.8f;
constexpr float kShotDrop = -1.95f;
constexpr float kMarkerHeight = 6;
constexpr float kMarkerMargin = 1.5f;
constexpr float kGroundDepth = 1;
constexpr float kArcStep = 9;
constexpr float kEndHalfWidth = 11;
constexpr float kEndingRoad = 25;
constexpr const char* kGunPickup = "gun";  // the item kind the backward tracks add to the normal ones

// ---- guns and shots ----

Colour gunMetal() {
    return palette::hex(0x3A3F4B);
}
Colour gunGlow() {
    return palette::hex(0xFFE45C);
}

MeshData rifleMesh() {
    MeshData m;
    mesh::append(m, mesh::box({0.12f, 0.16f, 0.9f}, gunMetal()), mesh::transform({0, 0, 0.15f}));
    mesh::append(m, mesh::cylinder(0.04f, 0.04f, 0.5f, 6, palette::metal),
                 mesh::transform({0, 0.03f, 0.8f}, {90, 0, 0}));
    mesh::append(m, mesh::box({0.1f, 0.26f, 0.12f}, palette::wood),
                 mesh::transform({0, -0.18f, 0.22f}, {-15, 0, 0}));
    mesh::append(m, mesh::box({0.11f, 0.2f, 0.32f}, palette::wood), mesh::transform({0, -0.04f, -0.42f}));
    mesh::append(m, mesh::box({0.05f, 0.06f, 0.08f}, gunGlow()), mesh::transform({0, 0.11f, 0.55f}));
    return m;
}

MeshData crossbowMesh() {
    MeshData m;
    mesh::append(m, mesh::box({0.1f, 0.12f, 0.8f}, palette::wood), mesh::transform({0, 0, 0.1f}));
    // The bow: a flat arc across the front, bent back towards the string.
    for (float side : {-1.0f, 1.0f})
        mesh::append(m, mesh::box({0.42f, 0.06f, 0.07f}, palette::metal),
                     mesh::transform({side * 0.22f, 0.02f, 0.45f}, {0, side * 20, 0}));
    mesh::append(m, mesh::box({0.78f, 0.015f, 0.015f}, palette::eyeWhite), mesh::transform({0, 0.02f, 0.3f}));
    mesh::append(m, mesh::cylinder(0.025f, 0.025f, 0.6f, 5, palette::hex(0x7FE8FF)),
                 mesh::transform({0, 0.08f, 0.45f}, {90, 0, 0}));
    mesh::append(m, mesh::box({0.09f, 0.22f, 0.1f}, palette::leather), mesh::transform({0, -0.15f, -0.05f}));
    return m;
}

MeshData shotgunMesh() {
    MeshData m;
    for (float side : {-1.0f, 1.0f})
        mesh::append(m, mesh::cylinder(0.055f, 0.055f, 0.85f, 7, palette::metalDark),
                     mesh::transform({side * 0.055f, 0.04f, 0.45f}, {90, 0, 0}));
    mesh::append(m, mesh::box({0.2f, 0.1f, 0.3f}, palette::hex(0xB5562A)),
                 mesh::transform({0, -0.04f, 0.35f}));
    mesh::append(m, mesh::box({0.16f, 0.18f, 0.2f}, gunMetal()), mesh::transform({0, 0, 0}));
    mesh::append(m, mesh::box({0.14f, 0.24f, 0.4f}, palette::hex(0xB5562A)),
                 mesh::transform({0, -0.08f, -0.3f}, {10, 0, 0}));
    return m;
}

const SharedMesh& gunMeshOf(const std::string& cls) {
    static const std::map<std::string, SharedMesh> meshes = {
        {"AK47", share(rifleMesh())}, {"CrossBow", share(crossbowMesh())}, {"Shotgun", share(shotgunMesh())}};
    static const SharedMesh none;
    auto it = meshes.find(cls);
    return it == meshes.end() ? none : it->second;
}

WeaponItem& addGun(GameObject& root, const std::string& cls) {
    if (cls == "CrossBow") return root.addComponent<CrossBow>();
    if (cls == "Shotgun") return root.addComponent<Shotgun>();
    return root.addComponent<AK47>();
}

struct GunEntry {
    std::string cls, name, projectile;
};

void buildGun(GameObject& root, const GunEntry& gun) {
    auto& item = addGun(root, gun.cls);
    item.weaponName = gun.name;
    item.projectileTemplate = gun.projectile;
    placeMesh(root, "Model", gunMeshOf(gun.cls), kHandsFromHold, {}, Vec3(kHeldGunScale));
}

// A shot: a bright streak with a spark for its hit, flying at 40 units a second.
void buildShot(GameObject& root, Colour core, Colour glow, float length, float thickness) {
    root.setLayer(layers::kArrow);
    GameObject& display = GameObject::create("Display", &root);
    display.transform().setLocalPosition({0, kShotDrop, 0});
    // One box: hundreds fly at once, so a shot stays at twelve triangles.
    placeMesh(display, "Streak", sharedBox({thickness, thickness, length}, core), Vec3(0));
    GameObject& impact = GameObject::create("Impact", &root);
    impact.transform().setLocalPosition({0, kShotDrop, 0});
    BurstStyle sparks;
    sparks.count = 10;
    sparks.colour = palette::hex(0xFFF3B0);
    sparks.colourOther = glow;
    sparks.size = 0.16f;
    sparks.speed = 7;
    sparks.lifetime = 0.3f;
    sparks.gravity = 0.5f;
    addBurst(impact, sparks);
    impact.setActive(false);
    auto& trigger = root.addComponent<SphereCollider>();
    trigger.setTrigger(true);
    trigger.setRadius(0.45f);
    trigger.setCenter({0, kShotDrop, 0});
    auto& arrow = root.addComponent<Arrow>();
    arrow.speed = kShotSpeed;
    arrow.display = Handle<GameObject>(&display);
    arrow.impact = Handle<GameObject>(&impact);
}

// ---- chasers ----

struct ChaserEntry {
    std::string name;
    float health = 1;
    float speed = 10;
};

struct ChaserLook {
    float scale;
    Colour body, limbs;
};

constexpr int kChaserLevels = 4;
// A chaser's reduced detail keeps its silhouette, so it stands in up to a larger size on screen
// than a figure's plain boxes: below about 24 pixels of figure radius on a screen 960 tall.
constexpr float kChaserStandInBelow = 0.05f;
const ChaserLook kLooks[kChaserLevels] = {
    {1.2f, palette::enemyRed, palette::enemyRedDark},
    {1.45f, palette::hex(0xD8343A), palette::hex(0x7A1420)},
    {1.55f, palette::hex(0xF0455A), palette::hex(0x5A0F2A)},
    {1.85f, palette::hex(0xB0222C), palette::hex(0x3D0A12)},
};

Colour horn() {
    return palette::hex(0xF3E6C8);
}

// The full models: each level its own silhouette: small horned imp, brute with spiked
// shoulders, hooded stalker with claws, helmeted juggernaut with armour plates. The reduced
// detail keeps each silhouette, its rounded body, its colours and its glowing eyes, with fewer
// segments and plain limbs, for a chaser small on screen.
RigMeshes chaserMeshes(int level, Detail detail) {
    const ChaserLook& k = kLooks[level];
    bool full = detail == Detail::Full;
    RigMeshes m;
    Colour skin = palette::hex(0xE8735A);
    // The glowing eyes cover the dark ones where the head is drawn plainly.
    MeshData head = full ? headMesh(skin, 0.3f) : mesh::sphere(0.3f, 6, 3, skin);
    MeshData body;
    switch (level) {
        case 0:
            mesh::append(body, mesh::roundedBox({0.5f, 0.48f, 0.36f}, 0.1f, k.body));
            for (float side : {-1.0f, 1.0f})
                mesh::append(head, mesh::cylinder(0.07f, 0, 0.28f, full ? 5 : 4, horn()),
                             mesh::transform({side * 0.17f, 0.22f, 0}, {0, 0, -side * 25}));
            m.armL = share(armMesh(k.limbs, 0.46f, detail));
            m.armR = m.armL;
            break;
        case 1:
            mesh::append(body, mesh::roundedBox({0.78f, 0.56f, 0.46f}, 0.12f, k.body));
            for (float side : {-1.0f, 1.0f}) {
                mesh::append(body, roundedPart({0.26f, 0.16f, 0.3f}, 0.05f, palette::metalDark, detail),
                             mesh::transform({side * 0.4f, 0.26f, 0}));
                mesh::append(body, mesh::cylinder(0.06f, 0, 0.22f, 4, palette::metal),
                             mesh::transform({side * 0.44f, 0.4f, 0}));
            }
            m.armL = share(armMesh(k.limbs, 0.58f, detail));
            m.armR = m.armL;
            break;
        case 2: {
            mesh::append(body, mesh::roundedBox({0.44f, 0.6f, 0.32f}, 0.1f, k.body));
            MeshData hood;
            mesh::append(hood, mesh::cylinder(0.34f, 0.05f, 0.5f, full ? 7 : 5, k.limbs),
                         mesh::transform({0, 0.05f, -0.03f}));
            m.hat = share(hood);
            MeshData claw = armMesh(k.limbs, 0.62f, detail);
            for (float x : {-0.05f, 0.0f, 0.05f})
                mesh::append(claw, mesh::cylinder(0.025f, 0, 0.2f, full ? 4 : 3, horn()),
                             mesh::transform({x, -0.72f, 0.04f}, {180, 0, 0}));
            m.armL = share(claw);
            m.armR = m.armL;
            break;
        }
        default: {
            mesh::append(body, mesh::roundedBox({0.84f, 0.66f, 0.52f}, 0.12f, k.body));
            mesh::append(body, mesh::box({0.6f, 0.4f, 0.08f}, palette::metal),
                         mesh::transform({0, 0.02f, 0.27f}));
            MeshData helmet;
            mesh::append(helmet, mesh::sphere(0.33f, full ? 7 : 6, 3, palette::metalDark),
                         mesh::transform({0, -0.1f, 0}, {}, {1.1f, 0.8f, 1.1f}));
            mesh::append(helmet, mesh::box({0.4f, 0.06f, 0.06f}, palette::hex(0xFFB02E)),
                         mesh::transform({0, -0.22f, 0.31f}));
            m.hat = share(helmet);
            m.armL = share(armMesh(k.limbs, 0.6f, detail));
            m.armR = m.armL;
            break;
        }
    }
    // The eyes glow: chasers read as a threat at a glance.
    for (float side : {-1.0f, 1.0f})
        mesh::append(head, mesh::box({0.08f, 0.05f, 0.04f}, palette::hex(0xFFE45C)),
                     mesh::transform({side * 0.11f, 0.05f, 0.29f}));
    m.body = share(body);
    m.head = share(head);
    m.legL = m.legR = share(legMesh(k.limbs));
    if (!full) m.standInBelow = kChaserStandInBelow;
    return m;
}

// The low-end models: the same parts as plain boxes, about a third of the triangles.
RigMeshes lowEndMeshes(int level) {
    const ChaserLook& k = kLooks[level];
    RigMeshes m;
    float wide = level == 1 || level == 3 ? 0.8f : 0.5f;
    m.body = share(mesh::box({wide, 0.55f, 0.4f}, k.body));
    MeshData head;
    mesh::append(head, mesh::box({0.5f, 0.5f, 0.5f}, palette::hex(0xE8735A)));
    mesh::append(head, mesh::box({0.3f, 0.06f, 0.04f}, palette::hex(0xFFE45C)),
                 mesh::transform({0, 0.05f, 0.26f}));
    m.head = share(head);
    MeshData arm;
    mesh::append(arm, mesh::box({0.16f, 0.55f, 0.16f}, k.limbs), mesh::transform({0, -0.27f, 0}));
    m.armL = m.armR = share(arm);
    m.legL = m.legR = share(legMesh(k.limbs));
    return m;
}

// Each level's models, made once and shared by every chaser and burst of that level: the full
// model, its reduced detail, and the low-end model.
struct ChaserModels {
    RigMeshes full, reduced, lowEnd;
};

const ChaserModels& chaserModels(int level) {
    static const auto made = [] {
        std::array<ChaserModels, kChaserLevels> models;
        for (int l = 0; l < kChaserLevels; ++l)
            models[size_t(l)] = {chaserMeshes(l, Detail::Full), chaserMeshes(l, Detail::Reduced),
                                 lowEndMeshes(l)};
        return models;
    }();
    return made[size_t(level)];
}

void buildChaser(GameObject& root, int level, const ChaserEntry& entry, const std::string& burst) {
    root.setLayer(layers::kChaser);
    float scale = kLooks[level].scale;
    const ChaserModels& models = chaserModels(level);
    GameObject& full = GameObject::create("Full", &root);
    buildRig(full, models.full, scale, &models.reduced);
    auto& fullAnimator = full.addComponent<Animator>();
    fullAnimator.controller = figureController();
    GameObject& low = GameObject::create("LowEnd", &root);
    buildRig(low, models.lowEnd, scale);
    auto& lowAnimator = low.addComponent<Animator>();
    lowAnimator.controller = figureController();
    addShadow(root, 0.5f * scale, 0.35f);
    // The body the arrows meet, up to where the shots fly.
    auto& body = root.addComponent<CapsuleCollider>();
    body.setRadius(0.45f * scale);
    body.setHeight(2.4f * scale);
    body.setCenter({0, 1.2f * scale, 0});
    GameObject& zone = GameObject::create("KillZone", &root);
    zone.setLayer(layers::kChaserKill);
    auto& kill = zone.addComponent<SphereCollider>();
    kill.setTrigger(true);
    kill.setRadius(0.55f * scale);
    kill.setCenter({0, 0.8f, 0});
    auto& killer = zone.addComponent<TriggerKill>();
    auto& chaser = root.addComponent<EnemyChaser>();
    chaser.animator = Handle<Animator>(&fullAnimator);
    chaser.lowEndAnimator = Handle<Animator>(&lowAnimator);
    chaser.healthPoint = chaser.currentHealthPoint = entry.health;
    chaser.speed = entry.speed;
    chaser.triggerKill = Handle<TriggerKill>(&killer);
    chaser.deadFX = burst;
    root.addComponent<ChaserCollider>().enemyChaser = Handle<EnemyChaser>(&chaser);
    auto& seen = root.addComponent<Seen>();
    seen.kind = "chaser";
    seen.label = entry.name;
}

// The burst of a chaser: its parts at their places in the figure, each a rigid body on the
// body-part layer, and a puff of red sparks.
void buildDeadBody(GameObject& root, int level) {
    float s = kLooks[level].scale;
    // The parts of the figure in their plain form: dozens of bursts tumble at once, and small
    // spinning pieces show no detail.
    const RigMeshes& m = chaserModels(level).lowEnd;
    struct Part {
        const char* name;
        const SharedMesh* mesh;
        Vec3 at;
        float radius;
    };
    const Part parts[] = {
        {"Body", &m.body, {0, kBodyHeight, 0}, 0.3f},      {"Head", &m.head, {0, kHeadHeight, 0}, 0.3f},
        {"ArmL", &m.armL, {-0.37f, kShoulderY, 0}, 0.15f}, {"ArmR", &m.armR, {0.37f, kShoulderY, 0}, 0.15f},
        {"LegL", &m.legL, {-0.14f, kHipY, 0}, 0.14f},      {"LegR", &m.legR, {0.14f, kHipY, 0}, 0.14f},
    };
    for (const Part& p : parts) {
        GameObject& part = placeMesh(root, p.name, *p.mesh, p.at * s, Vec3(0), Vec3(s));
        part.setLayer(layers::kBodyPart);
        auto& body = part.addComponent<RigidBody>();
        body.radius = p.radius * s;
        body.bounce = 0.35f;
        body.friction = 0.3f;
    }
    if (m.hat) {
        GameObject& hat = placeMesh(root, "Hat", m.hat, Vec3(0, kHeadHeight + 0.3f, 0) * s, Vec3(0), Vec3(s));
        hat.setLayer(layers::kBodyPart);
        hat.addComponent<RigidBody>().radius = 0.2f * s;
    }
    GameObject& puff = GameObject::create("Puff", &root);
    puff.transform().setLocalPosition({0, 1, 0});
    BurstStyle style;
    style.count = 14;
    style.colour = kLooks[level].body;
    style.colourOther = palette::hex(0xFFB02E);
    style.size = 0.22f;
    style.speed = 5;
    style.lifetime = 0.6f;
    addBurst(puff, style);
    root.addComponent<DeadBody>();
}

// ---- the backward road ----

struct Corner {
    float at = 0;  // along the centre line, at the middle of the arc
    Vec3 vertex{0};
    int direction = 1;
    Vec3 box{0};
};

struct Route {
    std::vector<Vec3> line;
    std::vector<Corner> corners;
    float along = 0;  // the centre line's length
    Vec3 end{0};
    float turnAngle = 0;
    float lastStraight = 0;
    bool read = true;  // false when a straight's length was not a number
};

Vec3 turned(Vec3 heading, int direction) {
    // Direction 1 takes −z onto +x (the yaw falls by 90), 2 the other way.
    if (direction == 1) return {-heading.z, 0, heading.x};
    if (direction == 2) return {heading.z, 0, -heading.x};
    return heading;
}

// The centre line of a route of straights and quarter turns, starting at the origin towards −z.
// The straights are exactly along the world's axes, which the chasers' head-on test needs.
Route traceRoute(const TableReader& track, const Json::List& route) {
    const std::string& where = track.where();
    Route r;
    Vec3 p{0}, heading{0, 0, -1};
    r.line.push_back(p);
    float leg = 0;  // the straight run since the last corner
    float turn = 0;
    bool first = true;
    bool read = true;  // every straight's length could be read: the route's checks hold
    for (size_t index = 0; index < route.size(); ++index) {
        TableReader step = track.entry(route[index], where + " route step " + std::to_string(index + 1));
        if (step.has("straight")) {
            float length = step.number("straight", 0.0f);
            if (!step.sound())
                read = false;
            else if (length <= 0)
                step.fail("a straight of the route is not above 0");
            leg += length;
            p += heading * length;
            continue;
        }
        if (!step.has("turn")) {
            step.fail("a route step is neither \"straight\" nor \"turn\"");
            continue;
        }
        int direction = step.whole("turn", 0);
        Corner c;
        c.direction = direction;
        c.vertex = p;
        float span = 2 * (kRoadHalfWidth + kMarkerMargin);
        c.box = {span, kMarkerHeight, span};
        if (step.has("box")) {
            const Json::List& box = step.list("box");
            std::optional<double> size[3];
            for (size_t k = 0; k < 3 && box.size() == 3; ++k)
                size[k] = step.numberOf(box[k], "the marker's box");
            if (size[0] && size[1] && size[2])
                c.box = {float(*size[0]), float(*size[1]), float(*size[2])};
            else if (box.size() != 3)
                step.fail("a marker's box is not [x, y, z]");
        }
        if (direction != 1 && direction != 2) {
            step.fail("a marker's direction is " + std::to_string(direction) + ", not 1 or 2");
            r.corners.push_back(c);
            continue;
        }
        if (c.box.x / 2 < kRoadHalfWidth || c.box.z / 2 < kRoadHalfWidth || c.box.y / 2 < 1)
            step.fail("a marker's box does not span the road");
        if (leg < (first ? kCornerRadius : 2 * kCornerRadius))
            step.fail("a straight before a turn is too short for the corner");
        first = false;
        Vec3 next = turned(heading, direction);
        Vec3 from = p - heading * kCornerRadius;
        Vec3 centre = from + next * kCornerRadius;
        r.line.push_back(from);
        c.at = lineLength(r.line) + kCornerRadius * kPi / 4;
        for (float a = kArcStep; a < 90 - 0.01f; a += kArcStep) {
            float rad = a * kDeg2Rad;
            r.line.push_back(centre - next * (kCornerRadius * std::cos(rad)) +
                             heading * (kCornerRadius * std::sin(rad)));
        }
        heading = next;
        r.line.push_back(p + heading * kCornerRadius);
        turn += direction == 1 ? -90 : 90;
        r.corners.push_back(c);
        leg = -kCornerRadius;  // the arc took the first part of the next straight
    }
    r.line.push_back(p);
    // Two equal points in a row would give the spline a zero segment.
    r.line.erase(std::unique(r.line.begin(), r.line.end()), r.line.end());
    r.along = lineLength(r.line);
    r.end = p;
    r.turnAngle = turn;
    r.lastStraight = r.corners.empty() ? leg : leg + kCornerRadius;
    r.read = read;
    if (read && !r.corners.empty() && r.lastStraight < kLastTurnClearance)
        track.fail("the last turn lies less than 60 before the end");
    return r;
}

void groundBox(GameObject& parent, Vec3 centre, Vec3 size) {
    GameObject& g = GameObject::create("Ground", &parent);
    g.setLayer(layers::kGround);
    g.transform().setLocalPosition({centre.x, -kGroundDepth / 2, centre.z});
    auto& box = g.addComponent<BoxCollider>();
    box.setSize({size.x, kGroundDepth, size.z});
}

// The solid ground under a centre line, box by box along its segments: what the bursts of parts
// lie on.
void groundAlong(GameObject& parent, const std::vector<Vec3>& line, float halfWidth) {
    for (size_t i = 1; i < line.size(); ++i) {
        Vec3 a = line[i - 1], b = line[i];
        Vec3 d = b - a;
        float len = glm::length(d);
        if (len <= 0) continue;
        GameObject& g = GameObject::create("Ground", &parent);
        g.setLayer(layers::kGround);
        Vec3 mid = (a + b) * 0.5f;
        g.transform().setLocalPosition({mid.x, -kGroundDepth / 2, mid.z});
        g.transform().setLocalRotation(lookRotation(d / len));
        g.addComponent<BoxCollider>().setSize({2 * halfWidth + 2, kGroundDepth, len + 1});
    }
}

// Meadow props on both sides of a centre line: pines, bushes and rocks at a varied distance
// from the road, none within reach of a corner, where the other leg of the road runs.
void sceneryAlong(GameObject& root, const std::vector<Vec3>& line, const std::vector<Vec3>& corners,
                  int seed) {
    static const SharedMesh props[3] = {share(treeMesh()), share(bushMesh()), share(rockMesh())};
    constexpr float kStep = 7, kClearOfCorners = 26, kNearest = 11;
    float total = lineLength(line);
    int i = 0;
    for (float d = 3; d < total; d += kStep, ++i) {
        PathPoint p = pointAt(line, d, vec3::back);
        bool nearCorner = false;
        for (Vec3 c : corners) nearCorner |= glm::length(p.position - c) < kClearOfCorners;
        if (nearCorner) continue;
        Vec3 right = glm::cross(vec3::up, p.forward);
        for (float side : {-1.0f, 1.0f}) {
            int h = (i * 7 + seed * 13 + (side > 0 ? 5 : 0)) % 17;
            if (h % 4 == 3) continue;  // gaps, so that the rows do not look planted
            int kind = h % 5 < 3 ? 0 : (h % 5 == 3 ? 1 : 2);
            float off = kNearest + float(h % 9);
            float scale = 0.85f + float(h % 5) * 0.12f;
            GameObject& prop = placeMesh(root, "Prop", props[kind], p.position + right * (side * off),
                                         {0, float(h * 47 % 360), 0}, Vec3(scale));
            addShadow(prop, 1.3f * scale);
        }
    }
}

void roadWithSpline(GameObject& root, const std::vector<Vec3>& line) {
    GameObject& road = GameObject::create("Road", &root);
    road.addComponent<MeshRenderer>().mesh = share(roadAlong(line));
    GameObject& path = GameObject::create("Path", &root);
    path.addComponent<Spline>().setPoints(line, CurveKind::Linear);
    groundAlong(root, line, kRoadHalfWidth);
}

// A gun on a glowing pad; the gun turns, the pad stays.
void buildPickup(GameObject& at, const std::string& cls, const std::string& gunTemplate) {
    GameObject& o = GameObject::create("GunPickup", &at);
    static const SharedMesh pad = [] {
        MeshData m;
        mesh::append(
            m, mesh::cylinder(1.3f, 1.3f, 0.12f, 16, palette::withAlpha(palette::hex(0x55E0FF), 0.55f)));
        mesh::append(m,
                     mesh::cylinder(0.9f, 0.9f, 0.14f, 16, palette::withAlpha(palette::hex(0xC8F6FF), 0.7f)));
        return share(std::move(m));
    }();
    placeMesh(o, "Pad", pad, {0, 0.06f, 0});
    GameObject& spin = GameObject::create("Gun", &o);
    spin.transform().setLocalPosition({0, 1.3f, 0});
    placeMesh(spin, "Model", gunMeshOf(cls), Vec3(0), {0, 0, 0}, Vec3(2.2f));
    GameObject& glow = GameObject::create("Glow", &spin);
    auto& sparkle = glow.addComponent<ParticleSystem>();
    sparkle.loop = true;
    sparkle.playOnAwake = true;
    sparkle.rateOverTime = 6;
    sparkle.radius = 0.9f;
    sparkle.startLifetime = {0.6f, 1};
    sparkle.startSpeed = {0.5f, 1.2f};
    sparkle.startSize = {0.12f, 0.2f};
    sparkle.startColour = palette::hex(0xFFF3B0);
    sparkle.startColourOther = palette::hex(0x7FE8FF);
    sparkle.gravity = -0.2f;
    sparkle.sizeAtDeath = 0.1f;
    auto& box = spin.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize({2.6f, 3, 2.6f});
    box.setCenter({0, -0.4f, 0});
    spin.addComponent<GroundWeapon>().weaponItem = gunTemplate;
    auto& seen = o.addComponent<Seen>();
    seen.kind = "pickup";
    seen.label = cls;
}

struct TrackSpec {
    ModuleInfo info;
    Route route;
    std::shared_ptr<const TrackItemList> items;
    std::vector<std::pair<float, std::pair<float, std::string>>> guns;  // at, (x, class)
    std::vector<Wave> waves;
};

void buildTrack(GameObject& root, const TrackSpec& t,
                const std::map<std::string, std::string>& gunTemplates) {
    roadWithSpline(root, t.route.line);
    root.addComponent<ItemMapModel>().moduleInfo = t.info;
    root.addComponent<BackwardLevel>().waves = t.waves;
    for (const Corner& c : t.route.corners) {
        GameObject& m = GameObject::create("Marker", &root);
        m.transform().setLocalPosition(c.vertex);
        auto& marker = m.addComponent<TriggerChangeDirection>();
        marker.direction = c.direction;
        marker.sizeCollider = c.box;
        // The ground at the corner, where the arc leaves the straights' boxes.
        groundBox(root, c.vertex, {c.box.x + 2 * kCornerRadius, 0, c.box.z + 2 * kCornerRadius});
    }
    if (t.items) {
        // The items are those of the normal tracks, which face the way the crowd runs. Here the
        // crowd runs facing back: waiting runners face the chasers, as they will once they join
        // and fire, and gates show their numbers to the camera ahead.
        GameObject& items = GameObject::create("Items", &root);
        buildTrackItems(items, t.route.line, *t.items);
        for (auto& item : items.children()) item->transform().rotate({0, 180, 0});
    }
    for (auto& [at, gun] : t.guns) {
        PathPoint p = pointAt(t.route.line, at, vec3::back);
        Vec3 right = glm::cross(vec3::up, p.forward);
        GameObject& place = GameObject::create("gun", &root);
        place.transform().setLocalPosition(p.position + right * gun.first);
        auto it = gunTemplates.find(gun.second);
        buildPickup(place, gun.second, it == gunTemplates.end() ? std::string() : it->second);
    }
}

// ---- the start road and the ending ----

void buildBackwardPath(GameObject& root) {
    ModuleInfo info;
    info.length = kStartLength;
    info.pathRes = kBackwardPath;
    // From its origin towards −z, the way the crowd runs.
    roadWithSpline(root, {{0, 0, 0}, {0, 0, -kStartLength}});
    sceneryAlong(root, {{0, 0, 0}, {0, 0, -kStartLength}}, {}, 3);
    root.addComponent<ItemMapModel>().moduleInfo = info;
}

MeshData sandbags(int count) {
    MeshData m;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < count - row; ++i)
            mesh::append(
                m, mesh::roundedBox({0.9f, 0.42f, 0.6f}, 0.16f, row ? palette::sandDark : palette::sand),
                mesh::transform(
                    {(float(i) - float(count - row - 1) / 2) * 0.92f, 0.21f + 0.4f * float(row), 0},
                    {0, float((i * 37 + row * 11) % 9) - 4, 0}));
    return m;
}

MeshData spikedBarricade() {
    MeshData m;
    mesh::append(m, mesh::box({3.2f, 0.25f, 0.25f}, palette::wood), mesh::transform({0, 0.55f, 0}));
    for (float side : {-1.0f, 1.0f})
        mesh::append(m, mesh::box({0.22f, 1.6f, 0.22f}, palette::trunk),
                     mesh::transform({side * 1.1f, 0.55f, 0}, {0, 0, side * 35}));
    for (float x : {-1.2f, -0.4f, 0.4f, 1.2f})
        mesh::append(m, mesh::cylinder(0.08f, 0, 0.8f, 5, palette::metal),
                     mesh::transform({x, 0.6f, 0.3f}, {70, 0, 0}));
    return m;
}

// The ending: the road widens where the crowd makes its stand, sandbags and spiked barricades
// line the sides, the battle trigger lies across the road, and 25 units of road lead on to the
// board. Local +z points back up the track, where the chasers come from.
void buildEnding(GameObject& root) {
    auto& defence = root.addComponent<EndingDefend>();
    defence.firstPoint = Handle<GameObject>(&child(root, "firstPoint", {0, 0, 1}));
    defence.originPos = Handle<GameObject>(&child(root, "originPos", {0, 0, -2}));
    // Low behind the pack, which then stands in the lower part of the screen with the road the
    // chasers come down above it.
    defence.cameraPosition = Handle<GameObject>(&child(root, "cameraPosition", {0, 20, -16}));
    defence.cameraEndPosition =
        Handle<GameObject>(&child(root, "cameraEndPosition", {0, 21, 12}, {0, 180, 0}));
    std::vector<Vec3> line{{0, 0, 6}, {0, 0, -kEndingRoad}};
    GameObject& road = GameObject::create("Road", &root);
    road.addComponent<MeshRenderer>().mesh = share(roadAlong(line));
    placeMesh(root, "Apron", unitBox(), {0, -0.04f, -2}, {}, {2 * kEndHalfWidth, 0.1f, 16}, palette::road);
    // The ending's props, made once and shared by the ending of every backward level.
    static const SharedMesh bigBags = share(sandbags(4)), smallBags = share(sandbags(3)),
                            barricade = share(spikedBarricade());
    for (float side : {-1.0f, 1.0f}) {
        placeMesh(root, "Kerb", unitBox(), {side * kEndHalfWidth, 0.12f, -2}, {}, {0.6f, 0.25f, 16},
                  palette::roadEdge);
        GameObject& bags =
            placeMesh(root, "Sandbags", bigBags, {side * (kEndHalfWidth - 1.6f), 0, 5}, {0, side * 8, 0});
        addShadow(bags, 1.8f);
        GameObject& spikes = placeMesh(root, "Barricade", barricade, {side * (kRoadHalfWidth + 0.5f), 0, 8},
                                       {0, side * -12, 0});
        addShadow(spikes, 1.6f);
        placeMesh(root, "Sandbags", smallBags, {side * (kEndHalfWidth - 1), 0, -9}, {0, 90, 0});
    }
    groundBox(root, {0, 0, -2}, {2 * kEndHalfWidth + 4, 0, 20});
    sceneryAlong(root, {{0, 0, 8}, {0, 0, -12}}, {}, 5);
    groundAlong(root, line, kRoadHalfWidth);
    GameObject& trigger = child(root, "BattleTrigger", {0, 1, 2});
    placeMesh(trigger, "Line", unitBox(), {0, -0.95f, 0}, {}, {2 * kRoadHalfWidth, 0.08f, 0.8f},
              palette::hazardStripe);
    auto& box = trigger.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize({2 * kEndHalfWidth + 2, 3, 1.5f});
    trigger.addComponent<BattleTrigger>().endingDefend = Handle<EndingDefend>(&defence);
    auto& seen = trigger.addComponent<Seen>();
    seen.kind = "finish";
}

// ---- reading the table ----

std::vector<Wave> readWaves(const TableReader& track, int chaserLevels) {
    std::vector<Wave> waves;
    if (!track["waves"].isList()) {
        track.fail("no \"waves\" list (its BackwardLevel)");
        return waves;
    }
    int index = 0;
    for (const Json& w : *track["waves"].asList()) {
        ++index;
        TableReader r = track.entry(w, track.where() + " wave " + std::to_string(index));
        Wave wave;
        wave.spawnCount = r.whole("spawnCount", 5);
        wave.spawnTime = r.number("spawnTime", 1.0f);
        if (wave.spawnCount < 1) r.fail("spawnCount below 1");
        if (!(wave.spawnTime > 0)) r.fail("spawnTime not above 0");
        for (const Json& e : r.listOr("waveInfos")) {
            TableReader info = r.entry(e, r.where());
            EnemyInWave in;
            in.num = info.whole("num", 1);
            in.enemyLevel = info.whole("enemyLevel", 1);
            if (in.enemyLevel < 1 || in.enemyLevel > chaserLevels) {
                info.fail("enemyLevel " + std::to_string(in.enemyLevel) + " names no chaser template");
                continue;
            }
            if (in.num < 1) info.fail("num below 1");
            wave.waveInfos.push_back(in);
        }
        if (r.sound()) waves.push_back(std::move(wave));
    }
    return waves;
}

}  // namespace

BackwardTable registerBackward(Engine& engine, const std::string& json, const std::string& file) {
    BackwardTable table;
    auto& errors = table.errors;
    const Json doc = readTableText(json, file, errors).value_or(Json::dict());
    const TableReader top(doc, file, errors);

    // Guns: each needs a projectile of the shots built here.
    std::map<std::string, std::string> gunTemplates;
    const std::vector<std::string> shots = {"Projectiles/Bullet", "Projectiles/Bolt", "Projectiles/Pellet"};
    int index = 0;
    for (const Json& g : top.listOr("guns")) {
        ++index;
        std::string where = file + " gun " + std::to_string(index);
        TableReader r = top.entry(g, where);
        GunEntry gun{r.text("class", ""), r.text("name", ""), r.text("projectile", "")};
        if (!gunMeshOf(gun.cls)) {
            r.fail("unknown gun class \"" + gun.cls + "\"");
            continue;
        }
        if (gun.projectile.empty() || std::find(shots.begin(), shots.end(), gun.projectile) == shots.end()) {
            errors.push_back(where + " (" + gun.cls + "): no projectile");
            continue;
        }
        std::string path = "Weapons/" + gun.cls;
        gunTemplates[gun.cls] = path;
        engine.registerTemplate(path, [gun](GameObject& root) { buildGun(root, gun); });
    }
    if (!gunTemplates.count("AK47")) errors.push_back(file + ": the default gun AK47 is missing");
    engine.registerTemplate("Projectiles/Bullet", [](GameObject& root) {
        buildShot(root, palette::hex(0xFFE45C), palette::hex(0xFFB02E), 1.5f, 0.15f);
    });
    engine.registerTemplate("Projectiles/Pellet", [](GameObject& root) {
        buildShot(root, palette::hex(0xFFB347), palette::hex(0xFF6A2E), 1.0f, 0.17f);
    });
    engine.registerTemplate("Projectiles/Bolt", [](GameObject& root) {
        buildShot(root, palette::hex(0x7FE8FF), palette::hex(0x55E0FF), 1.9f, 0.13f);
    });

    // Chasers: faster than the crowd, health in whole shots.
    index = 0;
    for (const Json& c : top.listOr("chasers")) {
        TableReader r = top.entry(c, file + " chaser " + std::to_string(index + 1));
        ChaserEntry entry{r.text("name", "Chaser"), r.number("health", 1.0f), r.number("speed", 0.0f)};
        if (index >= kChaserLevels) {
            r.fail("only " + std::to_string(kChaserLevels) + " chaser looks exist");
            break;
        }
        if (entry.speed <= kChaserMinSpeed) r.fail("speed 8.5 or less never catches the crowd");
        if (entry.health < 1 || entry.health != std::floor(entry.health))
            r.fail("health is not a whole number of shots");
        char name[32];
        std::snprintf(name, sizeof name, "Chasers/Chaser%02d", index + 1);
        char burst[32];
        std::snprintf(burst, sizeof burst, "FX/ChaserBurst%02d", index + 1);
        int level = index;
        std::string burstPath = burst;
        engine.registerTemplate(name, [level, entry, burstPath](GameObject& root) {
            buildChaser(root, level, entry, burstPath);
        });
        engine.registerTemplate(burst, [level](GameObject& root) { buildDeadBody(root, level); });
        table.chasers.enemyContainer.push_back(name);
        ++index;
    }
    if (table.chasers.enemyContainer.empty()) errors.push_back(file + ": no chasers");

    engine.registerTemplate(kBackwardPath, buildBackwardPath);
    engine.registerTemplate(kEndingDefend, buildEnding);

    // Tracks.
    index = 0;
    for (const Json& entry : top.listOr("tracks")) {
        ++index;
        char name[32];
        std::snprintf(name, sizeof name, "Backward%02d", index);
        std::string where = file + " entry " + std::to_string(index) + " (" + name + ")";
        TableReader track = top.entry(entry, where);
        auto spec = std::make_shared<TrackSpec>();
        if (!track["route"].isList()) {
            track.fail("no \"route\"");
            continue;
        }
        spec->route = traceRoute(track, *track["route"].asList());
        ModuleInfo& info = spec->info;
        info.id = index - 1;
        info.pathRes = std::string("Modules/") + name;
        // What the level builder needs to place the ending: how far the track reaches towards
        // −z, and how far it ends shifted sideways and turned.
        info.length = -spec->route.end.z;
        info.width = spec->route.end.x;
        info.turnAngle = spec->route.turnAngle;
        bool shifted = info.width != 0 || info.turnAngle != 0;
        info.type = shifted ? ModuleType::Turning : ModuleType::Module;
        if (spec->route.read && info.length < kStartLength)
            track.fail("a track reaches less than 25 towards -z");
        // Items: the normal tracks' kinds, and gun pickups of a known gun.
        const Json::List& items = track.listOr("items");
        for (size_t k = 0; k < items.size(); ++k) {
            if (items[k]["kind"].text() != kGunPickup) continue;
            TableReader item = track.entry(items[k], where + " item " + std::to_string(k + 1));
            std::string cls = item.text("gun", "");
            float at = item.number("at", 0.0f);
            float x = item.number("x", 0.0f);
            if (!gunTemplates.count(cls))
                item.fail("a gun pickup names no gun (\"" + cls + "\")");
            else if (at < 0 || at > spec->route.along)
                item.fail("a gun pickup lies outside the track");
            else
                spec->guns.push_back({at, {x, cls}});
        }
        spec->items = readTrackItems(items, where, errors, spec->route.along, {kGunPickup});
        spec->waves = readWaves(track, int(table.chasers.enemyContainer.size()));
        engine.registerTemplate(
            info.pathRes, [spec, gunTemplates](GameObject& root) { buildTrack(root, *spec, gunTemplates); });
        table.modules.push_back(info);
    }
    if (int(table.modules.size()) != kBackwardTrackCount)
        errors.push_back(file + ": " + std::to_string(table.modules.size()) + " backward tracks, not 8");
    for (const std::string& e : errors) Log::error("content: " + e);
    return table;
}

}  // namespace muster::content
