/*
 * Turns the authored battle table into scene templates and checks the results. The load step reads
 * both JSON files, gathers and logs the mistakes, and installs the table; the registration step
 * then reads that table, so it has to run afterwards. Each registered builder holds its own copy
 * of a definition and assembles a figure in layers: rig, character and animator first, then the
 * fighting parts, which look those components up on the root. Meshes are cached in function
 * statics, so repeated copies share geometry. The remaining functions answer path and list queries
 * from the installed table, or instantiate a template to inspect it.
 */
#include "content/BattleUnits.h"

#include <fmt/format.h>
#include <cmath>
#include <map>

#include "content/Content.h"
#include "content/FigureClips.h"
#include "content/Figures.h"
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
#include "game/units/LevelBadge.h"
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
#include "platform/files/Files.h"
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

// ---- looks: every level its own headgear, armour and size ----

struct Look {
    // The main colour of a side and its darker partner, used for contrast on hoods, capes and bare
    // limbs.
    Colour body, dark;
};

// Colours depend on the side alone, so telling levels apart is left to the headgear, the armour
// and the width of the body.
Look lookOf(Side side) {
    return side == Side::Ally ? Look{palette::allyBlue, palette::allyBlueDark}
                              : Look{palette::enemyRed, palette::enemyRedDark};
}

// A dome over the top of the head, the base of most helmets.
void dome(MeshData& hat, Colour colour) {
    // The sphere is squashed to three quarters of its height and widened by 8%, and its centre
    // sits below the hat's origin, so it wraps the skull instead of resting on top.
    mesh::append(hat, mesh::sphere(0.3f, 6, 3, colour),
                 mesh::transform({0, -0.12f, 0}, {}, {1.08f, 0.75f, 1.08f}));
}

// Builds the headgear in the hat's own space, choosing by the name in the definition. A name that
// matches no branch gives an empty mesh, so the figure is simply bareheaded.
MeshData hatMesh(const LookDef& def, const Look& look) {
    MeshData hat;
    // Gold here affects just the kinds built with the trim; the crown's parts and the halo's ring
    // are gold whatever the flag says.
    Colour trim = def.gold ? palette::gold : palette::metal;
    const std::string& kind = def.hat;
    if (kind == "helmet") {
        dome(hat, trim);
    } else if (kind == "hood") {
        // A cylinder whose second radius is 0 is a cone; the same trick makes the horns, the
        // crown's points, the spikes and the tips of the projectiles.
        mesh::append(hat, mesh::cylinder(0.32f, 0, 0.42f, 7, look.dark), mesh::transform({0, 0.02f, 0}));
    } else if (kind == "crest") {
        dome(hat, trim);
        mesh::append(hat, mesh::box({0.08f, 0.3f, 0.4f}, look.body), mesh::transform({0, 0.12f, -0.05f}));
    } else if (kind == "horns") {
        // The factor s mirrors one horn to each side: for s = 1 it stands at x = 0.28 and leans 40
        // degrees outwards, for s = -1 the signs of both flip.
        dome(hat, trim);
        for (float s : {-1.0f, 1.0f})
            mesh::append(hat, mesh::cylinder(0.07f, 0, 0.35f, 5, palette::roadEdge),
                         mesh::transform({s * 0.28f, 0.05f, 0}, {0, 0, -s * 40}));
    } else if (kind == "crown") {
        mesh::append(hat, mesh::cylinder(0.26f, 0.3f, 0.16f, 6, palette::gold),
                     mesh::transform({0, -0.02f, 0}));
        // Four points a quarter turn apart: i = 0 stands at z = 0.25, i = 1 at x = 0.25, i = 2 at
        // z = -0.25 and i = 3 at x = -0.25, all on the ring's rim.
        for (int i = 0; i < 4; ++i) {
            float a = float(i) * kPi / 2;
            mesh::append(hat, mesh::cylinder(0.05f, 0, 0.16f, 3, palette::gold),
                         mesh::transform({std::sin(a) * 0.25f, 0.13f, std::cos(a) * 0.25f}));
        }
    } else if (kind == "wizard") {
        mesh::append(hat, mesh::cylinder(0.45f, 0.45f, 0.04f, 6, look.dark), mesh::transform({0, -0.06f, 0}));
        mesh::append(hat, mesh::cylinder(0.24f, 0.02f, 0.6f, 6, look.dark),
                     mesh::transform({0, 0.24f, 0}, {-12, 0, 0}));
    } else if (kind == "knight") {
        mesh::append(hat, mesh::sphere(0.32f, 6, 3, trim),
                     mesh::transform({0, -0.1f, 0}, {}, {1.1f, 0.85f, 1.1f}));
        mesh::append(hat, mesh::box({0.5f, 0.08f, 0.1f}, palette::eyeDark),
                     mesh::transform({0, -0.08f, 0.28f}));
        mesh::append(hat, mesh::cylinder(0.05f, 0.05f, 0.5f, 5, palette::gold),
                     mesh::transform({0, 0.25f, 0}));
    } else if (kind == "plume") {
        dome(hat, trim);
        mesh::append(hat, mesh::box({0.06f, 0.55f, 0.16f}, palette::hazard),
                     mesh::transform({0, 0.3f, -0.12f}, {-25, 0, 0}));
    } else if (kind == "spikes") {
        dome(hat, trim);
        // A row from back to front at z = -0.16, 0 and 0.16, tilted by -25, 0 and 25 degrees so
        // that the spikes fan apart.
        for (int i = -1; i <= 1; ++i)
            mesh::append(hat, mesh::cylinder(0.06f, 0, 0.28f, 4, palette::metalDark),
                         mesh::transform({0, 0.1f, float(i) * 0.16f}, {float(i) * 25, 0, 0}));
    } else if (kind == "halo") {
        dome(hat, trim);
        mesh::append(hat, mesh::cylinder(0.36f, 0.36f, 0.03f, 6, palette::gold),
                     mesh::transform({0, 0.32f, 0}));
    } else if (kind == "bandana") {
        mesh::append(hat, mesh::cylinder(0.33f, 0.33f, 0.12f, 6, look.body), mesh::transform({0, -0.12f, 0}));
        mesh::append(hat, mesh::box({0.08f, 0.26f, 0.05f}, look.body),
                     mesh::transform({0.1f, -0.2f, -0.34f}, {0, 0, 25}));
    } else if (kind == "bucket") {
        mesh::append(hat, mesh::cylinder(0.34f, 0.3f, 0.42f, 6, trim), mesh::transform({0, -0.22f, 0}));
        mesh::append(hat, mesh::box({0.44f, 0.05f, 0.06f}, palette::eyeDark),
                     mesh::transform({0, -0.06f, 0.31f}));
    }
    return hat;
}

MeshData bodyFor(ChessType type, int level, const LookDef& def, const Look& look, Detail detail) {
    MeshData body;
    float wide = 0.56f + 0.02f * float(level);
    // Under a breastplate or a cape the torso's bevels do not show: a plain box saves them.
    if (def.chest || def.cape)
        mesh::append(body, mesh::box({wide, 0.5f, 0.38f}, look.body));
    else
        mesh::append(body, roundedPart({wide, 0.5f, 0.38f}, 0.1f, look.body, detail));
    // The belt shows only where no breastplate or cape covers it.
    if (def.belt && !def.chest && !def.cape)
        mesh::append(body, mesh::box({wide + 0.04f, 0.08f, 0.4f}, palette::leather),
                     mesh::transform({0, -0.14f, 0}));
    // The shoulder pieces follow the torso's edge: at level 5 the body is 0.66 wide, so they sit
    // at x = 0.37 and -0.37, each with its outer end tipped down by 20 degrees.
    if (def.pauldrons)
        for (float s : {-1.0f, 1.0f})
            mesh::append(body, mesh::box({0.22f, 0.1f, 0.3f}, def.gold ? palette::gold : palette::metal),
                         mesh::transform({s * (wide / 2 + 0.04f), 0.24f, 0}, {0, 0, -s * 20}));
    if (def.cape)
        mesh::append(body, mesh::box({wide * 0.9f, 0.7f, 0.04f}, look.dark),
                     mesh::transform({0, -0.1f, -0.22f}, {8, 0, 0}));
    if (def.chest)
        mesh::append(body, mesh::box({wide * 0.7f, 0.3f, 0.06f}, palette::metal),
                     mesh::transform({0, 0.02f, 0.21f}));
    (void)type;
    // The type does not shape the torso; melee and ranged units of one level differ through their
    // look and their weapon arm.
    return body;
}

// Joins the weapon to the right arm's mesh, so the weapon swings with the arm and needs no object
// of its own.
MeshData weaponArm(const UnitDef& def, const RigColours& c, Detail detail) {
    MeshData arm = armMesh(c.limbs, 0.5f, detail);
    // The grip's place in the arm's space, near the lower end of the arm; every weapon part built
    // below is offset from it.
    Vec3 hand{0, -0.42f, 0.05f};
    // Blades lengthen by 5% a level: 0.62 * 1.05 = 0.651 at level 1 and 0.62 * 1.55 = 0.961 at
    // level 11.
    float grow = 1 + 0.05f * float(def.level);
    switch (def.weapon.kind) {
        case WeaponKind::Melee:
            // The blade's centre moves out by 0.32 * grow while half its length is 0.31 * grow, so
            // its near end stays at the hand whatever the level.
            mesh::append(arm,
                         mesh::box({0.07f, 0.06f, 0.62f * grow}, def.look.gold ? palette::gold : c.weapon),
                         mesh::transform(hand + Vec3(0, 0, 0.32f * grow)));
            mesh::append(arm, mesh::box({0.24f, 0.06f, 0.06f}, palette::gold),
                         mesh::transform(hand + Vec3(0, 0, 0.03f)));
            // A weapon with three or more blade effects gets an extra plate near the tip, so the
            // number of effects in the data also changes the shape.
            if (def.weapon.effects.size() >= 3)
                mesh::append(arm, mesh::box({0.3f, 0.05f, 0.2f}, c.weapon),
                             mesh::transform(hand + Vec3(0.1f, 0, 0.55f)));
            break;
        case WeaponKind::LongHand:
            mesh::append(arm, mesh::sphere(0.15f, 6, 3, c.skin), mesh::transform(hand));
            break;
        case WeaponKind::Magic:
        case WeaponKind::Laser:
        case WeaponKind::Laser2:
            mesh::append(arm, mesh::cylinder(0.03f, 0.03f, 1.0f, 4, palette::wood),
                         mesh::transform(hand + Vec3(0, 0.1f, 0.1f)));
            mesh::append(
                arm,
                mesh::icosphere(0.1f, 0,
                                def.weapon.kind == WeaponKind::Magic ? palette::hex(0xB36BFF) : palette::ice),
                mesh::transform(hand + Vec3(0, 0.62f, 0.1f)));
            break;
        case WeaponKind::Range:
            // The bow comes with an arm of its own, so the arm begun above is dropped here. Other
            // ranged units hold a staff whose tip colour follows the projectile they fire.
            if (def.weapon.projectile == "Projectiles/Arrow") return bowArm(c, detail);
            mesh::append(arm, mesh::cylinder(0.03f, 0.03f, 1.0f, 4, palette::wood),
                         mesh::transform(hand + Vec3(0, 0.1f, 0.1f)));
            mesh::append(
                arm,
                mesh::icosphere(0.1f, 0,
                                def.weapon.projectile == "Projectiles/Thunder" ? palette::hazardStripe
                                                                               : palette::hex(0xB36BFF)),
                mesh::transform(hand + Vec3(0, 0.62f, 0.1f)));
            break;
        case WeaponKind::WideRange:
        case WeaponKind::HightRange:
            mesh::append(arm, mesh::cylinder(0.12f, 0.12f, 0.7f, 6, palette::metalDark),
                         mesh::transform(hand + Vec3(0, 0.1f, 0.2f), {90, 0, 0}));
            if (def.weapon.kind == WeaponKind::HightRange)
                mesh::append(arm, mesh::cylinder(0.1f, 0.1f, 0.6f, 6, palette::metalDark),
                             mesh::transform(hand + Vec3(0, 0.1f, 0.2f), {45, 0, 0}));
            break;
    }
    return arm;
}

// Returns the meshes for one side, type, level and detail, building them on the first request. The
// reference stays valid because a std::map does not move its elements when others are added, which
// buildUnit needs as it holds two of these at once.
const RigMeshes& unitMeshes(Side side, const UnitDef& def, Detail detail) {
    static std::map<std::tuple<int, int, int, int>, RigMeshes> made;
    auto key = std::make_tuple(int(side), int(def.type), def.level, int(detail));
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    Look look = lookOf(side);
    Colour skin = side == Side::Ally ? palette::skin : palette::hex(0x9CCB6B);
    RigColours c{look.body, look.dark, skin, palette::metal};
    // The head, the bare arm and the legs are alike on every level of a side: one mesh each, so
    // that the renderer draws them for all those figures together.
    static std::map<std::pair<int, int>, RigMeshes> common;
    // Adds an empty entry if the pair of side and detail is new; the flag says whether it still
    // has to be filled.
    auto [same, fresh] = common.try_emplace({int(side), int(detail)});
    if (fresh) {
        same->second.head = share(headMesh(skin, 0.32f, 6, detail));
        same->second.armL = share(armMesh(look.dark, 0.5f, detail));
        // Both legs point to one mesh, since a leg has no left or right features.
        same->second.legL = same->second.legR = share(legMesh(look.dark));
    }
    // Starts from a copy of the common parts, so the body, weapon arm and hat set below do not
    // change the entry other levels draw from.
    RigMeshes m = same->second;
    m.body = share(bodyFor(def.type, def.level, def.look, look, detail));
    m.armR = share(weaponArm(def, c, detail));
    // The headgear is the level's mark: the reduced figure keeps it.
    m.hat = detail == Detail::Full ? share(hatMesh(def.look, look)) : unitMeshes(side, def, Detail::Full).hat;
    // The hat lookup above may itself have added the full entry for this unit. That is harmless
    // here, because the key being added differs in its detail.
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
    // With onShow false the burst stays quiet until something plays it, as the merge effects need;
    // with the default it goes off as the object appears.
    p.playOnAwake = onShow;
    return p;
}

// A looping stream of particles. At 40 a second, each living 0.25 to 0.4 seconds, about 10 to 16
// are alive at once; raising the rate or the lifetime raises that number for every projectile in
// flight.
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

// ---- the fighting parts ----

// The actions layer of the figures' controller holds every attack state.
constexpr int kActionsLayer = 1;
// A board unit's level badge: above the health bar's place, big enough to read from the board's
// camera.
constexpr float kBadgeHeight = 3.3f;
constexpr float kBadgeSize = 1.1f;

// Keeps the order of the authored moves, which matters where a weapon's moves are matched against
// its spawn points.
std::vector<MoveSetInfo> moveSets(const WeaponDef& w) {
    std::vector<MoveSetInfo> out;
    for (const MoveDef& d : w.moves) {
        MoveSetInfo m;
        m.animationName = d.state;
        m.layer = kActionsLayer;
        m.activeSound = d.sound;
        m.impactSound = d.impact;
        out.push_back(m);
    }
    return out;
}

// Builds a bar that can shrink towards its left end. The unit gets a handle to the bar's
// component, and the component gets one to the object to scale.
void addHealthBar(GameObject& root, AICharacter& unit, Side side, float height) {
    GameObject& bar = child(root, "Bar", {0, height, 0});
    GameObject& back = child(bar, "Back", {0, 0, 0.01f});
    back.transform().setLocalScale({1.5f, 0.24f, 1});
    back.addComponent<SpriteRenderer>().colour = palette::hex(0x1E2235, 0.8f);
    // The pivot sits at the left edge and the face is shifted back by half its width of 1.4.
    // Scaling this object's x to 0.5 keeps the left edge at -0.7 and brings the right edge from
    // 0.7 to 0; centring the pivot would make the bar shrink from both ends.
    GameObject& fill = child(bar, "Fill", {-0.7f, 0, 0});
    fill.transform().setLocalScale({1, 1, 1});
    GameObject& face = child(fill, "Face", {0.7f, 0, 0});
    face.transform().setLocalScale({1.4f, 0.16f, 1});
    face.addComponent<SpriteRenderer>().colour =
        side == Side::Ally ? palette::hex(0x5BE36B) : palette::hazard;
    auto& sprite = bar.addComponent<SpriteBar>();
    sprite.fillbar = Handle<GameObject>(&fill);
    unit.spriteBar = Handle<SpriteBar>(&sprite);
    // The bar starts hidden, so a unit at full health shows none until something turns it on.
    bar.setActive(false);
}

// Wires a text to the unit it describes. The text starts disabled and without a string; the badge
// component holds the handles to both the unit and the text.
void addLevelBadge(GameObject& root, AICharacter& unit) {
    GameObject& at = child(root, "LevelBadge", {0, kBadgeHeight, 0});
    auto& text = at.addComponent<TextMesh>();
    text.size = kBadgeSize;
    text.colour = palette::textGold;
    text.faceCamera = true;
    text.setEnabled(false);
    auto& badge = at.addComponent<LevelBadge>();
    badge.unit = Handle<AICharacter>(&unit);
    badge.text = Handle<TextMesh>(&text);
}

// Gives an ally its three merge effects: a looping ring for the hint and two single bursts that
// wait to be played.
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
    // The list is read by position: hint, rise, flash. checkUnitTemplate insists on exactly three
    // entries, so adding or dropping one means changing that check too.
    ally.mergeEffects = {Handle<ParticleSystem>(&ring), Handle<ParticleSystem>(&up),
                         Handle<ParticleSystem>(&flash)};
}

// Makes one child per point and returns the handles in the order of the points, so an index into
// the authored list is also an index into the result.
std::vector<Handle<GameObject>> spawnPoints(GameObject& root, const std::vector<Vec3>& at) {
    std::vector<Handle<GameObject>> out;
    for (size_t i = 0; i < at.size(); ++i) out.emplace_back(&child(root, "Spawn", at[i]));
    return out;
}

// A beam narrows to 40% of its width at the far end: 0.35 at the start gives 0.14 at the target.
// Both the line and its object start switched off, so showing the beam takes turning on both.
GameObject& beam(GameObject& root, Colour from, Colour to, float width) {
    GameObject& o = child(root, "Beam", {0, 0, 0});
    auto& line = o.addComponent<LineRenderer>();
    line.startWidth = width;
    line.endWidth = width * 0.4f;
    line.startColour = from;
    line.endColour = to;
    // Hidden until the first shot: the weapon's equip step runs only through a runner's reset.
    line.setEnabled(false);
    o.setActive(false);
    return o;
}

// Adds the weapon component that matches the authored kind and fills it from the definition. The
// long hands are the exception: their fields belong to the LongHand component, which has to be on
// the root already.
void addWeapon(GameObject& root, GameObject& model, const UnitDef& def) {
    const WeaponDef& w = def.weapon;
    switch (w.kind) {
        case WeaponKind::Melee: {
            auto& blade = root.addComponent<Melee>();
            blade.moveSets = moveSets(w);
            blade.fxSkills = w.effects;
            blade.tfSpawns = spawnPoints(root, w.spawns);
            break;
        }
        case WeaponKind::LongHand: {
            auto* hands = root.getComponent<LongHand>();
            if (!hands) break;
            hands->activeSound = w.sound;
            // The limb hangs from its origin down to y = -1 and is one unit long, so scaling its y
            // stretches it from the arm and the scale equals the reach.
            static const SharedMesh reach = share([] {
                MeshData m;
                mesh::append(m, mesh::box({0.12f, 1, 0.12f}, palette::skin), mesh::transform({0, -0.5f, 0}));
                mesh::append(m, mesh::sphere(0.16f, 6, 3, palette::skin), mesh::transform({0, -1, 0}));
                return m;
            }());
            // The outer loop is over the names, so the left hand comes first in the list whatever
            // the order of the model's children.
            for (const char* arm : {"ArmL", "ArmR"})
                for (auto& part : model.children())
                    if (part->name() == arm) {
                        // The hand is added under the arm, not under the model, so the list of
                        // children being walked does not change during the loop.
                        GameObject& hand = placeMesh(*part, "Hand", reach, {0, -0.4f, 0});
                        hand.setActive(false);
                        hands->hand.emplace_back(&hand);
                    }
            break;
        }
        case WeaponKind::Magic: {
            auto& spell = root.addComponent<Magic>();
            spell.moveSets = moveSets(w);
            GameObject& glow = child(root, "Spell", {0, 1.2f, 1.2f});
            ParticleSystem& p = trail(glow, palette::hex(0xB36BFF), 0.45f);
            // The shared trail starts by itself; a spell must wait for its cast, so that is
            // switched off. The higher rate keeps 15 to 24 particles alive while it plays.
            p.playOnAwake = false;
            p.rateOverTime = 60;
            p.startSpeed = {1, 3};
            spell.fxSkill = Handle<ParticleSystem>(&p);
            spell.timeLife = w.timeLife;
            break;
        }
        case WeaponKind::Range: {
            auto& shot = root.addComponent<Range>();
            shot.moveSets = moveSets(w);
            shot.projectile = w.projectile;
            shot.spawnPos = Handle<GameObject>(&child(root, "Muzzle", w.muzzle));
            break;
        }
        case WeaponKind::Laser: {
            auto& laser = root.addComponent<Laser>();
            laser.moveSets = moveSets(w);
            GameObject& ray = beam(root, palette::hex(0xFFFFFF), palette::hex(0x6BE4FF), 0.35f);
            laser.lineRenderer = Handle<LineRenderer>(ray.getComponent<LineRenderer>());
            // Without an authored beam point the ray starts at the root's origin, which avoids
            // reading the first element of an empty list.
            laser.startPoint =
                Handle<GameObject>(&child(root, "BeamStart", w.beams.empty() ? Vec3(0) : w.beams[0]));
            break;
        }
        case WeaponKind::Laser2: {
            auto& lasers = root.addComponent<Laser2>();
            lasers.moveSets = moveSets(w);
            // Each pass adds one line and one start point, which keeps the two lists equally long
            // and matched by index, as checkUnitTemplate demands.
            for (Vec3 at : w.beams) {
                GameObject& ray = beam(root, palette::hex(0xFFF6A0), palette::hex(0xFF9F3A), 0.3f);
                lasers.lineRenderer.emplace_back(ray.getComponent<LineRenderer>());
                lasers.startPoint.emplace_back(&child(root, "BeamStart", at));
            }
            break;
        }
        case WeaponKind::WideRange:
        case WeaponKind::HightRange: {
            // HightRange is a kind of WideRange, so both can be filled through one reference and
            // differ only in the component that is added.
            WideRange& rockets = w.kind == WeaponKind::WideRange ? root.addComponent<WideRange>()
                                                                 : root.addComponent<HightRange>();
            rockets.moveSets = moveSets(w);
            rockets.projectile = w.projectile;
            rockets.spawnPos = spawnPoints(root, w.spawns);
            break;
        }
    }
}

// Assembles a whole unit on an empty root. The order matters: addFighterParts comes last because
// it gives up without a character component and looks up the animator component added before it.
void buildUnit(GameObject& root, Side side, const UnitDef& def) {
    // Allies grow with their level when they are set up (1 + level / 7); enemies are built at it.
    float scale = side == Side::Enemy ? 1 + float(def.level) / 7 : 1;
    // At level 7 an enemy is built at 1 + 7 / 7 = 2 times the size, while an ally of that level is
    // built at 1.
    buildRig(root, unitMeshes(side, def, Detail::Full), scale, &unitMeshes(side, def, Detail::Reduced));
    addShadow(root, 0.5f, 0.3f);
    if (side == Side::Ally)
        root.addComponent<AllyCharacter>();
    else
        root.addComponent<EnemyCharacter>();
    root.addComponent<Animator>().controller = figureController();
    // Any animator name other than this one gives the plain AIAnimator. LongHand derives from it,
    // so later lookups by the base type serve both.
    if (def.animator == "LongHand")
        root.addComponent<LongHand>();
    else
        root.addComponent<AIAnimator>();
    // With its centre at half its height, the capsule runs from the ground to y = 1.8. It is a
    // trigger, so it reports overlaps without pushing other bodies away.
    auto& body = root.addComponent<CapsuleCollider>();
    body.setRadius(0.45f);
    body.setHeight(1.8f);
    body.setCenter({0, 0.9f, 0});
    body.setTrigger(true);
    addFighterParts(root, side, def);
}

// ---- projectiles, effects, the number and the tile ----

SharedMesh projectileBody(const std::string& look) {
    // These meshes are made on the first call and shared by all projectiles with the same look.
    // Cylinders and cones are turned 90 degrees about x, so each body lies along z.
    static const SharedMesh arrow = share([] {
        MeshData m;
        mesh::append(m, mesh::box({0.06f, 0.06f, 0.9f}, palette::wood));
        mesh::append(m, mesh::cylinder(0.1f, 0, 0.22f, 4, palette::metal),
                     mesh::transform({0, 0, 0.5f}, {90, 0, 0}));
        return m;
    }());
    static const SharedMesh ball = share(mesh::icosphere(0.3f, 1, palette::hex(0xB36BFF)));
    static const SharedMesh shell = share([] {
        MeshData m;
        mesh::append(m, mesh::cylinder(0.14f, 0.14f, 0.6f, 6, palette::metal),
                     mesh::transform({}, {90, 0, 0}));
        mesh::append(m, mesh::cylinder(0.14f, 0, 0.25f, 6, palette::hazard),
                     mesh::transform({0, 0, 0.42f}, {90, 0, 0}));
        return m;
    }());
    // A look that is neither an arrow nor a rocket falls through to the ball.
    return look == "arrow" ? arrow : look == "rocket" ? shell : ball;
}

// Adds the parts common to the projectiles that fly: a visible body with its trail, and an impact
// burst. Kind must be a component with speed, display and impact members.
template <class Kind>
Kind& flyingParts(GameObject& root, const ProjectileDef& def, Colour colour, float size) {
    auto& p = root.addComponent<Kind>();
    p.speed = def.speed;
    GameObject& display = GameObject::create("Display", &root);
    display.addComponent<MeshRenderer>().mesh = projectileBody(def.look);
    // The trail hangs under the display, so hiding the body on a hit hides the trail too, while
    // the impact is a sibling and can be shown on its own.
    GameObject& smoke = child(display, "Trail", {0, 0, -0.35f});
    trail(smoke, colour, size);
    GameObject& impact = GameObject::create("Impact", &root);
    burst(impact, def.look == "rocket" ? 16 : 10, colour,
          def.look == "rocket" ? palette::hazard : palette::hex(0xFFFFFF), def.look == "rocket" ? 0.4f : 0.2f,
          def.look == "rocket" ? 5 : 4, def.look == "rocket" ? 0.6f : 0.45f);
    // The burst is set to play when shown, so keeping the object inactive is what holds it back
    // until the projectile lands.
    impact.setActive(false);
    p.display = Handle<GameObject>(&display);
    p.impact = Handle<GameObject>(&impact);
    return p;
}

// Picks the component by the authored kind. Thunder returns early, as it has no body to fly; a
// kind that no test names becomes a SimpleProjectile.
void buildProjectile(GameObject& root, const ProjectileDef& def) {
    if (def.kind == "Thunder") {
        // The bolt is the strike's own: it plays as the copy appears at the target.
        root.addComponent<Thunder>();
        GameObject& bolt = child(root, "Bolt", {0, 0, 0});
        ParticleSystem& p = burst(bolt, 26, palette::hazardStripe, palette::hex(0xFFFFFF), 0.35f, 14, 0.35f);
        p.shape = ParticleShape::Cone;
        p.coneAngle = 4;
        p.gravity = 0;
        GameObject& flash = child(root, "Flash", {0, 0.5f, 0});
        burst(flash, 12, palette::hex(0xFFFFFF), palette::hazardStripe, 0.3f, 4, 0.3f);
        return;
    }
    if (def.kind == "RocketProjectile") {
        auto& r = flyingParts<RocketProjectile>(root, def, palette::hex(0xFFB02E), 0.35f);
        // These four values concern the rocket's route and are read for this kind alone; the speed
        // is already set by flyingParts.
        r.checkPosY = def.checkPosY;
        r.ChangeRoute = def.ChangeRoute;
        r.flightSpeed = def.flightSpeed;
        r.numWaypoints = def.numWaypoints;
        return;
    }
    if (def.kind == "MagicBall")
        flyingParts<MagicBall>(root, def, palette::hex(0xB36BFF), 0.3f);
    else
        flyingParts<SimpleProjectile>(root, def, palette::hex(0xFFFFFF), 0.3f);
}

// Builds one board tile: a trigger box for picking it, four border bars and a mark, with handles
// to them stored in the tile component.
void buildTile(GameObject& root) {
    root.setLayer(layers::kTile);
    auto& tile = root.addComponent<Tiled>();
    auto& box = root.addComponent<BoxCollider>();
    box.setTrigger(true);
    tile.coll = Handle<BoxCollider>(&box);
    // Borders of a light blue that the hover's green tint turns green.
    static const SharedMesh bar = share(mesh::box({2.5f, 1, 0.08f}, palette::hex(0xDDF0FF)));
    for (const char* name : {"L", "R", "T", "B"}) {
        // One mesh serves all four sides: the bars named T and B are turned by a quarter, the
        // other two are not. Their handles are stored in the order L, R, T, B.
        float yaw = (name[0] == 'T' || name[0] == 'B') ? 90 : 0;
        GameObject& holder = GameObject::create(name, &root);
        auto& r = holder.addComponent<MeshRenderer>();
        r.mesh = bar;
        holder.transform().setLocalEulerAngles({90, yaw, 0});
        tile.borders.emplace_back(&r);
    }
    // Seen while the tile shows: the grid's own switch turns the mark with the borders.
    auto& mark = root.addComponent<Seen>();
    mark.kind = "tile";
    tile.mark = Handle<Seen>(&mark);
    // The mark starts disabled, so a tile that is not showing is not reported as seen.
    mark.setEnabled(false);
}

// Gives texts such as "ally melee 3" or "enemy ranged 7". Support units are built on the ally
// side, so they read as allies.
std::string unitLabel(Side side, const UnitDef& def) {
    return fmt::format("{} {} {}", side == Side::Ally ? "ally" : "enemy",
                       def.type == ChessType::MELEE ? "melee" : "ranged", def.level);
}

}  // namespace

// Returns an empty path when the table has no such unit; callers have to test for that before they
// use it.
std::string unitPath(Side side, ChessType type, int level) {
    const UnitDef* def = battleTable().unit(side, type, level);
    return def ? def->path() : std::string();
}

std::string supportPath(int level) {
    const UnitDef* def = battleTable().supportUnit(level);
    return def ? def->path() : std::string();
}

// Lists the units in the order of the table, with each template path built from the unit's name.
// The entries are copies, so the caller may change them freely.
std::vector<ChessInfo> unitTable(Side side) {
    std::vector<ChessInfo> out;
    for (const UnitDef& u : side == Side::Ally ? battleTable().allies : battleTable().enemies)
        out.push_back({u.level, u.type, u.path()});
    return out;
}

std::vector<ChessInfo> supportTable() {
    std::vector<ChessInfo> out;
    for (const UnitDef& u : battleTable().support) out.push_back({u.level, u.type, u.path()});
    return out;
}

// Returns a copy, so changing an army in the result leaves the installed table as it was.
std::vector<LevelData> designedArmies() {
    return battleTable().armies;
}

// Looks the definition up first and leaves the root untouched if the table has none for this side,
// type and level.
void addFighterParts(GameObject& root, Side side, ChessType type, int level) {
    if (const UnitDef* def = battleTable().unit(side, type, level)) addFighterParts(root, side, *def);
}

// Fills the character's stats from the definition and adds the parts needed to fight. It relies on
// a character component, and finds the model by its name among the root's direct children.
void addFighterParts(GameObject& root, Side side, const UnitDef& def) {
    auto* unit = root.getComponent<AICharacter>();
    if (!unit) return;
    // Maximum and current health are set together, so a new unit starts unhurt.
    unit->stats.health = unit->stats.currentHealth = def.health;
    unit->stats.damage = def.damage;
    unit->stats.attackSpeed = def.attackSpeed;
    unit->stats.attackRange = def.attackRange;
    unit->level = def.level;
    unit->chessType = def.type;
    unit->doNotPool = def.doNotPool;
    GameObject* model = nullptr;
    for (auto& c : root.children())
        if (c->name() == "Model") model = c.get();
    // Without a model the unit still gets stats, agent, bar and mark, but no weapon, because the
    // long hands are attached to the model's arms.
    if (model) unit->holderAndroid = Handle<GameObject>(model);
    // The agent is optional in the data. A unit without one gets no component here, and
    // checkUnitTemplate reports it.
    if (def.agent) {
        auto& agent = root.addComponent<NavMeshAgent>();
        agent.speed = def.agent->speed;
        agent.acceleration = def.agent->acceleration;
        agent.angularSpeed = def.agent->angularSpeed;
        agent.stoppingDistance = def.agent->stoppingDistance;
        agent.radius = def.agent->radius;
    }
    GameObject& core = child(root, "Core", {0, 0, 0});
    unit->core = Handle<Core>(&core.addComponent<Core>());
    core.addComponent<Movement>();
    if (model) addWeapon(root, *model, def);
    if (auto* handle = root.getComponent<AIAnimator>()) handle->model = Handle<GameObject>(model);
    addHealthBar(root, *unit, side, 2.6f);
    // The character's actual class decides, not the side passed in: merge effects and a level
    // badge go to allies alone, since enemies are never merged.
    if (auto* ally = dynamic_cast<AllyCharacter*>(unit)) {
        addMergeEffects(root, *ally);
        addLevelBadge(root, *unit);
    }
    // A player tells the units on the board apart by side, kind and level.
    GameObject& markAt = child(root, "Mark", {0, 0, 0});
    auto& mark = markAt.addComponent<Seen>();
    mark.kind = "unit";
    mark.label = unitLabel(side, def);
}

// Hands the table checks what they need from the content. The clip lookup runs when a check calls
// it, while the sounds and effects are copied now.
BattleFacts contentFacts() {
    BattleFacts facts;
    facts.attackClip = [](const std::string& state) -> std::optional<BattleFacts::Clip> {
        const AnimatorState* st = figureController()->state(state, kActionsLayer);
        if (!st || !st->clip) return std::nullopt;
        // The first "TriggerSkill" event gives the hit time. A clip without such an event counts
        // as no attack clip at all, so a move that uses it can be reported as a mistake.
        for (const auto& e : st->clip->events)
            if (e.function == "TriggerSkill") return BattleFacts::Clip{e.time, st->clip->length};
        return std::nullopt;
    };
    for (const std::string& s : gameSounds()) facts.sounds.insert(s);
    // The name has to match the template that registerBattleUnits adds; a new blade effect needs
    // an entry in both places.
    facts.effects = {"FX/Slash"};
    return facts;
}

// Checks the built object instead of the data, by making a copy of the template, which must
// therefore be registered. It collects all mistakes it finds and returns an empty list for a sound
// template.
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
    // Written as a negated comparison so that a NaN fails as well; "health <= 0" would let it
    // pass.
    if (unit && !(unit->stats.health > 0)) fail("health is not above 0");
    // The distance must be strictly smaller: an agent that stops at 2 with a range of 2 is
    // reported, since it might halt just short of reaching its target.
    if (unit && agent && !(agent->stoppingDistance < unit->stats.attackRange))
        fail("the agent stops outside the attack range");
    if (auto* ally = dynamic_cast<AllyCharacter*>(unit); ally && ally->mergeEffects.size() != 3)
        fail("an ally has three merge effects");
    auto* weapon = copy->getComponentInChildren<Weapon>(true);
    // The long hands strike through their animator component, so a separate weapon on the same
    // unit means that the two were mixed up.
    if (weapon && animator && dynamic_cast<LongHand*>(animator)) fail("long hands carry no weapon");
    auto* clips = copy->getComponent<Animator>();
    if (unit && weapon && clips && clips->controller) {
        for (const MoveSetInfo& m : weapon->moveSets) {
            const AnimatorState* st = clips->controller->state(m.animationName, m.layer);
            if (!st || !st->clip) {
                fail("no attack state \"" + m.animationName + "\"");
                // Goes on to the next move set, so one missing state does not hide mistakes in the
                // others, and the clip below is never read through a null pointer.
                continue;
            }
            bool hit = false;
            for (const auto& e : st->clip->events)
                if (e.function == "TriggerSkill") {
                    hit = true;
                    // A hit has to fall before the clip ends and before the next attack is due.
                    // With an attackSpeed of 0.5 a hit at 0.6 seconds is reported, even in a clip
                    // that lasts a full second.
                    if (!(e.time < st->clip->length) || !(e.time < unit->stats.attackSpeed))
                        fail("the hit of \"" + m.animationName + "\" comes too late");
                }
            if (!hit) fail("\"" + m.animationName + "\" has no hit");
        }
    }
    // A dynamic_cast of a null weapon gives null, so this check and the two casts after it pass
    // over units without a weapon.
    if (auto* melee = dynamic_cast<Melee*>(weapon); melee && melee->tfSpawns.size() != melee->fxSkills.size())
        fail("blade effects and spawn points differ in number");
    // Each rocket needs a move set of its own: three spawn points with two move sets are reported,
    // while three with four pass.
    if (auto* rockets = dynamic_cast<WideRange*>(weapon);
        rockets && rockets->moveSets.size() < rockets->spawnPos.size())
        fail("a rocket without a move set");
    if (auto* beams = dynamic_cast<Laser2*>(weapon);
        beams && beams->startPoint.size() != beams->lineRenderer.size())
        fail("beams and start points differ in number");
    if (weapon && weapon->moveSets.empty()) fail("a weapon without move sets");
    // The copy is removed at once so that it never takes part in the scene. This has to come after
    // the last check, as the pointers above all lead into it.
    GameObject::destroyImmediate(copy);
    return errors;
}

// Reads, checks and installs the table. It has to run before registerBattleUnits, which takes its
// definitions from the installed table.
void loadBattleTable(Engine& engine) {
    std::string units, armies;
    // A missing file service or an unreadable file leaves its text empty, and the tests below turn
    // that into a mistake that names the file.
    if (auto* files = engine.service<Files>()) {
        if (auto text = files->readResource(kUnitFile)) units = *text;
        if (auto text = files->readResource(kArmyFile)) armies = *text;
    }
    BattleTable table = readBattleTable(units, armies, contentFacts());
    // Put at the front, ahead of the mistakes that follow from parsing an empty text. If both
    // files fail, the armies' message is inserted last and so stands first.
    if (units.empty()) table.errors.insert(table.errors.begin(), std::string(kUnitFile) + ": cannot be read");
    if (armies.empty())
        table.errors.insert(table.errors.begin(), std::string(kArmyFile) + ": cannot be read");
    // The level-1 allies are the crowd's runners, built under those names by the figures.
    for (auto [type, path] :
         {std::pair{ChessType::MELEE, kMeleeRunner}, std::pair{ChessType::RANGER, kRangedRunner}}) {
        // A missing level-1 unit is passed over here; the test concerns just the name of one that
        // is present.
        const UnitDef* runner = table.unit(Side::Ally, type, 1);
        if (runner && runner->path() != path)
            table.errors.push_back(std::string(kUnitFile) + ": " + runner->name +
                                   ": the level-1 allies are the runners, " + path);
    }
    for (const std::string& e : table.errors) Log::error("content: " + e);
    // The table is installed even when it has mistakes, and keeps its list of them for later
    // readers. The move comes last because it leaves the local table emptied.
    setBattleTable(std::move(table));
}

// Registers a builder for each unit, projectile and effect under the path by which the rest of the
// game asks for it. Nothing is built here; a builder does its work when the engine runs it.
void registerBattleUnits(Engine& engine) {
    const BattleTable& table = battleTable();
    for (Side side : {Side::Ally, Side::Enemy})
        for (const UnitDef& def : side == Side::Ally ? table.allies : table.enemies) {
            // The runners are the level-1 allies, built by the figures with the same fighting parts.
            if (side == Side::Ally && def.level == 1) continue;
            // The definition is captured by value, so the builder does not depend on the table
            // staying in place after a later setBattleTable.
            engine.registerTemplate(def.path(),
                                    [side, def](GameObject& root) { buildUnit(root, side, def); });
        }
    // Support units are built as allies, so they wear the ally colours and also carry merge
    // effects and a level badge.
    for (const UnitDef& def : table.support)
        engine.registerTemplate(def.path(), [def](GameObject& root) { buildUnit(root, Side::Ally, def); });
    for (const ProjectileDef& def : table.projectiles)
        engine.registerTemplate(def.name, [def](GameObject& root) { buildProjectile(root, def); });
    engine.registerTemplate("FX/Slash", [](GameObject& root) {
        ParticleSystem& p = burst(root, 9, palette::hex(0xFFFFFF), palette::hex(0xBFE4FF), 0.18f, 6, 0.3f);
        // Gravity is switched off so that the sparks of a slash fly straight out for their 0.3
        // seconds.
        p.gravity = 0;
    });
    engine.registerTemplate(kDamageNumber, [](GameObject& root) {
        auto& number = root.addComponent<DamageDisplay>();
        auto& text = root.addComponent<TextMesh>();
        // Small enough that the numbers of a brawl, spread about their units, stay apart at the
        // fight's close camera.
        text.size = 0.6f;
        // The display component reaches its text through this handle, so both sit on the same
        // object and vanish together.
        number.text = Handle<TextMesh>(&text);
    });
    engine.registerTemplate(kTile, buildTile);
}

}  // namespace muster::content
