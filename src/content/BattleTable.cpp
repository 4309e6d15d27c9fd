#include "content/BattleTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

#include <fmt/format.h>

namespace muster::content {

namespace {

using Json = nlohmann::json;
using engine::Vec3;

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

// Reads the members of one entry, noting each mistake against the entry's name.
class Reader {
  public:
    Reader(const Json& j, std::string where, std::vector<std::string>& errors)
        : j_(j), where_(std::move(where)), errors_(errors) {}

    void fail(const std::string& what) const { errors_.push_back(where_ + ": " + what); }
    bool has(const char* key) const { return j_.is_object() && j_.contains(key); }
    const Json& at(const char* key) const { return j_.at(key); }

    float number(const char* key, std::optional<float> fallback = std::nullopt) const {
        if (!has(key)) {
            if (!fallback) fail(fmt::format("\"{}\" is missing", key));
            return fallback.value_or(0);
        }
        const Json& v = j_.at(key);
        if (!v.is_number()) {
            fail(fmt::format("\"{}\" is not a number", key));
            return 0;
        }
        double d = v.get<double>();
        if (!std::isfinite(d)) fail(fmt::format("\"{}\" is not a finite number", key));
        return float(d);
    }
    int whole(const char* key) const {
        if (!has(key) || !j_.at(key).is_number_integer()) {
            fail(fmt::format("\"{}\" is not a whole number", key));
            return 0;
        }
        return j_.at(key).get<int>();
    }
    std::string text(const char* key, bool required = true) const {
        if (!has(key)) {
            if (required) fail(fmt::format("\"{}\" is missing", key));
            return "";
        }
        if (!j_.at(key).is_string()) {
            fail(fmt::format("\"{}\" is not a text", key));
            return "";
        }
        return j_.at(key).get<std::string>();
    }
    bool flag(const char* key) const {
        if (!has(key)) return false;
        if (!j_.at(key).is_boolean()) {
            fail(fmt::format("\"{}\" is not true or false", key));
            return false;
        }
        return j_.at(key).get<bool>();
    }
    std::optional<Vec3> point(const Json& v, const char* what) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            fail(fmt::format("{} is not a point [x, y, z]", what));
            return std::nullopt;
        }
        return Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    std::vector<Vec3> points(const char* key) const {
        std::vector<Vec3> out;
        if (!has(key)) return out;
        if (!j_.at(key).is_array()) {
            fail(fmt::format("\"{}\" is not a list of points", key));
            return out;
        }
        for (const Json& p : j_.at(key))
            if (auto v = point(p, key)) out.push_back(*v);
        return out;
    }
    std::optional<ChessType> type(const char* key) const {
        std::string t = text(key);
        if (t == "melee") return ChessType::MELEE;
        if (t == "ranged") return ChessType::RANGER;
        if (!t.empty()) fail(fmt::format("\"{}\" is \"{}\", not \"melee\" or \"ranged\"", key, t));
        return std::nullopt;
    }
    const std::string& where() const { return where_; }

  private:
    const Json& j_;
    std::string where_;
    std::vector<std::string>& errors_;
};

WeaponDef readWeapon(const Reader& unit, const Json& j, std::vector<std::string>& errors) {
    WeaponDef w;
    if (!j.is_object()) {
        unit.fail("\"weapon\" is not an object");
        return w;
    }
    Reader r(j, unit.where() + " weapon", errors);
    std::string kind = r.text("kind");
    auto it = weaponKinds().find(kind);
    if (it == weaponKinds().end()) {
        if (!kind.empty()) r.fail("unknown kind \"" + kind + "\"");
        return w;
    }
    w.kind = it->second;
    if (r.has("moves")) {
        if (!r.at("moves").is_array()) r.fail("\"moves\" is not a list");
        for (const Json& m : r.at("moves")) {
            Reader mr(m, r.where() + " move", errors);
            MoveDef move;
            move.state = mr.text("state");
            move.sound = mr.text("sound", false);
            move.impact = mr.text("impact", false);
            w.moves.push_back(move);
        }
    }
    if (r.has("effects") && r.at("effects").is_array())
        for (const Json& e : r.at("effects")) w.effects.push_back(e.is_string() ? e.get<std::string>() : "");
    w.spawns = r.points("spawns");
    w.beams = r.points("beams");
    if (r.has("muzzle"))
        if (auto m = r.point(r.at("muzzle"), "\"muzzle\"")) w.muzzle = *m;
    w.projectile = r.text("projectile", false);
    w.sound = r.text("sound", false);
    w.timeLife = r.number("timeLife", 0.0f);
    return w;
}

LookDef readLook(const Reader& unit, const Json& j, std::vector<std::string>& errors) {
    LookDef look;
    if (!j.is_object()) {
        unit.fail("\"look\" is missing");
        return look;
    }
    Reader r(j, unit.where() + " look", errors);
    look.hat = r.text("hat");
    if (!look.hat.empty() && !kHats.count(look.hat)) r.fail("unknown hat \"" + look.hat + "\"");
    std::string trim = r.text("trim", false);
    if (!trim.empty() && trim != "gold" && trim != "metal") r.fail("trim is \"gold\" or \"metal\"");
    look.gold = trim == "gold";
    look.belt = r.flag("belt");
    look.pauldrons = r.flag("pauldrons");
    look.chest = r.flag("chest");
    look.cape = r.flag("cape");
    return look;
}

UnitDef readUnit(const Json& j, const std::string& where, std::vector<std::string>& errors) {
    UnitDef u;
    std::string name = j.is_object() && j.contains("name") && j["name"].is_string()
                           ? j["name"].get<std::string>()
                           : std::string();
    Reader r(j, where + (name.empty() ? "" : " " + name), errors);
    if (!j.is_object()) {
        r.fail("not an object");
        return u;
    }
    u.name = r.text("name");
    if (auto t = r.type("type")) u.type = *t;
    u.level = r.whole("level");
    u.health = r.number("health");
    u.damage = r.number("damage");
    u.attackSpeed = r.number("attackSpeed");
    u.attackRange = r.number("attackRange");
    if (r.has("agent") && r.at("agent").is_object()) {
        Reader a(r.at("agent"), r.where() + " agent", errors);
        AgentDef agent;
        agent.speed = a.number("speed");
        agent.acceleration = a.number("acceleration");
        agent.angularSpeed = a.number("angularSpeed");
        agent.stoppingDistance = a.number("stoppingDistance");
        agent.radius = a.number("radius");
        u.agent = agent;
    }
    u.animator = r.text("animator", false);
    if (r.has("weapon"))
        u.weapon = readWeapon(r, r.at("weapon"), errors);
    else
        r.fail("\"weapon\" is missing");
    u.look = readLook(r, r.has("look") ? r.at("look") : Json(), errors);
    u.doNotPool = r.flag("doNotPool");
    return u;
}

// The checks of one unit that need no other entry.
void checkUnit(const UnitDef& u, const std::string& where, const BattleTable& table, const BattleFacts& facts,
               std::vector<std::string>& errors) {
    auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };
    if (!(u.health > 0)) fail("health is not above 0");
    if (!(u.damage > 0)) fail("damage is not above 0");
    if (!(u.attackSpeed > 0)) fail("attackSpeed is not above 0");
    if (!(u.attackRange > 0)) fail("attackRange is not above 0");
    if (!u.agent)
        fail("it has no agent");
    else {
        if (!(u.agent->speed > 0)) fail("the agent's speed is not above 0");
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
        auto clip = facts.attackClip ? facts.attackClip(m.state) : std::nullopt;
        if (!clip) {
            fail("no attack clip \"" + m.state + "\" with a hit");
            continue;
        }
        if (!(clip->hit < clip->length)) fail("the hit of \"" + m.state + "\" comes after the clip's end");
        if (!(clip->hit < u.attackSpeed)) fail("the hit of \"" + m.state + "\" comes after attackSpeed");
        for (const std::string* s : {&m.sound, &m.impact})
            if (!s->empty() && !facts.sounds.count(*s)) fail("no sound \"" + *s + "\"");
    }
    if (longHand && !w.sound.empty() && !facts.sounds.count(w.sound)) fail("no sound \"" + w.sound + "\"");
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

std::vector<UnitDef> readUnits(const Json& doc, const char* section, std::vector<std::string>& errors) {
    std::vector<UnitDef> out;
    if (!doc.contains(section) || !doc[section].is_array()) {
        errors.push_back(fmt::format("{}: \"{}\" is not a list", kUnitFile, section));
        return out;
    }
    for (size_t i = 0; i < doc[section].size(); ++i)
        out.push_back(readUnit(doc[section][i], fmt::format("{}: {}[{}]", kUnitFile, section, i), errors));
    return out;
}

std::string entryName(const char* section, size_t i, const UnitDef& u) {
    return fmt::format("{}: {}[{}] {}", kUnitFile, section, i, u.name);
}

// Both sides: melee 1-11 then ranged 1-11, each level worth more than four of the one below.
void checkSide(const BattleTable& table, const std::vector<UnitDef>& units, const char* section,
               const BattleFacts& facts, std::vector<std::string>& errors) {
    std::set<std::string> names;
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitDef& u = units[i];
        std::string where = entryName(section, i, u);
        ChessType type = i < size_t(kUnitLevels) ? ChessType::MELEE : ChessType::RANGER;
        int level = int(i % kUnitLevels) + 1;
        if (u.type != type || u.level != level)
            errors.push_back(fmt::format("{}: expected {} level {} here (melee 1-11, then ranged 1-11)",
                                         where, type == ChessType::MELEE ? "melee" : "ranged", level));
        if (!names.insert(u.name).second) errors.push_back(where + ": a second unit of that name");
        if (u.doNotPool) errors.push_back(where + ": only support units stay where they die (doNotPool)");
        checkUnit(u, where, table, facts, errors);
        if (level > 1 && i > 0 && units[i - 1].type == u.type && !(u.worth() > 4 * units[i - 1].worth()))
            errors.push_back(fmt::format(
                "{}: health times damage per second is not above four times level {}'s", where, level - 1));
    }
    if (units.size() != size_t(2 * kUnitLevels))
        errors.push_back(fmt::format("{}: \"{}\" holds {} units, not {}", kUnitFile, section, units.size(),
                                     2 * kUnitLevels));
}

void checkKindsInUse(const BattleTable& table, std::vector<std::string>& errors) {
    std::set<WeaponKind> weapons;
    std::set<std::string> projectiles;
    for (const auto* side : {&table.allies, &table.enemies})
        for (const UnitDef& u : *side) {
            weapons.insert(u.weapon.kind);
            if (const ProjectileDef* p = table.projectile(u.weapon.projectile))
                projectiles.insert(
                    p->kind == "RocketProjectile" ? (p->checkPosY ? "high rocket" : "low rocket") : p->kind);
        }
    for (auto& [name, kind] : weaponKinds())
        if (!weapons.count(kind)) errors.push_back(fmt::format("{}: no unit carries a {}", kUnitFile, name));
    for (const char* p : {"SimpleProjectile", "MagicBall", "Thunder", "low rocket", "high rocket"})
        if (!projectiles.count(p)) errors.push_back(fmt::format("{}: no unit fires a {}", kUnitFile, p));
}

std::vector<ProjectileDef> readProjectiles(const Json& doc, std::vector<std::string>& errors) {
    std::vector<ProjectileDef> out;
    if (!doc.contains("projectiles") || !doc["projectiles"].is_array()) {
        errors.push_back(fmt::format("{}: \"projectiles\" is not a list", kUnitFile));
        return out;
    }
    for (size_t i = 0; i < doc["projectiles"].size(); ++i) {
        const Json& j = doc["projectiles"][i];
        Reader r(j, fmt::format("{}: projectiles[{}]", kUnitFile, i), errors);
        ProjectileDef p;
        p.name = r.text("name");
        p.kind = r.text("kind");
        p.look = r.text("look");
        if (!p.kind.empty() && !kProjectileKinds.count(p.kind)) r.fail("unknown kind \"" + p.kind + "\"");
        if (!p.look.empty() && !kProjectileLooks.count(p.look)) r.fail("unknown look \"" + p.look + "\"");
        p.speed = r.number("speed", 40.0f);
        p.flightSpeed = r.number("flightSpeed", 25.0f);
        p.numWaypoints = r.has("numWaypoints") ? r.whole("numWaypoints") : 3;
        p.checkPosY = r.flag("checkPosY");
        p.ChangeRoute = r.flag("ChangeRoute");
        if (p.kind != "Thunder" && !(p.speed > 0)) r.fail("speed is not above 0");
        if (p.kind == "RocketProjectile" && (!(p.flightSpeed > 0) || p.numWaypoints < 0))
            r.fail("a rocket needs a flightSpeed above 0 and no negative waypoint count");
        out.push_back(p);
    }
    return out;
}

std::vector<LevelData> readArmies(const std::string& text, const BattleTable& table,
                                  std::vector<std::string>& errors) {
    std::vector<LevelData> out;
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("armies") || !doc["armies"].is_array()) {
        errors.push_back(fmt::format("{}: not an object with an \"armies\" list", kArmyFile));
        return out;
    }
    float before = 0;
    for (size_t i = 0; i < doc["armies"].size(); ++i) {
        const Json& j = doc["armies"][i];
        Reader r(j, fmt::format("{}: armies[{}]", kArmyFile, i), errors);
        LevelData army;
        army.level = r.whole("level");
        if (!r.has("slots") || !r.at("slots").is_array() || r.at("slots").empty()) {
            r.fail("an army needs at least one unit, or the battle never ends");
            out.push_back(army);
            continue;
        }
        std::set<int> tiles;
        float strength = 0;
        for (size_t k = 0; k < r.at("slots").size(); ++k) {
            Reader s(r.at("slots")[k], fmt::format("{} slots[{}]", r.where(), k), errors);
            Slots slot;
            slot.index = s.whole("tile");
            slot.level = s.whole("level");
            if (auto t = s.type("type")) slot.chessType = *t;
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
        if (strength < before) r.fail("weaker than the army before it; the armies rise in strength");
        before = strength;
        out.push_back(army);
    }
    if (out.size() != size_t(kDesignedArmies))
        errors.push_back(fmt::format("{}: {} armies, not {}", kArmyFile, out.size(), kDesignedArmies));
    return out;
}

}  // namespace

const UnitDef* BattleTable::unit(Side side, ChessType type, int level) const {
    for (const UnitDef& u : side == Side::Ally ? allies : enemies)
        if (u.type == type && u.level == level) return &u;
    return nullptr;
}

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

BattleTable readBattleTable(const std::string& unitsJson, const std::string& armiesJson,
                            const BattleFacts& facts) {
    BattleTable table;
    Json doc = Json::parse(unitsJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        table.errors.push_back(fmt::format("{}: not a JSON object", kUnitFile));
    } else {
        table.projectiles = readProjectiles(doc, table.errors);
        table.allies = readUnits(doc, "allies", table.errors);
        table.enemies = readUnits(doc, "enemies", table.errors);
        table.support = readUnits(doc, "support", table.errors);
        checkSide(table, table.allies, "allies", facts, table.errors);
        checkSide(table, table.enemies, "enemies", facts, table.errors);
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
BattleTable& current() {
    static BattleTable table;
    return table;
}
}  // namespace

const BattleTable& battleTable() {
    return current();
}

void setBattleTable(BattleTable table) {
    current() = std::move(table);
}

}  // namespace muster::content
