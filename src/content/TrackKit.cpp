/*
 * Turns track tables into engine templates and builds the road, gates, hazards, scenery and battle
 * board that those templates stand for. Reading and building are separate: parseItems checks the
 * JSON and collects mistakes, while buildRoad and buildItems run later, when a template is
 * instantiated, on the items captured at registration. Positions rest on one centre line, a list
 * of points that pointAt and lineLength measure, so road mesh, spline and items agree about
 * distance. Two maps from kind to builder serve both the parser and the builder. Hazard meshes and
 * theme props live in function statics and are shared by the copies of a track. The templates from
 * registerTrackPieces have to be registered before a track that uses them is built.
 */
#include "content/TrackKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>

#include "content/BoardKit.h"
#include "content/Figures.h"
#include "content/Props.h"
#include "game/board/BattleController.h"
#include "game/crowd/AllySpawner.h"
#include "game/crowd/Layers.h"
#include "game/crowd/Markers.h"
#include "game/flow/BattleTrigger.h"
#include "game/flow/CameraFade.h"
#include "game/hazards/Obs_Cannon.h"
#include "game/hazards/Obstacle_RollingBall.h"
#include "game/hazards/Obstacles.h"
#include "game/hazards/RoadEnemies.h"
#include "game/hazards/TrapTNT.h"
#include "game/hazards/Triggers.h"
#include "game/track/EnvironmentController.h"
#include "game/track/GateItem.h"
#include "game/track/ItemMapModel.h"
#include "game/track/SceneryClearance.h"
#include "game/units/AnimatorHandle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/sight/Seen.h"
#include "platform/spline/Spline.h"
#include "platform/text/TableReader.h"
#include "platform/tween/Tweens.h"

namespace muster::content {

namespace {

using namespace engine;

// Radius of a turn's centre line and also the least width a turn may have: the arc alone moves the
// road 12 units sideways, so a smaller width would make the last stretch run backwards.
constexpr float kTurnRadius = 12;
constexpr float kTurnStepDegrees = 7.5f;
// Half the width of one gate, not of the pair. Gates centred at -3.7 and 3.7 meet in the middle of
// the item.
constexpr float kGateHalf = 3.7f;
constexpr float kGateHeight = 4;
constexpr float kLaneHeight = 20.5f;
// An exclusive lower bound: parseItems rejects a cannon whose repeatTime is 0.1 or less, and the
// cannon's builder raises what passes to at least 0.15.
constexpr float kMinRepeatTime = 0.1f;

// ---- the road's centre line ----
std::vector<Vec3> centreLine(float length, float turnAngle, float width) {
    // The length is the module's extent along z, not the distance walked. With length 50 and width
    // 20 a turning line has 38 straight, about 18.8 of arc and 8 sideways, roughly 64.8 in all. Of
    // the angle just the sign is used; the bend itself is a quarter circle.
    if (turnAngle == 0) return {{0, 0, 0}, {0, 0, length}};
    float sign = turnAngle > 0 ? 1.0f : -1.0f;
    std::vector<Vec3> points{{0, 0, 0}};
    Vec3 arcStart{0, 0, length - kTurnRadius};
    points.push_back(arcStart);
    Vec3 centre{sign * kTurnRadius, 0, length - kTurnRadius};
    // Adds twelve points, from 7.5 to 90 degrees. The point for 0 degrees is arcStart, already in
    // the list, and the last one lands at sign * 12 across and the full length along.
    for (float a = kTurnStepDegrees; a <= 90.01f; a += kTurnStepDegrees) {
        float r = a * kDeg2Rad;
        points.push_back(centre + Vec3(-sign * kTurnRadius * std::cos(r), 0, kTurnRadius * std::sin(r)));
    }
    // Past the arc the road runs on to the module's width, on the side it turned to.
    points.push_back({sign * std::fabs(width), 0, length});
    // With a width of exactly 12 the last point falls on the end of the arc, which makes a segment
    // of next to no length. pointAt has a fallback direction for a segment of length zero.
    return points;
}

// Takes the corners in order round the quad and splits it along a-c. Corners are not shared with
// neighbouring quads, so each quad keeps its own flat colour, and the normal is straight up
// whatever the corners are, which suits surfaces lying flat.
void quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour) {
    uint32_t base = uint32_t(m.vertices.size());
    for (Vec3 p : {a, b, c, d}) m.vertices.push_back({p, vec3::up, colour});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// The road along the line: asphalt, raised white edges and dashed markings.
MeshData roadMesh(const std::vector<Vec3>& line) {
    MeshData m;
    float total = lineLength(line);
    constexpr float kStep = 2;
    float edge = kRoadHalfWidth;
    // Strips are 2 units long and the last is cut to fit: a road of 25 has twelve full strips and
    // one of 1. The 0.001 stops rounding in the total from adding a sliver at the end.
    for (float d = 0; d < total - 0.001f; d += kStep) {
        float e = std::min(total, d + kStep);
        PathPoint p0 = pointAt(line, d, vec3::forward), p1 = pointAt(line, e, vec3::forward);
        // The cross product of up and forward points to the right of the direction of travel: for
        // forward +z it gives +x. buildItems uses the same order, so a positive x means the same
        // side for road and items.
        Vec3 r0 = glm::cross(vec3::up, p0.forward), r1 = glm::cross(vec3::up, p1.forward);
        auto at = [&](const PathPoint& p, Vec3 r, float x, float y) {
            return p.position + r * x + Vec3(0, y, 0);
        };
        // A strip ends at the same distance at which the next one starts, so pointAt yields the
        // same edge points for both and no crack opens in a bend.
        quad(m, at(p0, r0, -edge, 0), at(p1, r1, -edge, 0), at(p1, r1, edge, 0), at(p0, r0, edge, 0),
             palette::road);
        for (float side : {-1.0f, 1.0f}) {
            float a = side * edge, b = side * (edge + 0.6f);
            quad(m, at(p0, r0, std::min(a, b), 0.25f), at(p1, r1, std::min(a, b), 0.25f),
                 at(p1, r1, std::max(a, b), 0.25f), at(p0, r0, std::max(a, b), 0.25f), palette::roadEdge);
        }
        // Every third strip carries markings, so a dash of 2 units is followed by a gap of 4:
        // dashes start at 0, 6, 12 and so on. They lie 0.02 above the asphalt to keep the two
        // surfaces from flickering through each other.
        if (int(d / kStep) % 3 == 0)
            for (float lane : {-2.5f, 2.5f})
                quad(m, at(p0, r0, lane - 0.15f, 0.02f), at(p1, r1, lane - 0.15f, 0.02f),
                     at(p1, r1, lane + 0.15f, 0.02f), at(p0, r0, lane + 0.15f, 0.02f), palette::roadMarking);
    }
    // The road's side walls, so that the edge reads from above.
    return m;
}

// ---- building blocks ----
Colour stripeA() {
    return palette::hazardStripe;
}
Colour stripeB() {
    return palette::hex(0x2B2B36);
}

// The hazards' meshes are made once for each size the tracks ask for and shared by every
// hazard of that size, in every copy of a track, as the figures share theirs. `make` builds the
// mesh of one size; each caller keeps its own sizes.
template <class Size, class Make>
SharedMesh madeOncePerSize(const Size& size, Make make) {
    // The map belongs to one instantiation of the template, and each lambda has a type of its own,
    // so each caller gets a separate map. Were `Make` a common type such as std::function,
    // spikeBall, sawMesh and spikeRow would share one map of floats, and a saw of 1.2 could come
    // back as a ball of 1.2.
    static std::map<Size, SharedMesh> made;
    auto found = made.find(size);
    // `make` runs just on the first request for a size. Sizes are compared exactly and entries are
    // never dropped, so a table with many slightly different widths keeps one mesh for each of
    // them.
    if (found == made.end()) found = made.emplace(size, share(make())).first;
    return found->second;
}

// Bands run across x and are stretched to fill the width exactly. A width of 3.5 gives int(5.83) =
// 5 bands of 0.7; a narrow post still gets two, so both colours show. The box is centred on its
// origin, which is why wall() lifts it.
SharedMesh stripedBox(Vec3 size) {
    return madeOncePerSize(std::array{size.x, size.y, size.z}, [size] {
        MeshData m;
        int bands = std::max(2, int(size.x / 0.6f));
        float w = size.x / float(bands);
        for (int i = 0; i < bands; ++i)
            mesh::append(m, mesh::box({w, size.y, size.z}, i % 2 ? stripeA() : stripeB()),
                         mesh::transform({-size.x / 2 + w * (float(i) + 0.5f), 0, 0}));
        return m;
    });
}

// Makes a part lethal by putting a trigger box and an ObstacleCollider on it in the hazard layer.
// The volume is not taken from the mesh: callers pass size and centre, so a change to what is
// drawn needs the matching change here. Returns the part itself.
GameObject& deadly(GameObject& part, Vec3 size, Vec3 centre = Vec3(0)) {
    part.setLayer(layers::kHazard);
    auto& box = part.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize(size);
    box.setCenter(centre);
    part.addComponent<ObstacleCollider>();
    return part;
}

// The round counterpart of deadly(). The radius is again the caller's choice and may exceed the
// drawn one: the pendulum's ball is made with radius 1.1 and gets a volume of 1.4.
GameObject& deadlySphere(GameObject& part, float radius) {
    part.setLayer(layers::kHazard);
    auto& s = part.addComponent<SphereCollider>();
    s.setTrigger(true);
    s.setRadius(radius);
    part.addComponent<ObstacleCollider>();
    return part;
}

// Marks an object with a kind and an optional label. The kinds given in this code are gate,
// spawner, key, trigger, hazard and finish; of these just the gates carry a label, their number.
void seen(GameObject& o, const char* kind, std::string label = {}) {
    auto& s = o.addComponent<Seen>();
    s.kind = kind;
    s.label = std::move(label);
}

SharedMesh spikeBall(float radius) {
    return madeOncePerSize(radius, [radius] {
        MeshData m;
        mesh::append(m, mesh::icosphere(radius, 1, palette::metalDark));
        for (int i = 0; i < 8; ++i) {
            // Eight cones at 45 degree steps round the ball, tilted by 45 for even and 135 for odd
            // indices, so they alternate between the upper and the lower half.
            Vec3 e{float(i % 2) * 90 + 45, float(i) * 45, 0};
            // The right-hand transform applies first: the cone moves out along y, then turns about
            // the ball's centre. Swapped, the cones would turn in place and all sit at one spot
            // above the ball.
            mesh::append(m, mesh::cylinder(radius * 0.35f, 0, radius * 0.9f, 5, palette::metal),
                         mesh::transform({0, 0, 0}, e) * mesh::transform({0, radius * 1.1f, 0}));
        }
        return m;
    });
}

// The disc and hub are turned so that their axis lies along x. Ten teeth follow at 36 degree steps
// about the same axis, pushed out first and turned afterwards, as in spikeBall.
SharedMesh sawMesh(float radius) {
    return madeOncePerSize(radius, [radius] {
        MeshData m;
        mesh::append(m, mesh::cylinder(radius, radius, 0.15f, 12, palette::metal),
                     mesh::transform({}, {0, 0, 90}));
        for (int i = 0; i < 10; ++i)
            mesh::append(
                m, mesh::cylinder(0.18f, 0, 0.4f, 4, palette::metalDark),
                mesh::transform({}, {float(i) * 36, 0, 0}) * mesh::transform({0, radius + 0.15f, 0}));
        mesh::append(m, mesh::cylinder(0.25f, 0.25f, 0.3f, 8, palette::hazard),
                     mesh::transform({}, {0, 0, 90}));
        return m;
    });
}

SharedMesh spikeRow(float width) {
    return madeOncePerSize(width, [width] {
        MeshData m;
        mesh::append(m, mesh::box({width, 0.2f, 1.2f}, palette::metalDark), mesh::transform({0, 0.1f, 0}));
        // Spikes stand in two rows at steps of 0.7, starting 0.35 in from the left end. A width of
        // 3.6 gives x = -1.45, -0.75, -0.05, 0.65 and 1.35, so ten spikes.
        for (float x = -width / 2 + 0.35f; x < width / 2; x += 0.7f)
            for (float z : {-0.3f, 0.3f})
                mesh::append(m, mesh::cylinder(0.16f, 0, 0.9f, 5, palette::metal),
                             mesh::transform({x, 0.6f, z}));
        return m;
    });
}

// ---- the items of a track ----
struct Item {
    // `kind` picks the builder, `at` is the distance along the centre line and `x` the shift to
    // its right. Members particular to a kind stay in `p` and are read by that kind's builder.
    std::string kind;
    float at = 0;
    float x = 0;
    Json p;  // every member, each checked for its kind when the table was read
    // A missing member yields the fallback. So does one of the wrong kind, without a report, which
    // is why parseItems checks the members named in itemMembers() beforehand.
    float num(const char* key, float fallback) const {
        return p[key].isNumber() ? float(p[key].asDouble()) : fallback;
    }
    bool flag(const char* key, bool fallback) const { return p[key].asBool(fallback); }
    std::string text(const char* key, std::string fallback) const {
        return p[key].asText(std::move(fallback));
    }
};

// Collects traps while one track is built, so that buttons can find them. A trap's number is its
// place among the traps alone, in list order: for gates, Obstacle22, key, Obstacle_Boxing the
// crusher is 0 and the boxing glove is 1.
struct Built {
    std::vector<Handle<Component>> traps;  // trap members, by the item index that made them
};

using Builder = std::function<void(GameObject& at, const Item& item, Built& built)>;

// The frame of one gate in one theme. The theme gives the wood, sand, ice or neon of its posts; a
// gain wears ally-blue caps on a plain beam, a loss hazard-striped posts under a beam of red
// spikes, so that the kind reads before the number does.
void gateVisual(GameObject& gate, bool loss, int theme) {
    // Indexed by theme without a range check, so `theme` must be 0 to 3. The order is that of
    // themeSet: grass, sand, snow, night.
    static const Colour posts[4] = {palette::wood, palette::sandDark, palette::ice, palette::hex(0x8F6BFF)};
    Colour post = posts[theme];
    Colour trim = loss ? palette::hazard : palette::allyBlue;
    for (float side : {-1.0f, 1.0f}) {
        placeMesh(gate, "Post", unitBox(), {side * kGateHalf, kGateHeight / 2, 0}, {},
                  {0.45f, kGateHeight + 0.4f, 0.45f}, post);
        // The stripes are 0.5 across against 0.45 for the post, so they stand out from its faces
        // instead of coinciding with them.
        if (loss)
            for (float y : {0.8f, 2.0f, 3.2f})
                placeMesh(gate, "Stripe", unitBox(), {side * kGateHalf, y, 0}, {}, {0.5f, 0.35f, 0.5f},
                          palette::hazardStripe);
        placeMesh(gate, "Cap", loss ? unitBox() : unitSphere(), {side * kGateHalf, kGateHeight + 0.55f, 0},
                  loss ? Vec3{0, 45, 0} : Vec3{}, {0.7f, 0.7f, 0.7f}, trim);
    }
    placeMesh(gate, "Beam", unitBox(), {0, kGateHeight + 0.1f, 0}, {}, {2 * kGateHalf + 0.6f, 0.4f, 0.45f},
              loss ? palette::enemyRedDark : post);
    // The loop runs from -3.1 in steps of 0.9 and stops short of 3.4, which gives eight spikes,
    // the last at 3.2.
    if (loss)
        for (float x = -kGateHalf + 0.6f; x < kGateHalf - 0.3f; x += 0.9f)
            placeMesh(gate, "Spike", unitCylinder(), {x, kGateHeight + 0.5f, 0}, {}, {0.25f, 0.4f, 0.25f},
                      palette::hazard);
}

// Builds two gates side by side and links them. Each gets frames for the four themes, a panel with
// its number, a trigger and a burst; the parsed label decides sign, amount and colours. The table
// has been checked by then, so the fallbacks for a missing label do not come into play for a pair
// that parseItems passed.
void buildGates(GameObject& at, const Item& item, Built&) {
    GameObject& pair = child(at, "GatePair", {0, 0, 0});
    GateItem* gates[2] = {nullptr, nullptr};
    const char* sides[2] = {"left", "right"};
    for (int i = 0; i < 2; ++i) {
        // Both labels were checked when the table was read.
        std::string label = item.text(sides[i], "+1");
        GateItem::Label parsed = GateItem::parseLabel(label).value_or(GateItem::Label{});
        MathType type = parsed.type;
        GameObject& g = child(pair, "Gate", {i == 0 ? -kGateHalf : kGateHalf, 0, 0});
        auto& ctrl = g.addComponent<GateCtrl>();
        // One frame for each theme is made up front and added in theme order, so the position in
        // `gates` is the theme number.
        for (int t = 0; t < 4; ++t) {
            GameObject& variant = child(g, "Theme", Vec3(0));
            gateVisual(variant, type == MathType::Sub, t);
            ctrl.gates.emplace_back(&variant);
        }
        GameObject& panel = placeMesh(g, "Panel", unitBox(), {0, kGateHeight / 2, 0}, {},
                                      {2 * kGateHalf - 0.5f, kGateHeight, 0.15f});
        // The number stands on the panel, where it reads from afar and sinks with the pair.
        GameObject& text = child(g, "Label", {0, kGateHeight / 2, -0.15f});
        auto& block = text.addComponent<TextMesh>();
        block.size = 2.2f;
        block.outlineWidth = 0.14f;
        auto& box = g.addComponent<BoxCollider>();
        box.setTrigger(true);
        // The trigger is 7.1 wide where a gate is 7.4. The two volumes therefore end 0.15 either
        // side of the middle and leave a gap of 0.3, so they do not overlap where the gates meet.
        box.setSize({2 * kGateHalf - 0.3f, kGateHeight, 0.8f});
        box.setCenter({0, kGateHeight / 2, 0});
        auto& gate = g.addComponent<GateItem>();
        gate.typeGate = type;
        gate.amount = parsed.amount;
        gate.textMesh = Handle<TextMesh>(&block);
        gate.allyObj = {kMeleeRunner, kRangedRunner};
        gate.meshRenderer = Handle<MeshRenderer>(panel.getComponent<MeshRenderer>());
        // Created once and shared by all gates, gain at index 0 and loss at 1. Changing one of
        // these materials at run time would recolour the panels of other gates as well.
        static const std::array<std::shared_ptr<Material>, 2> panels{
            Material::create(palette::gateGain, "GateGain"), Material::create(palette::gateLoss, "GateLoss")};
        gate.mats = panels;
        GameObject& fx = child(g, "Burst", {0, 2, 0});
        // A gain bursts up in a wide gold and blue fountain, a loss drops a heavy red shower:
        // either reads at a glance, over the crowd, without reading the number again. Big specks
        // rather than many: a burst of more than a few dozen costs the draw more buffers.
        BurstStyle sparks;
        // Subtraction alone counts as a loss; any other type takes the gain's colours and
        // fountain.
        const bool loss = type == MathType::Sub;
        sparks.count = 24;
        sparks.colour = loss ? palette::hazard : palette::gold;
        sparks.colourOther = loss ? palette::enemyRedDark : palette::allyBlue;
        sparks.size = loss ? 0.5f : 0.45f;
        sparks.speed = loss ? 7 : 11;
        sparks.lifetime = loss ? 0.8f : 0.9f;
        sparks.gravity = loss ? 3 : 1.2f;
        addBurst(fx, sparks);
        std::string shown = label;
        // The parser takes both spellings of the times sign; the label is brought to one, so "X2"
        // is recorded as "x2".
        if (!shown.empty() && shown[0] == 'X') shown[0] = 'x';
        seen(g, "gate", shown);
        gates[i] = &gate;
    }
    // Linked after the loop because each gate needs the other to exist. The pointers are never
    // null here, since both passes of the loop have set theirs.
    gates[0]->otherGate = Handle<GateItem>(gates[1]);
    gates[1]->otherGate = Handle<GateItem>(gates[0]);
}

void buildSpawner(GameObject& at, const Item& item, Built&) {
    GameObject& s = child(at, "AllySpawner", Vec3(0));
    auto& spawner = s.addComponent<AllySpawner>();
    spawner.aiCharacters = {kMeleeRunner, kRangedRunner};
    std::string kind = item.text("unit", "melee");
    // The unit is one of melee, ranged and random, with melee when it is left out. "random" sets
    // isRandom and leaves isMelee true as well, as just "ranged" clears that flag.
    spawner.isRandom = kind == "random";
    spawner.isMelee = kind != "ranged";
    GameObject& marker = placeMesh(s, "Marker", unitCylinder(), {0, 0.03f, 0}, {}, {1.6f, 0.05f, 1.6f},
                                   palette::withAlpha(palette::allyBlue, 0.45f));
    (void)marker;
    seen(s, "spawner");
}

void buildEnemy(GameObject& at, const Item& item, Built&) {
    // Turned by 180 degrees, so that the enemy faces back along the road towards the oncoming
    // crowd.
    GameObject& s = child(at, "EnemySpawner", Vec3(0), {0, 180, 0});
    auto& spawner = s.addComponent<EnemySpawner>();
    spawner.enemyOnRoads = {kZombie, kCreeper};
    // The number follows the order of enemyOnRoads in the line above: 0 zombie, 1 creeper.
    // Reordering that list calls for the same change here. The kind "enemy" also gets 0 but sets
    // isRandom.
    spawner.enemyID = item.kind == "creeper" ? 1 : 0;
    spawner.isRandom = item.kind == "enemy";
    GameObject& marker = child(s, "Sphere", Vec3(0));
    spawner.Sphere = Handle<GameObject>(&marker);
}

void buildKey(GameObject& at, const Item&, Built&) {
    GameObject& k = child(at, "ItemGift", {0, 1.2f, 0});
    // Made once, shared by the key of every level.
    static const SharedMesh key = [] {
        MeshData m;
        mesh::append(m, mesh::cylinder(0.45f, 0.45f, 0.16f, 10, palette::gold),
                     mesh::transform({0, 0.5f, 0}, {90, 0, 0}));
        mesh::append(m, mesh::box({0.16f, 1.1f, 0.16f}, palette::gold), mesh::transform({0, -0.25f, 0}));
        mesh::append(m, mesh::box({0.4f, 0.14f, 0.16f}, palette::gold), mesh::transform({0.2f, -0.6f, 0}));
        return share(std::move(m));
    }();
    GameObject& model = placeMesh(k, "Key", key, Vec3(0));
    // A full turn ends at the orientation it starts from, so the mode has to allow angles beyond
    // the shortest way. Linear easing keeps the spin even where one loop joins the next. Just the
    // model turns; the collider sits on its parent and stays still.
    tweens::localRotate(model.transform(), {0, 360, 0}, 2, RotateMode::Beyond360)
        .setEase(Ease::Linear)
        .setLoops(-1);
    auto& box = k.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize({1.6f, 2.5f, 1.6f});
    k.addComponent<ItemGift>();
    seen(k, "key");
}

void buildJump(GameObject& at, const Item&, Built&) {
    GameObject& j = child(at, "JumpPad", Vec3(0));
    // Made once, shared by every jump pad.
    static const SharedMesh pad = [] {
        MeshData m;
        mesh::append(m, mesh::box({2 * kRoadHalfWidth - 1, 0.3f, 2.5f}, palette::hex(0x36C2FF)),
                     mesh::transform({0, 0.15f, 0}));
        // Five arrow heads, at x = -5, -2.5, 0, 2.5 and 5, are merged into the pad's mesh, so a
        // pad stays a single renderer.
        for (float x = -5; x <= 5; x += 2.5f)
            mesh::append(m, mesh::cylinder(0.5f, 0, 0.6f, 3, palette::textWhite),
                         mesh::transform({x, 0.35f, 0}, {90, 0, 0}, {1, 1, 0.3f}));
        return share(std::move(m));
    }();
    placeMesh(j, "Pad", pad, Vec3(0));
    auto& box = j.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize({2 * kRoadHalfWidth, 1, 2});
    j.addComponent<JumperTrigger>();
    seen(j, "trigger");
}

// A raised lane: a ramp up, the lane 20.5 units above the road, and the end ramp down.
void buildLane(GameObject& at, const Item& item, Built&) {
    float length = item.num("length", 30);
    GameObject& lane = child(at, "Lane", Vec3(0));
    Colour stone = palette::hex(0xB8A58C);
    // A deck on pillars, so that the road beyond shows beneath it, reached by a ramp.
    GameObject& deck = child(lane, "Deck", Vec3(0));
    placeMesh(deck, "Slab", unitBox(), {0, kLaneHeight - 0.8f, length / 2}, {},
              {2 * kRoadHalfWidth + 0.6f, 1, length}, stone);
    // Pairs of pillars stand 12 apart from z = 4; a lane of 30 has them at 4, 16 and 28. They are
    // 19.3 high and so end just inside the slab, whose underside is at 19.2.
    for (float z = 4; z < length; z += 12)
        for (float side : {-1.0f, 1.0f})
            placeMesh(deck, "Pillar", unitBox(), {side * (kRoadHalfWidth - 0.5f), kLaneHeight / 2 - 0.6f, z},
                      {}, {1, kLaneHeight - 1.2f, 1}, stone);
    // The crowd leaps up from a launch pad at the deck's foot.
    placeMesh(deck, "Lip", stripedBox({2 * kRoadHalfWidth + 0.6f, 0.6f, 0.6f}),
              {0, kLaneHeight - 0.3f, 0.3f});
    placeMesh(lane, "Top", unitBox(), {0, kLaneHeight - 0.15f, length / 2}, {},
              {2 * kRoadHalfWidth + 0.6f, 0.3f, length}, palette::road);
    GameObject& up = child(lane, "RampUp", {0, 0.5f, -1});
    auto& upBox = up.addComponent<BoxCollider>();
    upBox.setTrigger(true);
    upBox.setSize({2 * kRoadHalfWidth, 1, 1.5f});
    up.addComponent<TriggerSideOn>();
    placeMesh(up, "Arrow", unitBox(), {0, 0, 0}, {}, {2 * kRoadHalfWidth - 1, 0.2f, 1.5f},
              palette::hex(0x36C2FF));
    seen(up, "trigger");
    GameObject& down = child(lane, "RampDown", {0, kLaneHeight + 0.5f, length});
    auto& downBox = down.addComponent<BoxCollider>();
    downBox.setTrigger(true);
    downBox.setSize({2 * kRoadHalfWidth, 1.5f, 1.5f});
    auto& end = down.addComponent<TriggerSideOn>();
    end.isEndJump = true;
    // The marker at the foot of the lane goes once the crowd is down again.
    end.ObjSideOn = Handle<GameObject>(&up.transform().find("Arrow")->gameObject());
}

// Serves both "gap" and "bridge": the hole, its death zone and the landing point below are common,
// and a bridge adds two planks and a button. The hole is 6 long in both cases; its width defaults
// to the full road for a bridge and to 6 for a plain gap.
void buildGap(GameObject& at, const Item& item, Built&) {
    bool bridge = item.kind == "bridge";
    float length = 6;
    float width = item.num("width", bridge ? 2 * kRoadHalfWidth : 6);
    GameObject& gap = child(at, "Gap", Vec3(0));
    placeMesh(gap, "Hole", unitBox(), {0, 0.03f, length / 2}, {}, {width, 0.06f, length},
              palette::hex(0x10131C));
    GameObject& landing = child(gap, "PosEnd", {0, -12, length / 2});
    GameObject& zone = child(gap, "DeathZone", {0, 0.5f, length / 2});
    auto& box = zone.addComponent<BoxCollider>();
    box.setTrigger(true);
    // The zone is smaller than the hole, by 0.3 at each side and 0.5 at each end, so that brushing
    // the rim is not yet a fall. A gap 6 wide kills over 5.4 by 5.
    box.setSize({width - 0.6f, 1, length - 1});
    zone.addComponent<TriggerDeath>().PosEnd = Handle<GameObject>(&landing);
    seen(zone, "hazard");
    if (!bridge) return;
    GameObject& b = child(gap, "Bridge", Vec3(0));
    GameObject& h1 = child(b, "Bridge1", {0, 0.1f, 0});
    placeMesh(h1, "Plank", unitBox(), {0, 0, length / 4}, {}, {2 * kRoadHalfWidth - 1, 0.25f, length / 2},
              palette::wood);
    // The halves hang from pivots at opposite ends of the hole: one plank covers z from 0 to 3,
    // the other from 6 back to 3, and they meet in the middle. Turning a pivot swings its plank
    // about the rim, which works because the planks are offset children.
    GameObject& h2 = child(b, "Bridge2", {0, 0.1f, length});
    placeMesh(h2, "Plank", unitBox(), {0, 0, -length / 4}, {}, {2 * kRoadHalfWidth - 1, 0.25f, length / 2},
              palette::wood);
    // The runner finds the bridge on the volume it touches: the button's.
    GameObject& button = child(b, "ButtonHolder", {0, 0, -7});
    GameObject& knob = placeMesh(button, "Button", unitCylinder(), {0, 0, 0}, {}, {2.4f, 0.5f, 2.4f});
    auto& press = button.addComponent<BoxCollider>();
    press.setTrigger(true);
    press.setSize({2 * kRoadHalfWidth, 1.5f, 2});
    auto& tb = button.addComponent<TriggerBridge>();
    tb.Bridge1 = Handle<GameObject>(&h1);
    tb.Bridge2 = Handle<GameObject>(&h2);
    tb.BntUpBridge = Handle<GameObject>(&knob);
    // The bridge's trigger gets the death zone as well, so the zone has to be made before this
    // point.
    tb.TriggerDeath = Handle<GameObject>(&zone);
    seen(button, "trigger");
}

void buildEdge(GameObject& at, const Item& item, Built&) {
    float length = item.num("length", 10);
    // The sign of x picks the side, with 0 counted as right, but buildItems has already moved `at`
    // by x too. An x of -0.1 chooses the left edge while shifting the strip by hardly anything.
    float side = item.x >= 0 ? 1.0f : -1.0f;
    GameObject& edge = child(at, "EdgeZone", {side * (kRoadHalfWidth - 0.8f), 0.5f, length / 2});
    auto& box = edge.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize({1.6f, 1, length});
    GameObject& landing = child(at, "PosEnd", {side * (kRoadHalfWidth + 6), -10, length / 2});
    edge.addComponent<TriggerEdge>().PosEnd = Handle<GameObject>(&landing);
    placeMesh(at, "Crumble", unitBox(), {side * (kRoadHalfWidth - 0.8f), 0.03f, length / 2}, {},
              {1.6f, 0.06f, length}, palette::hex(0x4A3A2C));
    seen(edge, "hazard");
}

// A button on the road that fires the traps of the items named in "traps".
void buildButton(GameObject& at, const Item& item, Built& built) {
    GameObject& b = child(at, "TrapButton", Vec3(0));
    placeMesh(b, "Base", unitCylinder(), {0, 0.05f, 0}, {}, {3, 0.1f, 3}, palette::metalDark);
    placeMesh(b, "Cap", unitCylinder(), {0, 0.2f, 0}, {}, {2.2f, 0.3f, 2.2f}, trapColours::ready);
    auto& box = b.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize({3, 1.2f, 3});
    auto& button = b.addComponent<TriggerButton>();
    button.usingScript = true;
    if (const Json::List* traps = item.p["traps"].asList())
        for (const Json& t : *traps)
            if (t.isLong() && t.asLong() >= 0 && t.asLong() < int64_t(built.traps.size()))
                button.trapElements.push_back(built.traps[size_t(t.asLong())]);
    seen(b, "trigger");
}

// ---- hazards ----
template <class T>
T& hazard(GameObject& o) {
    seen(o, "hazard");
    return o.addComponent<T>();
}

// Drawn box and lethal box share one size and both are raised by half the height, so the wall
// stands on the road instead of sinking halfway in.
void wall(GameObject& o, Vec3 size) {
    placeMesh(o, "Wall", stripedBox(size), {0, size.y / 2, 0});
    deadly(o, size, {0, size.y / 2, 0});
}

// The keys are the kind names used in the track tables, and parseItems accepts a kind as soon as
// it is listed here. A new hazard that registers itself in built.traps must also go into isTrap,
// and new members belong in itemMembers, or their kinds are not checked.
std::map<std::string, Builder>& hazardBuilders() {
    static std::map<std::string, Builder> b = {
        {"Obs_Moving",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "Mover", Vec3(0));
             wall(o, {it.num("width", 3.5f), 2.2f, 0.8f});
             auto& m = hazard<Obs_Moving>(o);
             m.offset = it.num("offset", 6);
             m.duration = it.num("duration", 1.6f);
             m.delay = it.num("delay", 0.2f);
             m.isRight = it.flag("isRight", true);
         }},
        {"Obs_Pendulum",
         [](GameObject& at, const Item& it, Built&) {
             placeMesh(at, "Frame", unitBox(), {0, 9, 0}, {}, {2 * kRoadHalfWidth + 2, 0.5f, 0.5f},
                       palette::metalDark);
             GameObject& pivot = child(at, "Pivot", {0, 9, 0});
             placeMesh(pivot, "Rod", unitBox(), {0, -3.5f, 0}, {}, {0.2f, 7, 0.2f}, palette::metal);
             // The ball hangs 7.6 below a pivot at 9, so its centre passes 1.4 above the road at
             // the lowest point, exactly the radius of its deadly sphere.
             GameObject& ball = placeMesh(pivot, "Ball", spikeBall(1.1f), {0, -7.6f, 0});
             deadlySphere(ball, 1.4f);
             auto& p = hazard<Obs_Pendulum>(pivot);
             // One table member gives both limits: an angle of 60 swings between -60 and 60.
             p.leftAngleLimit = -it.num("angle", 60);
             p.rightAngleLimit = it.num("angle", 60);
             p.speed = it.num("speed", 1.4f);
             p.isRight = it.flag("isRight", true);
         }},
        {"Obs_Rolling",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "Spinner", Vec3(0));
             placeMesh(o, "Hub", unitCylinder(), {0, 0.6f, 0}, {}, {1.2f, 1.2f, 1.2f}, palette::hazard);
             GameObject& bar =
                 placeMesh(o, "Bar", stripedBox({it.num("length", 12), 0.6f, 0.6f}), {0, 0.8f, 0});
             deadly(bar, {it.num("length", 12), 0.6f, 0.6f});
             auto& r = hazard<Obs_Rolling>(o);
             r.speed = it.num("speed", 9);
             r.direction = int32_t(it.num("direction", 1));
         }},
        {"Obs_Cannon",
         [](GameObject& at, const Item& it, Built&) {
             float side = it.x >= 0 ? 1.0f : -1.0f;
             // Placed by the road side, its back towards the road: the ball leaves by -forward.
             GameObject& o = child(at, "Cannon", {side * 2.5f, 0, 0}, {0, side * 90, 0});
             placeMesh(o, "Barrel", unitCylinder(), {0, 1, 0.6f}, {90, 0, 0}, {1.3f, 2, 1.3f},
                       palette::metalDark);
             placeMesh(o, "Wheel", unitCylinder(), {0.75f, 0.6f, 0.8f}, {0, 0, 90}, {1.2f, 0.2f, 1.2f},
                       palette::wood);
             placeMesh(o, "Wheel", unitCylinder(), {-0.75f, 0.6f, 0.8f}, {0, 0, 90}, {1.2f, 0.2f, 1.2f},
                       palette::wood);
             // The instantiated ball is used without a check, so "Hazards/CannonBall" must be
             // registered, as registerTrackPieces does, before a track with a cannon is built. It
             // starts on the -z side, towards the road.
             GameObject& ball = *Engine::current().instantiate("Hazards/CannonBall", &o);
             ball.transform().setLocalPosition({0, 1, -0.6f});
             auto& c = hazard<Obs_Cannon>(o);
             c.bulletRef = Handle<GameObject>(&ball);
             c.bulletTemplate = "Hazards/CannonBall";
             // Values the parser lets through can still lie just above 0.1; a repeatTime of 0.12,
             // for example, becomes 0.15.
             c.repeatTime = std::max(kMinRepeatTime + 0.05f, it.num("repeatTime", 1.6f));
             c.speedBullet = it.num("speed", 14);
         }},
        {"Obstacle1_MovingLongBox",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "LongBox", Vec3(0));
             wall(o, {it.num("width", 6), 1.6f, 1.2f});
             auto& m = hazard<Obstacle1_MovingLongBox>(o);
             m.movingTime = it.num("time", 1.4f);
         }},
        {"Obstacle1_MovingPanel",
         [](GameObject& at, const Item& it, Built&) {
             bool horizontal = it.flag("horizontal", true);
             // The start position depends on the direction: a horizontal panel begins 6 units to
             // the left and is 4 wide, a vertical one hangs 10 units up and spans the road.
             GameObject& o = child(at, "Panel", {horizontal ? -6.0f : 0.0f, horizontal ? 0.0f : 10.0f, 0});
             wall(o, {horizontal ? 4.0f : 2 * kRoadHalfWidth, 2.5f, 0.6f});
             auto& m = hazard<Obstacle1_MovingPanel>(o);
             m.horizontalMove = horizontal;
             m.movingFromLeft = true;
             m.verticalMovingTime = it.num("time", 1.2f);
         }},
        {"Obstacle2_MobileSphere",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "Bouncer", {0, 1.3f, 0});
             placeMesh(o, "Ball", unitSphere(), Vec3(0), {}, Vec3(2.6f), palette::hazard);
             deadlySphere(o, 1.3f);
             hazard<Obstacle2_MobileSphere>(o);
         }},
        {"Obstacle3_ImmobileSphere",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "Pulse", {0, 1.2f, 0});
             placeMesh(o, "Ball", spikeBall(1), Vec3(0));
             deadlySphere(o, 1.2f);
             hazard<Obstacle3_ImmobileSphere>(o);
         }},
        {"Obstacle4_Springs_Bounce",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "Spring", Vec3(0));
             wall(o, {3, 1.5f, 1.5f});
             hazard<Obstacle4_Springs_Bounce>(o);
         }},
        {"Obstacle5_Saw_Horizontal_Movement",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "Saw", {0, 1.2f, 0});
             placeMesh(o, "Blade", sawMesh(1.4f), Vec3(0), {0, 90, 0});
             deadly(o, {0.4f, 2.8f, 2.8f});
             auto& s = hazard<Obstacle5_Saw_Horizontal_Movement>(o);
             s.movementRange = it.num("range", 9);
             // Here an x of 0 counts as left, unlike the side tests of the cannon, hammer and
             // turret, where 0 counts as right.
             s.moveFromLeft = it.x <= 0;
         }},
        {"Obstacle5_Saw_ManualTrigger",
         [](GameObject& at, const Item&, Built& built) {
             GameObject& o = child(at, "SawTrap", {5.5f, -1.2f, 0});
             placeMesh(o, "Blade", sawMesh(1.4f), Vec3(0), {0, 90, 0});
             deadly(o, {0.4f, 2.8f, 2.8f});
             // Registering the component gives this saw its trap number, so the position of this
             // push among the track's traps is what buttons refer to.
             built.traps.emplace_back(&hazard<Obstacle5_Saw_ManualTrigger>(o));
         }},
        {"Obstacle5_Saw_GoAround",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "SawStill", {0, 1.2f, 0});
             placeMesh(o, "Blade", sawMesh(1.2f), Vec3(0), {0, 90, 0});
             deadly(o, {0.4f, 2.4f, 2.4f});
             hazard<Obstacle5_Saw_GoAround>(o);
         }},
        {"Obstacle8_SlamHammer",
         [](GameObject& at, const Item& it, Built&) {
             float side = it.x >= 0 ? 1.0f : -1.0f;
             // The hammer is modelled for the right side, with its handle reaching along local -x.
             // On the left the whole object is turned by 180 degrees, which makes the same parts
             // reach over the road from there.
             GameObject& o = child(at, "Hammer", {side * (kRoadHalfWidth + 1), 6.5f, 0},
                                   {0, side > 0 ? 0.0f : 180.0f, 0});
             placeMesh(o, "Handle", unitBox(), {-3.5f, 0, 0}, {}, {7, 0.4f, 0.4f}, palette::wood);
             GameObject& head = placeMesh(o, "Head", stripedBox({2.2f, 2.2f, 2.2f}), {-7, 0, 0});
             deadly(head, {2.2f, 2.2f, 2.2f});
             hazard<Obstacle8_SlamHammer>(o);
         }},
        {"Obstacle9_Axe",
         [](GameObject& at, const Item&, Built&) {
             placeMesh(at, "Frame", unitBox(), {0, 9, 0}, {}, {2 * kRoadHalfWidth + 2, 0.5f, 0.5f},
                       palette::metalDark);
             GameObject& pivot = child(at, "Axe", {0, 9, 0});
             placeMesh(pivot, "Shaft", unitBox(), {0, -3.5f, 0}, {}, {0.25f, 7, 0.25f}, palette::wood);
             GameObject& blade =
                 placeMesh(pivot, "Blade", unitBox(), {0, -7.2f, 0}, {}, {2.4f, 1.4f, 0.2f}, palette::metal);
             deadly(blade, {2.4f, 1.4f, 0.6f});
             hazard<Obstacle9_Axe>(pivot);
         }},
        {"Obstacle11_SpikeWall_Stab",
         [](GameObject& at, const Item& it, Built&) {
             bool left = it.x < 0;
             float side = left ? -1.0f : 1.0f;
             // Turned so that local +z points from the edge to the middle of the road. The row of
             // spikes is tipped by 90 degrees about x, so its points face along that direction.
             GameObject& o = child(at, "SpikeWall", {side * (kRoadHalfWidth - 0.5f), 0, 0},
                                   {0, left ? 90.0f : -90.0f, 0});
             placeMesh(o, "Plate", unitBox(), {0, 1.2f, 0}, {}, {4, 2.4f, 0.4f}, palette::metalDark);
             GameObject& spikes = placeMesh(o, "Spikes", spikeRow(3.6f), {0, 1.2f, 0.4f}, {90, 0, 0});
             deadly(spikes, {3.6f, 1.2f, 1.2f});
             auto& s = hazard<Obstacle11_SpikeWall_Stab>(o);
             // Its local x runs across the road's width from its side.
             s.leftSide = left;
             s.movementRange = it.num("range", 2.7f);
         }},
        {"Obstacle12_StabbingSpikes_Stab",
         [](GameObject& at, const Item& it, Built& built) {
             // The row is about 1 unit high and starts 1.6 below the surface, so it is out of
             // sight until it stabs.
             GameObject& o = child(at, "Spikes", {0, -1.6f, 0});
             placeMesh(o, "Row", spikeRow(it.num("width", 6)), Vec3(0));
             deadly(o, {it.num("width", 6), 1.2f, 1.2f}, {0, 0.6f, 0});
             auto& s = hazard<Obstacle12_StabbingSpikes_Stab>(o);
             s.stabbing = it.flag("stabbing", true);
             // The row is registered whatever `stabbing` says, so it takes a trap number even when
             // no button names it. Leaving it out in one case would shift the numbers of later
             // traps.
             built.traps.emplace_back(&s);
         }},
        {"Obstacle13_SpikePit",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "SpikePit", {3.5f, 0, 0});
             placeMesh(o, "Row", spikeRow(5), Vec3(0));
             deadly(o, {5, 1.2f, 1.2f}, {0, 0.6f, 0});
             hazard<Obstacle13_SpikePit>(o).movingTime = it.num("time", 1.3f);
         }},
        {"Obstacle15_SpikeBarrier_Open",
         [](GameObject& at, const Item&, Built& built) {
             // Hinged at the left edge. The arm hangs along local -y, and the turn of 90 degrees
             // about z lays it across the road, pointing right.
             GameObject& o = child(at, "Barrier", {-kRoadHalfWidth + 0.5f, 1, 0}, {0, 0, 90});
             GameObject& arm = placeMesh(o, "Arm", stripedBox({0.6f, 13, 0.6f}), {0, -6.5f, 0}, {0, 0, 0});
             (void)arm;
             deadly(o, {0.8f, 13, 0.8f}, {0, -6.5f, 0});
             built.traps.emplace_back(&hazard<Obstacle15_SpikeBarrier_Open>(o));
         }},
        {"Obstacle15_SpikeBarrier_Spin",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "SpinBarrier", {0, 1, 0});
             placeMesh(o, "Arm", stripedBox({12, 0.6f, 0.6f}), Vec3(0));
             deadly(o, {12, 0.8f, 0.8f});
             hazard<Obstacle15_SpikeBarrier_Spin>(o);
         }},
        {"Obstacle16_RollingSpikeCylinder_Movement",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "Roller", {0, 1, 0});
             // It rolls over part of the road's width, leaving a way past.
             float width = it.num("width", 7);
             placeMesh(o, "Drum", unitCylinder(), Vec3(0), {0, 0, 90}, {1.8f, width, 1.8f},
                       palette::metalDark);
             // Spike balls sit every 2.5 units, starting 1 in from the left end of the drum: a
             // width of 7 gives three, at -2.5, 0 and 2.5.
             for (float x = -width / 2 + 1; x <= width / 2 - 1; x += 2.5f)
                 placeMesh(o, "Spike", spikeBall(0.5f), {x, 0, 0});
             deadly(o, {width, 1.8f, 1.8f});
             auto& r = hazard<Obstacle16_RollingSpikeCylinder_Movement>(o);
             r.zRange = it.num("range", 6);
             r.yRange = 0.5f;
         }},
        {"Obstacle19_DualRotatingPendulums",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "DualPendulum", Vec3(0));
             placeMesh(o, "Frame", unitBox(), {0, 9, 0}, {}, {2 * kRoadHalfWidth + 2, 0.5f, 0.5f},
                       palette::metalDark);
             GameObject* parts[2];
             for (int i = 0; i < 2; ++i) {
                 GameObject& pivot = child(o, i ? "Part2" : "Part1", {i ? 3.5f : -3.5f, 9, 0});
                 placeMesh(pivot, "Rod", unitBox(), {0, -3.5f, 0}, {}, {0.2f, 7, 0.2f}, palette::metal);
                 GameObject& ball = placeMesh(pivot, "Ball", spikeBall(0.9f), {0, -7.5f, 0});
                 deadlySphere(ball, 1.1f);
                 parts[i] = &pivot;
             }
             // Both pivots are handed over as separate handles, left part first. The behaviour
             // sits on the parent, while the lethal spheres sit on the balls under each pivot.
             auto& d = hazard<Obstacle19_DualRotatingPendulums>(o);
             d.rotatingPart1 = Handle<GameObject>(parts[0]);
             d.rotatingPart2 = Handle<GameObject>(parts[1]);
         }},
        {"Obstacle22",
         [](GameObject& at, const Item&, Built& built) {
             GameObject& o = child(at, "Crusher", {0, 8, 0});
             GameObject& slab = placeMesh(o, "Slab", stripedBox({10, 1.5f, 3}), Vec3(0));
             deadly(slab, {10, 1.5f, 3});
             auto& anim = o.addComponent<AnimatorHandle>();
             Handle<GameObject> h(&o);
             // Any state change drops the slab, whatever the state's name. The callback holds a
             // handle and tests it, since the object may be gone by the time a state arrives. The
             // target height of 0.75 is half the slab's thickness, so it comes to rest on the
             // road.
             anim.onState = [h](const std::string&) {
                 if (h) tweens::localMoveY(h->transform(), 0.75f, 0.5f).setEase(Ease::InCubic);
             };
             auto& t = hazard<Obstacle22>(o);
             t.anim = Handle<AnimatorHandle>(&anim);
             built.traps.emplace_back(&t);
         }},
        {"Obstacle31_BearTrap",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "BearTrap", Vec3(0));
             placeMesh(o, "Ring", unitCylinder(), {0, 0.1f, 0}, {}, {2.6f, 0.2f, 2.6f}, palette::metalDark);
             GameObject& jaws = placeMesh(o, "Jaws", spikeRow(2.4f), {0, 0.2f, 0});
             auto& anim = o.addComponent<AnimatorHandle>();
             Handle<GameObject> h(&jaws);
             anim.onState = [h](const std::string&) {
                 if (h) tweens::scale(h->transform(), Vec3(1, 1.6f, 0.2f), 0.15f);
             };
             auto& box = o.addComponent<BoxCollider>();
             box.setTrigger(true);
             box.setSize({2.4f, 1, 2.4f});
             o.addComponent<ObstacleCollider>();
             hazard<Obstacle31_BearTrap>(o);
         }},
        {"Obstacle_Boxing",
         [](GameObject& at, const Item& it, Built& built) {
             float side = it.x >= 0 ? 1.0f : -1.0f;
             GameObject& o = child(at, "Boxing", {side * (kRoadHalfWidth + 0.5f), 1.2f, 0});
             GameObject& glove =
                 placeMesh(o, "Glove", unitSphere(), {0, 0, 0}, {}, Vec3(1.8f), palette::hazard);
             deadlySphere(glove, 0.9f);
             auto& anim = o.addComponent<AnimatorHandle>();
             Handle<GameObject> g(&glove);
             anim.onState = [g, side](const std::string&) {
                 // The glove starts beside the road and moves 9 units in the direction opposite to
                 // its side, so the same line serves both edges. OutBack lets it shoot slightly
                 // past the end before settling.
                 if (g) tweens::localMoveX(g->transform(), -side * 9, 0.25f).setEase(Ease::OutBack);
             };
             o.addComponent<Obstacle30_BoxingStuff>();
             built.traps.emplace_back(&hazard<Obstacle_Boxing>(o));
         }},
        {"Obstacle_XMovement",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "XMover", Vec3(0));
             wall(o, {3, 2, 2});
             auto& m = hazard<Obstacle_XMovement>(o);
             m.movingRange = it.num("range", 4.5f);
             m.movingTime = it.num("time", 1.3f);
         }},
        {"Obstacle_SelfSpinner",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "SelfSpinner", {0, 1, 0});
             placeMesh(o, "Blade", stripedBox({11, 0.5f, 0.5f}), Vec3(0));
             placeMesh(o, "Blade", stripedBox({0.5f, 0.5f, 11}), Vec3(0));
             deadly(o, {11, 0.7f, 0.7f});
             auto& s = hazard<Obstacle_SelfSpinner>(o);
             s.timePerRound = it.num("time", 3);
             s.clockwise = it.flag("clockwise", true);
         }},
        {"Obstacle_RollingBall",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "RollingBall", Vec3(0));
             auto& zone = o.addComponent<BoxCollider>();
             zone.setTrigger(true);
             zone.setSize({2 * kRoadHalfWidth, 2, 2});
             zone.setCenter({0, 1, -4});
             // The ball waits off the left edge 12 units ahead, while the zone that sets things
             // going lies 4 units before the item.
             GameObject& ball = placeMesh(o, "Ball", spikeBall(1.5f), {-kRoadHalfWidth - 4, 1.6f, 12});
             deadlySphere(ball, 1.7f);
             auto& r = hazard<Obstacle_RollingBall>(o);
             r.theBall = Handle<GameObject>(&ball);
             r.duration = 1.2f;
             GameObject& p0 = child(o, "P0", {-kRoadHalfWidth, 1.6f, 10});
             GameObject& p1 = child(o, "P1", {0, 1.6f, 4});
             GameObject& p2 = child(o, "P2", {kRoadHalfWidth + 6, 1.6f, -4});
             // The order of the points is the ball's path: in from the left at z = 10, over the
             // middle at 4 and out past the right edge at -4, so it crosses while coming towards
             // the crowd.
             r.tranPaths = {Handle<GameObject>(&p0), Handle<GameObject>(&p1), Handle<GameObject>(&p2)};
             r.pathType = 1;
         }},
        {"Obs_Anim",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "Flap", Vec3(0));
             GameObject& flap = placeMesh(o, "Door", stripedBox({6, 0.3f, 3}), {0, 0.15f, 0});
             auto& anim = o.addComponent<AnimatorHandle>();
             Handle<GameObject> h(&flap);
             anim.onState = [h](const std::string&) {
                 if (h) tweens::localRotate(h->transform(), {0, 0, 80}, 0.3f);
             };
             // This zone covers the flap's area and is a plain trigger: no ObstacleCollider is
             // added here, unlike in the builders that call deadly().
             auto& zone = o.addComponent<BoxCollider>();
             zone.setTrigger(true);
             zone.setSize({6, 1, 3});
             auto& a = hazard<Obs_Anim>(o);
             a.anim = Handle<AnimatorHandle>(&anim);
             a.name = "Flap";
         }},
        {"MachineGunObstacle",
         [](GameObject& at, const Item& it, Built&) {
             float side = it.x >= 0 ? 1.0f : -1.0f;
             GameObject& o = child(at, "Turret", {side * (kRoadHalfWidth + 2), 0, 0});
             placeMesh(o, "Base", unitCylinder(), {0, 0.6f, 0}, {}, {1.6f, 1.2f, 1.6f}, palette::metalDark);
             placeMesh(o, "Gun", unitBox(), {-side * 0.8f, 1.5f, 0}, {}, {1.8f, 0.35f, 0.35f},
                       palette::metal);
             auto& zone = o.addComponent<SphereCollider>();
             zone.setTrigger(true);
             zone.setRadius(6);
             hazard<MachineGunObstacle>(o);
         }},
        {"TrapTNT",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "TNT", Vec3(0));
             GameObject& button = placeMesh(o, "Button", unitCylinder(), {0, 0.15f, -6}, {}, {3, 0.3f, 3});
             auto& zone = o.addComponent<BoxCollider>();
             zone.setTrigger(true);
             zone.setSize({2 * kRoadHalfWidth, 1.5f, 2.5f});
             zone.setCenter({0, 0.5f, -6});
             auto& tnt = hazard<TrapTNT>(o);
             tnt.BntUpBridge = Handle<GameObject>(&button);
             // A new material for each TNT item, shared by its two barrels: a change to it shows
             // on both of them but not on the barrels of another item.
             tnt.matTNT = Material::create({1, 1, 1, 1}, "TNT");
             for (float x : {-3.0f, 3.0f}) {
                 GameObject& barrel = child(o, "Barrel", {x, 0.5f, 0});
                 auto& r = barrel.addComponent<MeshRenderer>();
                 r.mesh = unitCylinder();
                 r.tint = palette::hazard;
                 r.sharedMaterial = tnt.matTNT;
                 barrel.transform().setLocalScale({2.2f, 2.6f, 2.2f});
                 deadly(barrel, {1.4f, 1, 1.4f});
                 // Collider and explosion are added in the same pass of the loop, so the same
                 // index in `colliderAttack` and `fx` means the same barrel.
                 tnt.colliderAttack.emplace_back(barrel.getComponent<Collider>());
                 GameObject& fx = *Engine::current().instantiate("FX/Explosion", &o);
                 fx.transform().setLocalPosition({x, 1, 0});
                 tnt.fx.emplace_back(fx.getComponent<ParticleSystem>());
             }
         }},
    };
    return b;
}

// Kinds that are not plain hazards. buildItems looks here first, so a name entered in both maps
// would be built from this one and would not get a CameraFade. Some names share a builder, which
// then tells them apart by item.kind.
std::map<std::string, Builder>& itemBuilders() {
    static std::map<std::string, Builder> b = {
        {"gates", buildGates},
        {"spawner", buildSpawner},
        {"zombie", buildEnemy},
        {"creeper", buildEnemy},
        {"enemy", buildEnemy},
        {"key", buildKey},
        {"jump", buildJump},
        {"lane", buildLane},
        {"gap", buildGap},
        {"bridge", buildGap},
        {"edge", buildEdge},
        {"button", buildButton},
        {"boost",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "Boost", Vec3(0));
             placeMesh(o, "Arrows", unitBox(), {0, 0.03f, 0}, {}, {4, 0.06f, 3}, palette::hex(0x55E0FF));
             auto& box = o.addComponent<BoxCollider>();
             box.setTrigger(true);
             box.setSize({4, 1, 3});
             o.addComponent<BoostingTrigger>();
         }},
        {"fan",
         [](GameObject& at, const Item& it, Built&) {
             GameObject& o = child(at, "Fan", {it.x >= 0 ? kRoadHalfWidth + 3 : -kRoadHalfWidth - 3, 4, 0});
             // Takes the fan's own x, so mast and blades stay in line on either side. The mast is
             // 4 high, which is where the blades turn.
             placeMesh(at, "Mast", unitBox(), {o.transform().localPosition().x, 2, 0}, {}, {0.3f, 4, 0.3f},
                       palette::roadEdge);
             placeMesh(o, "Blade", unitBox(), Vec3(0), {}, {4, 0.15f, 0.5f}, palette::roadEdge);
             placeMesh(o, "Blade", unitBox(), Vec3(0), {}, {0.5f, 0.15f, 4}, palette::roadEdge);
             o.addComponent<FanRotate>();
         }},
        {"fragile",
         [](GameObject& at, const Item&, Built&) {
             GameObject& o = child(at, "Crate", {0, 0.6f, 0});
             placeMesh(o, "Box", unitBox(), Vec3(0), {}, Vec3(1.2f), palette::wood);
             auto& box = o.addComponent<BoxCollider>();
             box.setTrigger(true);
             box.setSize(Vec3(1.2f));
             o.addComponent<FragileObstacle>();
             // The crate names itself as the place for the effect, so there is no separate marker
             // to keep in step with it.
             o.addComponent<DestroyableObstacleFxPos>().destructionFxPos.emplace_back(&o);
         }},
    };
    return b;
}

// Must name exactly the kinds whose builders add to built.traps. parseItems counts with it to
// decide which trap numbers a button may use; a kind missing here would make valid numbers fail,
// and one too many would let a number through that no trap has.
bool isTrap(const std::string& kind) {
    return kind == "Obstacle5_Saw_ManualTrigger" || kind == "Obstacle12_StabbingSpikes_Stab" ||
           kind == "Obstacle15_SpikeBarrier_Open" || kind == "Obstacle22" || kind == "Obstacle_Boxing";
}

// Places the track's items along its centre line; buttons last, once every trap they name exists.
void buildItems(GameObject& root, const std::vector<Vec3>& line, const std::vector<Item>& items) {
    Built built;
    // The first pass builds everything except buttons, the second just the buttons. Within a pass
    // the table's order holds, which keeps trap numbers stable.
    for (bool buttons : {false, true})
        for (const Item& item : items) {
            if ((item.kind == "button") != buttons) continue;
            PathPoint p = pointAt(line, item.at, vec3::forward);
            Vec3 right = glm::cross(vec3::up, p.forward);
            GameObject& at = GameObject::create(item.kind, &root);
            // The item's object is moved to its distance and sideways shift, then turned along the
            // road. Builders therefore work in local coordinates, with +z ahead and +x to the
            // right, in a bend as on the straight.
            at.transform().setLocalPosition(p.position + right * item.x);
            at.transform().setLocalRotation(lookRotation(p.forward));
            auto& builders = itemBuilders();
            if (auto it = builders.find(item.kind); it != builders.end()) {
                it->second(at, item, built);
            } else if (auto h = hazardBuilders().find(item.kind); h != hazardBuilders().end()) {
                h->second(at, item, built);
                // Frames, beams and blocks that the running camera passes see through.
                at.addComponent<CameraFade>();
            }
        }
}

// Billboard slots: empty markers beside the straight start of the road, one on each side, a
// third and two thirds along it (before a turn's arc), which the debug hook places boards on.
constexpr float kSlotBeside = kRoadHalfWidth + 5;
void addBillboardSlots(GameObject& root, const std::vector<Vec3>& line) {
    // line[1] ends the straight part. A straight module of 60 has its slots at 20 and 40; with a
    // turn the straight ends at 48, which gives 16 and 32.
    const float straight = line.size() > 1 ? line[1].z : 0;
    child(root, "BillBoardL", {-kSlotBeside, 0, straight / 3});
    child(root, "BillBoardR", {kSlotBeside, 0, straight * 2 / 3});
}

// Builds what a module has even without items. Mesh and spline come from the same points, and the
// spline is linear so that it follows the corners of the mesh instead of rounding them. GetIt
// comes last, when moduleInfo is filled in and road, path and slots are in place.
void buildRoad(GameObject& root, const ModuleInfo& info) {
    std::vector<Vec3> line = centreLine(info.length, info.turnAngle, info.width);
    GameObject& road = GameObject::create("Road", &root);
    road.addComponent<MeshRenderer>().mesh = share(roadMesh(line));
    GameObject& path = GameObject::create("Path", &root);
    path.addComponent<Spline>().setPoints(line, CurveKind::Linear);
    addBillboardSlots(root, line);
    auto& model = root.addComponent<ItemMapModel>();
    model.moduleInfo = info;
    model.GetIt();
}

void buildModule(GameObject& root, const ModuleInfo& info, const std::vector<Item>& items) {
    buildRoad(root, info);
    // Computes the line a second time from the same three values, so the items sit on the very
    // line the road was drawn along. Changing the arguments in one place means changing them in
    // buildRoad as well.
    buildItems(root, centreLine(info.length, info.turnAngle, info.width), items);
}

// ---- ground pieces and the board ----
struct ThemeSet {
    Colour ground;
    SharedMesh props[3];
};

const ThemeSet& themeSet(int t) {
    // Built on first use and shared from then on, so ground pieces do not make new prop meshes.
    // The index must be 0 to 3.
    static const ThemeSet sets[4] = {
        {palette::grass, {share(treeMesh()), share(bushMesh()), share(rockMesh())}},
        {palette::sand, {share(cactusMesh()), share(duneMesh()), share(rockMesh())}},
        {palette::snow,
         {share(snowPineMesh()), share(mesh::icosphere(0.9f, 1, palette::ice)), share(rockMesh())}},
        {palette::nightGround, {share(lampMesh()), share(mushroomMesh()), share(rockMesh())}},
    };
    return sets[t];
}

// A ground piece covers one side of the road, 25 (half) or 50 units long; its theme variants
// are chosen by the ThemeController inside it whenever it is shown.
void buildGroundPiece(GameObject& root, float length, int variety, bool empty) {
    auto& ctrl = root.addComponent<ThemeController>();
    for (int t = 0; t < 4; ++t) {
        const ThemeSet& set = themeSet(t);
        GameObject& v = GameObject::create("Theme", &root);
        // Theme 0 gets no ground of its own here. In the others the box spans x from 8 to 72, one
        // side of the road, and is 0.5 longer than the piece, so neighbouring pieces overlap and
        // show no seam.
        if (t != 0)
            placeMesh(v, "Ground", unitBox(), {40, -0.45f, 0}, {}, {64, 0.8f, length + 0.5f}, set.ground);
        if (!empty) {
            int count = int(length / 6);
            for (int i = 0; i < count; ++i) {
                // Placement is arithmetic on the index and `variety`, not chance, so a piece looks
                // the same each time. The theme plays no part, so the spots stay put when themes
                // change. For a piece of 25 with variety 1 the four kinds are 2, 0, 0, 1.
                int kind = (i * 7 + variety * 3) % 5 < 3 ? 0 : (i + variety) % 2 + 1;
                // Props are 6 apart with a shift of 0 to 2. For length 25 and variety 1 that gives
                // z = -8.5, -3.5, 4.5 and 9.5. For the lengths used here no prop's centre leaves
                // its piece.
                float z = -length / 2 + 3 + float(i) * 6 + float((i * 5 + variety) % 3);
                // Lies between 11 and 29, outside the road and within the ground's span; the scale
                // below ranges from 0.9 to 1.5.
                float x = 11 + float((i * 13 + variety * 7) % 19);
                float s = 0.9f + float((i * 3 + variety) % 4) * 0.2f;
                GameObject& prop = placeMesh(v, "Prop", set.props[kind], {x, 0, z},
                                             {0, float(i * 47 + variety * 20), 0}, Vec3(s));
                addShadow(prop, 1.3f * s);
                prop.addComponent<SceneryProp>();
            }
        }
        ctrl.themes.emplace_back(&v);
    }
}

// Builds the end of a level: theme grounds, the battle board and, in front of it, the finish line
// whose trigger refers back to the controller. The controller is added first because both
// buildBattleBoard and the trigger need it.
void buildBoard(GameObject& root) {
    auto& board = root.addComponent<BattleController>();
    // The ground of themes 1 to 3 under the whole level (theme 0 has the scene's own plane).
    auto& ctrl = root.addComponent<ThemeController>();
    for (int t = 0; t < 4; ++t) {
        GameObject& v = GameObject::create("Ground", &root);
        if (t != 0)
            placeMesh(v, "Plane", unitBox(), {0, -0.6f, -200}, {}, {900, 0.8f, 900}, themeSet(t).ground);
        // Theme 0 adds an empty object, so the position in the list still equals the theme number.
        ctrl.themes.emplace_back(&v);
    }
    buildBattleBoard(root, board);
    GameObject& finish = GameObject::create("BattleTrigger", &root);
    finish.transform().setLocalPosition({0, 1, 3});
    placeMesh(finish, "Line", unitBox(), {0, -0.95f, 0}, {}, {2 * kRoadHalfWidth, 0.08f, 1.2f},
              palette::roadMarking);
    auto& box = finish.addComponent<BoxCollider>();
    box.setTrigger(true);
    // Two units wider than the road and 3 high, so that runners at the very edge pass through it
    // too. It sits 3 units along the board's own z axis.
    box.setSize({2 * kRoadHalfWidth + 2, 3, 1.5f});
    finish.addComponent<BattleTrigger>().battleController = Handle<BattleController>(&board);
    seen(finish, "finish");
}

// The kinds of the members that items carry beyond "kind", "at" and "x" (Double for any
// number); each item's builder reads those of its own.
const std::map<std::string, Json::Kind>& itemMembers() {
    // parseItems walks this map for each item, whatever its kind. A member whose name is not here
    // goes unreported, and a wrong value in it would quietly turn into the builder's fallback.
    static const std::map<std::string, Json::Kind> members = {
        {"angle", Json::Kind::Double},     {"delay", Json::Kind::Double},
        {"direction", Json::Kind::Double}, {"duration", Json::Kind::Double},
        {"length", Json::Kind::Double},    {"offset", Json::Kind::Double},
        {"range", Json::Kind::Double},     {"repeatTime", Json::Kind::Double},
        {"speed", Json::Kind::Double},     {"time", Json::Kind::Double},
        {"width", Json::Kind::Double},     {"clockwise", Json::Kind::Bool},
        {"horizontal", Json::Kind::Bool},  {"isRight", Json::Kind::Bool},
        {"stabbing", Json::Kind::Bool},    {"left", Json::Kind::Text},
        {"right", Json::Kind::Text},       {"traps", Json::Kind::List},
    };
    return members;
}

void checkGateLabel(const TableReader& item, const char* side) {
    // A missing side is left to parseItems, which reports it for the pair; reporting it here as
    // well would count one mistake twice.
    if (!item.has(side)) return;
    std::string label = item.text(side, "");
    if (!GateItem::parseLabel(label))
        item.fail(fmt::format("the {} label \"{}\" is not +, -, x or X and a whole number from 1 to {}", side,
                              label, GateItem::kMaxAmount));
}

// The items of one track entry; every mistake names the entry and the item.
std::vector<Item> parseItems(const Json::List& list, const std::string& where, TableErrors& errors,
                             std::vector<std::string>& kinds, float length,
                             const std::set<std::string>& callersKinds = {}) {
    std::vector<Item> items;
    // Counted before the main loop, because a button may name a trap that comes later in the list.
    int traps = 0;
    for (const Json& j : list)
        if (isTrap(j["kind"].text())) ++traps;
    for (size_t index = 0; index < list.size(); ++index) {
        // Kinds the caller handles itself are passed over without a check and do not appear in the
        // result. The item numbers in messages still count them, so they match the table.
        if (callersKinds.count(list[index]["kind"].text())) continue;
        TableReader r(list[index], fmt::format("{} item {}", where, index + 1), errors);
        if (!r.isObject()) {
            r.fail("not an object");
            continue;
        }
        Item item;
        item.kind = r.text("kind", "");
        item.at = r.number("at", 0.0f);
        item.x = r.number("x", 0.0f);
        item.p = r.json();
        bool known = itemBuilders().count(item.kind) || hazardBuilders().count(item.kind);
        if (!known) {
            r.fail("unknown item kind \"" + item.kind + "\"");
            continue;
        }
        // Both ends are allowed: on a track of 50 an item may stand at 0 and at 50. With an
        // infinite length, as passed when the track's own length could not be read, just the lower
        // end is tested.
        if (item.at < 0 || item.at > length) {
            r.fail("item \"" + item.kind + "\" lies outside the track");
            continue;
        }
        // The values read here are dropped; the calls are made for the mistakes they record.
        // Members that are absent are fine, since the builders have fallbacks.
        for (const auto& [name, kind] : itemMembers()) {
            if (!r.has(name)) continue;
            if (kind == Json::Kind::Double)
                r.number(name);
            else if (kind == Json::Kind::Bool)
                r.flag(name);
            else if (kind == Json::Kind::Text)
                r.text(name);
            else
                r.list(name);
        }
        if (item.kind == "gates") {
            if (!r.has("left") || !r.has("right")) r.fail("a gate pair needs both \"left\" and \"right\"");
            checkGateLabel(r, "left");
            checkGateLabel(r, "right");
        }
        if (item.kind == "spawner") r.choice("unit", {"melee", "ranged", "random"}, 0);
        if (item.kind == "Obs_Cannon" && r.number("repeatTime", 1.6f) <= kMinRepeatTime)
            r.fail("a cannon's repeatTime must be above 0.1");
        if (item.kind == "button") {
            const Json::List& bound = r.listOr("traps");
            if (bound.empty()) r.fail("a trap button binds no trap");
            for (const Json& t : bound)
                if (!t.isLong() || t.asLong() < 0 || t.asLong() >= traps)
                    r.fail("a trap button names a trap the track does not have");
        }

        kinds.push_back(item.kind);
        // An item with a mistake found after the range test still ends up here, so the list may be
        // used only if no error was added. Both callers compare the error count and empty it
        // otherwise.
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

// Wraps the items so that code elsewhere can keep a read list without knowing Item, which is
// private to this source.
struct TrackItemList {
    std::vector<Item> items;
};

// Gives other code the same road surface as the tracks have. A line with fewer than two points has
// no length and yields an empty mesh.
MeshData roadAlong(const std::vector<Vec3>& line) {
    return roadMesh(line);
}

std::shared_ptr<const TrackItemList> readTrackItems(const Json::List& items, const std::string& where,
                                                    TableErrors& errors, float length,
                                                    const std::set<std::string>& callersKinds) {
    auto list = std::make_shared<TrackItemList>();
    std::vector<std::string> kinds;
    // Remembers how many errors the caller already had, so that those do not empty this list. It
    // is all or nothing: one new mistake clears the items, while the returned pointer is still
    // valid and never null.
    size_t before = errors.size();
    list->items = parseItems(items, where, errors, kinds, length, callersKinds);
    if (errors.size() > before) list->items.clear();
    return list;
}

// Distances are measured along the line passed in, which need not be the one of a module. Pointing
// past its end puts an item at the last point, since pointAt stops there.
void buildTrackItems(GameObject& root, const std::vector<Vec3>& line, const TrackItemList& items) {
    buildItems(root, line, items.items);
}

const std::vector<std::string>& knownItemKinds() {
    // Gathered once from both maps: first the plain kinds, then the hazards. Either part is in
    // alphabetical order because the maps are sorted, but the whole is not.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k;
        for (auto& [name, _] : itemBuilders()) k.push_back(name);
        for (auto& [name, _] : hazardBuilders()) k.push_back(name);
        return k;
    }();
    return kinds;
}

// Reads the table and registers one template for each entry, broken ones included, so names and
// ids stay in step with the table. Mistakes do not stop it: they are gathered in table.errors,
// logged at the end and returned, and it is up to the caller to look at them.
TrackTable registerTracks(Engine& engine, const std::string& json, const std::string& file) {
    TrackTable table;
    std::optional<Json> doc = readTableText(json, file, table.errors);
    const Json::List* tracks = doc ? (*doc)["tracks"].asList() : nullptr;
    if (doc && !tracks) table.errors.push_back(file + ": not an object with a \"tracks\" list");
    if (tracks) {
        int index = 0;
        for (const Json& entry : *tracks) {
            ++index;
            // Names count from 1 with two digits, ids from 0: the first entry is "Track01" with id
            // 0, the tenth "Track10" with id 9.
            std::string name = "Track" + std::string(index < 10 ? "0" : "") + std::to_string(index);
            std::string where = file + " entry " + std::to_string(index) + " (" + name + ")";
            TableReader r(entry, where, table.errors);
            if (!r.isObject()) r.fail("not an object");
            ModuleInfo info;
            info.id = index - 1;
            info.length = r.number("length", 0.0f);
            // A length that could not be read is its entry's one mistake, not the items' too.
            const bool lengthRead = r.sound();
            info.hardlevel = r.whole("hard", 1);
            info.pathRes = "Modules/" + name;
            if (r.has("turn")) {
                TableReader turn = r.entry(r["turn"], where + " turn");
                info.type = ModuleType::Turning;
                info.turnAngle = turn.number("angle", 0.0f);
                info.width = turn.number("width", 0.0f);
                // Anything but 90 or -90, or a width below the arc's radius, is reported and the
                // module becomes straight, so centreLine never gets a turn it cannot draw.
                if (std::fabs(info.turnAngle) != 90 || info.width < kTurnRadius) {
                    table.errors.push_back(where +
                                           ": a turn is 90 degrees either way with a width of 12 or more");
                    info.type = ModuleType::Module;
                    info.turnAngle = info.width = 0;
                }
            }
            if (info.length < kStartLength) {
                if (lengthRead) table.errors.push_back(where + ": a track is at least 25 long");
                // A short or unreadable length is raised to the minimum, so even a faulty entry
                // yields a road that can be built. In a turn this also keeps the start of the arc
                // ahead of the module's origin.
                info.length = kStartLength;
            }
            // Taken after the length and turn checks, so it is mistakes among the items that empty
            // the list. A bad turn on its own leaves the items in place, on a straight road.
            size_t before = table.errors.size();
            std::vector<Item> items =
                parseItems(r.listOr("items"), where, table.errors, table.kindsUsed,
                           lengthRead ? info.length : std::numeric_limits<float>::infinity());
            // A broken entry builds as an empty road of its length.
            if (table.errors.size() > before) items.clear();
            // The lambda keeps its own copies of the info and the items, so the template goes on
            // working after the JSON and the returned table are gone.
            engine.registerTemplate(info.pathRes,
                                    [info, items](GameObject& root) { buildModule(root, info, items); });
            table.modules.push_back(info);
        }
        // Too few tracks is recorded as a mistake, but those that were read stay registered and in
        // the table.
        if (table.modules.size() < 5) table.errors.push_back(file + ": at least 5 tracks are needed");
    }
    for (const std::string& e : table.errors) Log::error("content: " + e);
    // Sorting has to come first, because std::unique removes just neighbouring duplicates.
    std::sort(table.kindsUsed.begin(), table.kindsUsed.end());
    table.kindsUsed.erase(std::unique(table.kindsUsed.begin(), table.kindsUsed.end()), table.kindsUsed.end());
    return table;
}

// Registers the fixed pieces that do not come from a table. The start module goes through
// buildRoad alone and so carries no items. The scenery pieces differ in length, in the variety
// number that drives prop placement and, for Environment_0, in having no props at all.
void registerTrackPieces(Engine& engine) {
    engine.registerTemplate(kModuleStart, [](GameObject& root) {
        ModuleInfo info;
        info.length = kStartLength;
        info.isUse4StartLevel = true;
        info.pathRes = kModuleStart;
        buildRoad(root, info);
    });
    engine.registerTemplate(kBoard, buildBoard);
    engine.registerTemplate("Hazards/CannonBall", [](GameObject& root) {
        placeMesh(root, "Ball", unitSphere(), Vec3(0), {}, Vec3(1.3f), palette::hex(0x2B2B36));
        deadlySphere(root, 0.7f);
        seen(root, "hazard");
    });
    engine.registerTemplate("Scenery/Environment_half",
                            [](GameObject& r) { buildGroundPiece(r, 25, 1, false); });
    engine.registerTemplate("Scenery/Environment_0", [](GameObject& r) { buildGroundPiece(r, 50, 2, true); });
    engine.registerTemplate("Scenery/Environment_A",
                            [](GameObject& r) { buildGroundPiece(r, 50, 3, false); });
    engine.registerTemplate("Scenery/Environment_B",
                            [](GameObject& r) { buildGroundPiece(r, 50, 4, false); });
    engine.registerTemplate("Scenery/Environment_C",
                            [](GameObject& r) { buildGroundPiece(r, 50, 5, false); });
}

// Walks the segments, taking each length off `d` until the rest fits. On a line with 38 units
// before the bend, 40 lies 2 units into the next segment. Past the end it stays at the last point;
// a negative distance runs on backwards from the start. The line must hold at least one point.
PathPoint pointAt(const std::vector<Vec3>& line, float d, Vec3 fallback) {
    for (size_t i = 1; i < line.size(); ++i) {
        Vec3 seg = line[i] - line[i - 1];
        float len = glm::length(seg);
        // A distance that falls exactly on a corner belongs to the segment before it, so it takes
        // that segment's direction.
        if (d <= len || i + 1 == line.size()) {
            // A segment of length zero has no direction; dividing by its length would give invalid
            // numbers, so the caller's fallback is used.
            Vec3 f = len > 0 ? seg / len : fallback;
            return {line[i - 1] + f * std::min(d, len), f};
        }
        d -= len;
    }
    return {line.front(), fallback};
}

// Adds up straight segments, so a bend counts by its chords, slightly less than the true arc.
// pointAt measures in the same way, so the total is exactly where it reaches the last point, up to
// rounding.
float lineLength(const std::vector<Vec3>& line) {
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += glm::length(line[i] - line[i - 1]);
    return total;
}

}  // namespace muster::content
