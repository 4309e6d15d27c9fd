/*
 * Turns the JSON text of the units and of the armies into one BattleTable and checks it. Mistakes
 * do not stop the reading: each adds a line to the table's `errors`, so one load can report many
 * at once. Projectiles and units are read first and then checked against each other and against
 * the given facts about clips, sounds and effects; armies come last, because their slots are
 * looked up among the enemies. The finished table can then be installed as the single shared one
 * that battleTable() returns.
 */
#include "content/BattleTable.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "platform/text/TableReader.h"

namespace muster::content {

namespace {

using engine::Json;
using engine::TableErrors;
using engine::TableReader;
using engine::Vec3;

// Maps the names used in the table to weapon kinds, spelled exactly as here. checkKindsInUse walks
// the same map, so a kind added to it must also be carried by some ally or enemy, or the load
// reports a mistake.
const std::map<std::string, WeaponKind>& weaponKinds() {
    static const std::map<std::string, WeaponKind> kinds = {
        {"Melee", WeaponKind::Melee},         {"LongHand", WeaponKind::LongHand},
        {"Magic", WeaponKind::Magic},         {"Range", WeaponKind::Range},
        {"Laser", WeaponKind::Laser},         {"Laser2", WeaponKind::Laser2},
        {"WideRange", WeaponKind::WideRange}, {"HightRange", WeaponKind::HightRange}};
    return kinds;
}

const std::set<std::string> kHats = {"helmet", "hood",  "crest",  "horns", "crown",   "wizard",
                                     "knight", "plume", "spikes", "halo",  "bandana", "bucket"};
const std::set<std::string> kProjectileKinds = {"SimpleProjectile", "MagicBall", "Thunder",
                                                "RocketProjectile"};
const std::set<std::string> kProjectileLooks = {"arrow", "ball", "bolt", "rocket"};

// A point [x, y, z], named `what` in a mistake.
std::optional<Vec3> point(const TableReader& r, const Json& v, std::string_view what) {
    // Exactly three numbers are accepted; [1, 2] or a text among them is reported and gives no
    // point.
    const Json::List* xyz = v.asList();
    if (!xyz || xyz->size() != 3 || !(*xyz)[0].isNumber() || !(*xyz)[1].isNumber() || !(*xyz)[2].isNumber()) {
        r.fail(fmt::format("{} is not a point [x, y, z]", what));
        return std::nullopt;
    }
    return Vec3(float((*xyz)[0].asDouble()), float((*xyz)[1].asDouble()), float((*xyz)[2].asDouble()));
}

// Bad points are reported and left out, so the result can be shorter than the list. One mistake
// may then cause a second: a blade with three effects and one bad spawn point out of three is also
// told that its counts differ.
std::vector<Vec3> points(const TableReader& r, const char* key) {
    std::vector<Vec3> out;
    for (const Json& p : r.listOr(key))
        if (auto v = point(r, p, fmt::format("\"{}\"", key))) out.push_back(*v);
    return out;
}

std::optional<ChessType> chessType(const TableReader& r, const char* key) {
    // The choice comes back as an index into this list, so the order matters: 0 is melee and 1 is
    // ranged. With no valid choice the caller keeps its default type.
    auto t = r.choice(key, {"melee", "ranged"});
    if (!t) return std::nullopt;
    return *t == 0 ? ChessType::MELEE : ChessType::RANGER;
}

// Reads a weapon as far as it can. If the entry is no object or its kind is unknown, the rest is
// not read and the weapon comes back with its defaults, which checkUnit then judges like any
// other.
WeaponDef readWeapon(const TableReader& unit, const Json& j) {
    WeaponDef w;
    if (!j.isDict()) {
        unit.fail("\"weapon\" is not an object");
        return w;
    }
    TableReader r = unit.entry(j, unit.where() + " weapon");
    std::string kind = r.text("kind");
    auto it = weaponKinds().find(kind);
    if (it == weaponKinds().end()) {
        // An empty kind is not called unknown here, though it also ends the reading.
        if (!kind.empty()) r.fail("unknown kind \"" + kind + "\"");
        return w;
    }
    w.kind = it->second;
    for (const Json& m : r.listOr("moves")) {
        TableReader mr = r.entry(m, r.where() + " move");
        MoveDef move;
        move.state = mr.text("state");
        // Sound and impact may be left out; checkUnit skips empty names.
        move.sound = mr.text("sound", "");
        move.impact = mr.text("impact", "");
        w.moves.push_back(move);
    }
    for (const Json& e : r.listOr("effects")) w.effects.push_back(e.text());
    w.spawns = points(r, "spawns");
    w.beams = points(r, "beams");
    // Without a muzzle, or with a bad one, the weapon keeps the default from WeaponDef.
    if (r.has("muzzle"))
        if (auto m = point(r, r["muzzle"], "\"muzzle\"")) w.muzzle = *m;
    w.projectile = r.text("projectile", "");
    w.sound = r.text("sound", "");
    w.timeLife = r.number("timeLife", 0.0f);
    return w;
}

LookDef readLook(const TableReader& unit, const Json& j) {
    LookDef look;
    if (!j.isDict()) {
        unit.fail("\"look\" is missing");
        return look;
    }
    TableReader r = unit.entry(j, unit.where() + " look");
    look.hat = r.text("hat");
    if (!look.hat.empty() && !kHats.count(look.hat)) r.fail("unknown hat \"" + look.hat + "\"");
    std::string trim = r.text("trim", "");
    // Trim may be left out. Both "metal" and no trim leave `gold` false, so the two look the same
    // from here on.
    if (!trim.empty() && trim != "gold" && trim != "metal") r.fail("trim is \"gold\" or \"metal\"");
    look.gold = trim == "gold";
    look.belt = r.flag("belt", false);
    look.pauldrons = r.flag("pauldrons", false);
    look.chest = r.flag("chest", false);
    look.cape = r.flag("cape", false);
    return look;
}

UnitDef readUnit(const Json& j, const std::string& where, TableErrors& errors) {
    UnitDef u;
    // The name is fetched before the reader exists so that it can be part of the place named in
    // each mistake, as in "allies[3]" followed by the name. This happens before the check that the
    // entry is an object, so it relies on Json giving an empty text for other values.
    const std::string& name = j["name"].text();
    TableReader r(j, where + (name.empty() ? "" : " " + name), errors);
    if (!r.isObject()) {
        r.fail("not an object");
        return u;
    }
    u.name = r.text("name");
    if (auto t = chessType(r, "type")) u.type = *t;
    u.level = r.whole("level");
    u.health = r.number("health");
    u.damage = r.number("damage");
    u.attackSpeed = r.number("attackSpeed");
    u.attackRange = r.number("attackRange");
    // A missing agent is not reported here: `agent` stays unset and checkUnit reports it.
    if (r["agent"].isDict()) {
        TableReader a = r.entry(r["agent"], r.where() + " agent");
        AgentDef agent;
        agent.speed = a.number("speed");
        agent.acceleration = a.number("acceleration");
        agent.angularSpeed = a.number("angularSpeed");
        agent.stoppingDistance = a.number("stoppingDistance");
        agent.radius = a.number("radius");
        u.agent = agent;
    }
    u.animator = r.text("animator", "");
    if (r.has("weapon"))
        u.weapon = readWeapon(r, r["weapon"]);
    else
        r.fail("\"weapon\" is missing");
    u.look = readLook(r, r["look"]);
    u.doNotPool = r.flag("doNotPool", false);
    return u;
}

// The checks of one unit that need no other entry.
void checkUnit(const UnitDef& u, const std::string& where, const BattleTable& table, const BattleFacts& facts,
               std::vector<std::string>& errors) {
    auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };
    // Written as "not above" instead of "at or below 0", so that a NaN fails as well.
    if (!(u.health > 0)) fail("health is not above 0");
    if (!(u.damage > 0)) fail("damage is not above 0");
    if (!(u.attackSpeed > 0)) fail("attackSpeed is not above 0");
    if (!(u.attackRange > 0)) fail("attackRange is not above 0");
    if (!u.agent)
        fail("it has no agent");
    else {
        if (!(u.agent->speed > 0)) fail("the agent's speed is not above 0");
        // Equality fails too: a unit that stops at 2 with a range of 2 is rejected.
        if (!(u.agent->stoppingDistance < u.attackRange))
            fail("the agent stops at or beyond the attack range");
    }
    const WeaponDef& w = u.weapon;
    bool longHand = w.kind == WeaponKind::LongHand;
    if (u.animator != "AIAnimator" && u.animator != "LongHand")
        fail("it has no AIAnimator (\"animator\" is \"AIAnimator\" or \"LongHand\")");
    else if ((u.animator == "LongHand") != longHand)
        fail("long hands and the \"LongHand\" animator go together");
    if (!longHand && w.moves.empty()) fail("the weapon has no move sets");
    for (const MoveDef& m : w.moves) {
        // Without an `attackClip` function no clip can be found, so each move set is reported. An
        // unknown clip also skips the remaining checks of that move, which need its times.
        auto clip = facts.attackClip ? facts.attackClip(m.state) : std::nullopt;
        if (!clip) {
            fail("no attack clip \"" + m.state + "\" with a hit");
            continue;
        }
        if (!(clip->hit < clip->length)) fail("the hit of \"" + m.state + "\" comes after the clip's end");
        // attackSpeed is compared with the moment of the hit, so it is a time and not a rate: a
        // hit at 0.6 with an attackSpeed of 0.5 would fall after the next attack is due.
        if (!(clip->hit < u.attackSpeed)) fail("the hit of \"" + m.state + "\" comes after attackSpeed");
        for (const std::string* s : {&m.sound, &m.impact})
            if (!s->empty() && !facts.sounds.count(*s)) fail("no sound \"" + *s + "\"");
    }
    if (longHand && !w.sound.empty() && !facts.sounds.count(w.sound)) fail("no sound \"" + w.sound + "\"");
    // Checks that the weapon's projectile exists and is of a kind the weapon can fire. It returns
    // at the first kind that matches, so reaching the last line means that none did.
    auto projectileKind = [&](std::initializer_list<const char*> kinds) {
        const ProjectileDef* p = table.projectile(w.projectile);
        if (!p) {
            fail("no projectile \"" + w.projectile + "\"");
            return;
        }
        for (const char* k : kinds)
            if (p->kind == k) return;
        fail("\"" + w.projectile + "\" is a " + p->kind + ", which this weapon cannot fire");
    };
    switch (w.kind) {
        case WeaponKind::Melee:
            if (w.effects.empty()) fail("a blade shows at least one effect");
            // Effects and spawn points belong together in pairs, so their numbers must be equal.
            if (w.effects.size() != w.spawns.size())
                fail(fmt::format("{} blade effects but {} spawn points", w.effects.size(), w.spawns.size()));
            for (const std::string& e : w.effects)
                if (!facts.effects.count(e)) fail("no effect \"" + e + "\"");
            break;
        case WeaponKind::Range:
            projectileKind({"SimpleProjectile", "MagicBall", "Thunder"});
            break;
        case WeaponKind::WideRange:
        case WeaponKind::HightRange:
            projectileKind({"RocketProjectile"});
            if (w.spawns.empty()) fail("rockets need spawn points");
            // More move sets than spawn points are fine, fewer are not: two points with three
            // moves pass, three points with two moves fail.
            if (w.moves.size() < w.spawns.size())
                fail(fmt::format("{} rocket spawn points but {} move sets", w.spawns.size(), w.moves.size()));
            break;
        case WeaponKind::Laser:
            if (w.beams.size() != 1) fail("a laser has one beam");
            break;
        case WeaponKind::Laser2:
            if (w.beams.size() < 2) fail("a double laser has two beams or more");
            break;
        case WeaponKind::Magic:
            if (!(w.timeLife > 0)) fail("a spell's timeLife is not above 0");
            break;
        case WeaponKind::LongHand:
            break;
    }
}

// Reads one section in order. Broken entries are kept, mostly as defaults, so that the positions
// checkSide goes by still match those in the table.
std::vector<UnitDef> readUnits(const TableReader& doc, const char* section, TableErrors& errors) {
    std::vector<UnitDef> out;
    const Json::List& list = doc.list(section);
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(readUnit(list[i], fmt::format("{}: {}[{}]", kUnitFile, section, i), errors));
    return out;
}

// Names an entry in the same form as readUnit does, so mistakes found while reading and while
// checking point to the same place.
std::string entryName(const char* section, size_t i, const UnitDef& u) {
    return fmt::format("{}: {}[{}] {}", kUnitFile, section, i, u.name);
}

// Both sides: melee 1-11 then ranged 1-11, each level worth more than four of the one below.
void checkSide(const BattleTable& table, const std::vector<UnitDef>& units, const char* section,
               const BattleFacts& facts, std::vector<std::string>& errors) {
    // The names are collected per call, so a unit may share its name with one on the other side
    // but not with one on its own.
    std::set<std::string> names;
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitDef& u = units[i];
        std::string where = entryName(section, i, u);
        // The position alone decides what is expected. With 11 levels, index 14 is past the melee
        // units, so it must be ranged, and 14 % 11 + 1 makes it level 4.
        ChessType type = i < size_t(kUnitLevels) ? ChessType::MELEE : ChessType::RANGER;
        int level = int(i % kUnitLevels) + 1;
        if (u.type != type || u.level != level)
            errors.push_back(fmt::format("{}: expected {} level {} here (melee 1-11, then ranged 1-11)",
                                         where, type == ChessType::MELEE ? "melee" : "ranged", level));
        if (!names.insert(u.name).second) errors.push_back(where + ": a second unit of that name");
        if (u.doNotPool) errors.push_back(where + ": only support units stay where they die (doNotPool)");
        checkUnit(u, where, table, facts, errors);
        // Level 1 has nothing below it, so the first ranged unit is not measured against the last
        // melee one. The type test skips pairs that are out of place. The bound is strict: above a
        // unit worth 100, the next must be worth more than 400.
        if (level > 1 && i > 0 && units[i - 1].type == u.type && !(u.worth() > 4 * units[i - 1].worth()))
            errors.push_back(fmt::format(
                "{}: health times damage per second is not above four times level {}'s", where, level - 1));
    }
    if (units.size() != size_t(2 * kUnitLevels))
        errors.push_back(fmt::format("{}: \"{}\" holds {} units, not {}", kUnitFile, section, units.size(),
                                     2 * kUnitLevels));
}

// Makes sure that each weapon kind and each sort of projectile is used by some ally or enemy.
// Support units do not count towards this.
void checkKindsInUse(const BattleTable& table, std::vector<std::string>& errors) {
    std::set<WeaponKind> weapons;
    std::set<std::string> projectiles;
    for (const auto* side : {&table.allies, &table.enemies})
        for (const UnitDef& u : *side) {
            weapons.insert(u.weapon.kind);
            // Weapons whose projectile is not found add nothing. Rockets are split by `checkPosY`,
            // so the table needs at least one of each: true counts as high, false as low.
            if (const ProjectileDef* p = table.projectile(u.weapon.projectile))
                projectiles.insert(
                    p->kind == "RocketProjectile" ? (p->checkPosY ? "high rocket" : "low rocket") : p->kind);
        }
    for (auto& [name, kind] : weaponKinds())
        if (!weapons.count(kind)) errors.push_back(fmt::format("{}: no unit carries a {}", kUnitFile, name));
    for (const char* p : {"SimpleProjectile", "MagicBall", "Thunder", "low rocket", "high rocket"})
        if (!projectiles.count(p)) errors.push_back(fmt::format("{}: no unit fires a {}", kUnitFile, p));
}

std::vector<ProjectileDef> readProjectiles(const TableReader& doc) {
    std::vector<ProjectileDef> out;
    const Json::List& list = doc.list("projectiles");
    for (size_t i = 0; i < list.size(); ++i) {
        TableReader r = doc.entry(list[i], fmt::format("{}: projectiles[{}]", kUnitFile, i));
        ProjectileDef p;
        p.name = r.text("name");
        p.kind = r.text("kind");
        p.look = r.text("look");
        if (!p.kind.empty() && !kProjectileKinds.count(p.kind)) r.fail("unknown kind \"" + p.kind + "\"");
        if (!p.look.empty() && !kProjectileLooks.count(p.look)) r.fail("unknown look \"" + p.look + "\"");
        // Values left out get these defaults, so a rocket without a flightSpeed still passes the
        // check below.
        p.speed = r.number("speed", 40.0f);
        p.flightSpeed = r.number("flightSpeed", 25.0f);
        p.numWaypoints = r.whole("numWaypoints", 3);
        p.checkPosY = r.flag("checkPosY", false);
        p.ChangeRoute = r.flag("ChangeRoute", false);
        // Thunder is the one kind whose speed is not checked.
        if (p.kind != "Thunder" && !(p.speed > 0)) r.fail("speed is not above 0");
        if (p.kind == "RocketProjectile" && (!(p.flightSpeed > 0) || p.numWaypoints < 0))
            r.fail("a rocket needs a flightSpeed above 0 and no negative waypoint count");
        // A faulty projectile is kept, so a weapon that names it is not also told that it does not
        // exist.
        out.push_back(p);
    }
    return out;
}

// Reads the armies against a table whose enemies are already filled in, since each slot is looked
// up there. Text that cannot be read gives an empty list and skips the count at the end.
std::vector<LevelData> readArmies(const std::string& text, const BattleTable& table, TableErrors& errors) {
    std::vector<LevelData> out;
    std::optional<Json> doc = engine::readTableText(text, kArmyFile, errors);
    if (!doc) return out;
    const TableReader file(*doc, kArmyFile, errors);
    const Json::List& armies = file.list("armies");
    float before = 0;
    for (size_t i = 0; i < armies.size(); ++i) {
        TableReader r = file.entry(armies[i], fmt::format("{}: armies[{}]", kArmyFile, i));
        LevelData army;
        army.level = r.whole("level");
        const Json::List* slots = r["slots"].asList();
        if (!slots || slots->empty()) {
            r.fail("an army needs at least one unit, or the battle never ends");
            // The empty army keeps its place in the list. It leaves `before` untouched, so the
            // next army is compared with the last one that had units.
            out.push_back(army);
            continue;
        }
        std::set<int> tiles;
        float strength = 0;
        for (size_t k = 0; k < slots->size(); ++k) {
            TableReader s = r.entry((*slots)[k], fmt::format("{} slots[{}]", r.where(), k));
            Slots slot;
            slot.index = s.whole("tile");
            slot.level = s.whole("level");
            if (auto t = chessType(s, "type")) slot.chessType = *t;
            // A tile out of range is not recorded as taken, so it cannot cause a second message
            // about being used twice.
            if (slot.index < 0 || slot.index >= kEnemyTiles)
                s.fail(fmt::format("tile {} is not one of the enemy's 0-{}", slot.index, kEnemyTiles - 1));
            else if (!tiles.insert(slot.index).second)
                s.fail(fmt::format("tile {} is taken twice", slot.index));
            const UnitDef* unit = table.unit(Side::Enemy, slot.chessType, slot.level);
            if (!unit)
                s.fail(fmt::format("no enemy unit of level {}", slot.level));
            else
                strength += unit->worth();
            army.slots.push_back(slot);
        }
        // Equal strength passes. The comparison is always with the previous army, even a faulty
        // one: after 1000, an army of 900 is reported, but a following 950 is not.
        if (strength < before) r.fail("weaker than the army before it; the armies rise in strength");
        before = strength;
        out.push_back(army);
    }
    if (out.size() != size_t(kDesignedArmies))
        errors.push_back(fmt::format("{}: {} armies, not {}", kArmyFile, out.size(), kDesignedArmies));
    return out;
}

}  // namespace

// Searches one side in order and returns the first match, or null if there is none. The pointer
// leads into the table's own list, so it must not outlive the table or a change to that list.
const UnitDef* BattleTable::unit(Side side, ChessType type, int level) const {
    for (const UnitDef& u : side == Side::Ally ? allies : enemies)
        if (u.type == type && u.level == level) return &u;
    return nullptr;
}

// Level alone is enough here, because support units have to be melee and may not share a level.
const UnitDef* BattleTable::supportUnit(int level) const {
    for (const UnitDef& u : support)
        if (u.level == level) return &u;
    return nullptr;
}

const ProjectileDef* BattleTable::projectile(const std::string& name) const {
    for (const ProjectileDef& p : projectiles)
        if (p.name == name) return &p;
    return nullptr;
}

// Reads both texts and returns the table together with its mistakes; callers tell success by
// whether `errors` is empty. If the units cannot be read, their checks are skipped but the armies
// are still read, and each of their slots then reports a missing enemy unit.
BattleTable readBattleTable(const std::string& unitsJson, const std::string& armiesJson,
                            const BattleFacts& facts) {
    BattleTable table;
    if (std::optional<Json> doc = engine::readTableText(unitsJson, kUnitFile, table.errors)) {
        const TableReader file(*doc, kUnitFile, table.errors);
        table.projectiles = readProjectiles(file);
        table.allies = readUnits(file, "allies", table.errors);
        table.enemies = readUnits(file, "enemies", table.errors);
        table.support = readUnits(file, "support", table.errors);
        // All three sections and the projectiles are read before any check, as the checks look up
        // projectiles in the table.
        checkSide(table, table.allies, "allies", facts, table.errors);
        checkSide(table, table.enemies, "enemies", facts, table.errors);
        // Support levels may come in any order: the set catches repeats here, and the loop
        // afterwards reports the levels that are absent.
        std::set<int> levels;
        for (size_t i = 0; i < table.support.size(); ++i) {
            const UnitDef& u = table.support[i];
            std::string where = entryName("support", i, u);
            if (u.type != ChessType::MELEE || u.level < kSupportLowest || u.level > kSupportHighest)
                table.errors.push_back(
                    fmt::format("{}: support units are melee {}-{}", where, kSupportLowest, kSupportHighest));
            if (!levels.insert(u.level).second)
                table.errors.push_back(where + ": a second unit of that level");
            if (!u.doNotPool) table.errors.push_back(where + ": a support unit is never pooled (doNotPool)");
            checkUnit(u, where, table, facts, table.errors);
        }
        for (int level = kSupportLowest; level <= kSupportHighest; ++level)
            if (!levels.count(level))
                table.errors.push_back(fmt::format("{}: no support unit of level {}", kUnitFile, level));
        checkKindsInUse(table, table.errors);
    }
    table.armies = readArmies(armiesJson, table, table.errors);
    return table;
}

namespace {
// Holds the one shared table. It is created empty on first use, so until setBattleTable has run,
// lookups find nothing and return null.
BattleTable& current() {
    static BattleTable table;
    return table;
}
}  // namespace

const BattleTable& battleTable() {
    return current();
}

// Replaces the contents of the shared table. References from battleTable() stay valid and see the
// new data, but pointers to single units or projectiles taken earlier do not survive, because the
// old lists are gone.
void setBattleTable(BattleTable table) {
    current() = std::move(table);
}

}  // namespace muster::content
