// The battle's unit content as it is loaded: the shipped tables are sound, every unit of both
// sides and every support unit is built with what the fight needs, and each mistake a designer
// can make in the tables is caught and named by its file and entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/BattleUnits.h"
#include "content/Content.h"
#include "game/GameFixture.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using gametest::GameFixture;
using Json = nlohmann::json;

namespace {

// Checks the unit tables at three depths: the templates as the running game builds them, the table
// reader against deliberately spoiled copies of the shipped files, and the triangle count of each
// built model. Tests with this fixture start the game first, because they need its app to
// instantiate templates. The reader's tests work without a running game: they pass file texts and
// a set of facts to readBattleTable and look for messages in the errors it returns.
class UnitTemplatesTest : public GameFixture {};

// Reads the whole file as text. A file that cannot be opened gives an empty string, which
// Json::parse answers with an exception in the tests that parse it.
std::string shipped(const char* file) {
    std::ifstream in(std::string(MUSTER_ASSET_DIR) + "/" + file);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Looks for the text anywhere inside a message and ignores other messages, since one spoiled value
// may break more than one rule.
bool mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const std::string& e : errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& errors) {
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    return all;
}

}  // namespace

TEST_F(UnitTemplatesTest, EveryUnitTemplateHasWhatTheFightNeeds) {
    start({{"check_firstplay", 1}});
    EXPECT_TRUE(content::contentErrors().empty()) << joined(content::contentErrors());
    // Errors from both sides and the support units are gathered before the check, so one run lists
    // all the broken templates instead of stopping at the first.
    std::vector<std::string> errors;
    for (content::Side side : {content::Side::Ally, content::Side::Enemy})
        for (const ChessInfo& info : content::unitTable(side))
            for (const std::string& e : content::checkUnitTemplate(*app, info.templatePath))
                errors.push_back(e);
    for (const ChessInfo& info : content::supportTable())
        for (const std::string& e : content::checkUnitTemplate(*app, info.templatePath)) errors.push_back(e);
    EXPECT_TRUE(errors.empty()) << joined(errors);
    // The loops above pass on an empty table without checking anything, so the sizes are fixed
    // here. Adding or removing a unit or an army means changing these numbers.
    EXPECT_EQ(content::unitTable(content::Side::Ally).size(), 22u);
    EXPECT_EQ(content::unitTable(content::Side::Enemy).size(), 22u);
    EXPECT_EQ(content::designedArmies().size(), 12u);
    EXPECT_EQ(content::supportTable().size(), 5u);
}

TEST_F(UnitTemplatesTest, TheChecksNameAMissingTemplate) {
    start({{"check_firstplay", 1}});
    auto errors = content::checkUnitTemplate(*app, "Characters/Nobody");
    // A missing template must give this one error and no follow-up complaints about parts that it
    // cannot have.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Characters/Nobody: no such template");
}

// Each case spoils the shipped tables in one place; the mistake must be reported against its
// file and entry, and the shipped tables themselves report nothing.
TEST(BattleTable, EachMistakeIsNamedByItsFileAndEntry) {
    const Json units = Json::parse(shipped(content::kUnitFile));
    const Json armies = Json::parse(shipped(content::kArmyFile));
    content::BattleFacts facts = content::contentFacts();
    {
        // The unspoiled tables must read without errors first, or a case below could pass on a
        // message that was there already. The size check also covers the fixed indexes that the
        // cases use, the highest being allies[20].
        content::BattleTable table = content::readBattleTable(units.dump(), armies.dump(), facts);
        ASSERT_TRUE(table.errors.empty()) << joined(table.errors);
        ASSERT_EQ(table.allies.size(), 22u);
        EXPECT_EQ(table.armies.size(), 12u);
    }
    struct Case {
        const char* what;
        std::function<void(Json& units, Json& armies)> spoil;
        const char* expected;
    };
    // Indexes in the messages count from 0 and the names from 1, so allies[3] is AllyMelee04. The
    // eleven melee units come first, which makes allies[12] AllyRanger02 and allies[20]
    // AllyRanger10.
    const std::vector<Case> cases = {
        {"no health", [](Json& u, Json&) { u["allies"][3]["health"] = 0; },
         "battle/units.json: allies[3] AllyMelee04: health is not above 0"},
        {"a text for a number", [](Json& u, Json&) { u["enemies"][0]["damage"] = "lots"; },
         "battle/units.json: enemies[0] EnemyMelee01: \"damage\" is \"lots\", not a number"},
        {"no agent", [](Json& u, Json&) { u["allies"][4].erase("agent"); },
         "battle/units.json: allies[4] AllyMelee05: it has no agent"},
        {"no AIAnimator", [](Json& u, Json&) { u["allies"][5]["animator"] = "Animator"; },
         "battle/units.json: allies[5] AllyMelee06: it has no AIAnimator"},
        {"stops outside the range",
         [](Json& u, Json&) { u["allies"][2]["agent"]["stoppingDistance"] = u["allies"][2]["attackRange"]; },
         "battle/units.json: allies[2] AllyMelee03: the agent stops at or beyond the attack range"},
        {"hit after the attack interval", [](Json& u, Json&) { u["allies"][12]["attackSpeed"] = 0.1; },
         "battle/units.json: allies[12] AllyRanger02: the hit of \"Shoot\" comes after attackSpeed"},
        {"a state without a clip",
         [](Json& u, Json&) { u["enemies"][1]["weapon"]["moves"][0]["state"] = "Dance"; },
         "battle/units.json: enemies[1] EnemyMelee02: no attack clip \"Dance\" with a hit"},
        {"fewer blade spawns than effects",
         [](Json& u, Json&) { u["allies"][1]["weapon"]["spawns"].erase(0); },
         "battle/units.json: allies[1] AllyMelee02: 3 blade effects but 2 spawn points"},
        {"a rocket without a move set",
         [](Json& u, Json&) {
             // A reference, so that the erase changes the case's copy of the table. Just the first
             // move set is left, against three rocket spawn points.
             auto& moves = u["allies"][20]["weapon"]["moves"];
             moves.erase(moves.begin() + 1, moves.end());
         },
         "battle/units.json: allies[20] AllyRanger10: 3 rocket spawn points but 1 move sets"},
        {"a weaker merge", [](Json& u, Json&) { u["enemies"][6]["damage"] = 1; },
         "battle/units.json: enemies[6] EnemyMelee07: health times damage per second is not above four times "
         "level 6's"},
        {"out of order", [](Json& u, Json&) { std::swap(u["allies"][1], u["allies"][2]); },
         "battle/units.json: allies[1] AllyMelee03: expected melee level 2 here"},
        {"an unknown sound", [](Json& u, Json&) { u["allies"][0]["weapon"]["moves"][0]["sound"] = "moo"; },
         "battle/units.json: allies[0] AllyMelee01: no sound \"moo\""},
        {"both rocket arcs in use", [](Json& u, Json&) { u["projectiles"][4]["checkPosY"] = false; },
         "battle/units.json: no unit fires a high rocket"},
        {"a support unit that pools", [](Json& u, Json&) { u["support"][0]["doNotPool"] = false; },
         "battle/units.json: support[0] Support05: a support unit is never pooled"},
        {"not JSON", [](Json& u, Json&) { u = "}{"; }, "battle/units.json: not a JSON object"},
        {"an empty army", [](Json&, Json& a) { a["armies"][0]["slots"] = Json::array(); },
         "battle/armies.json: armies[0]: an army needs at least one unit"},
        {"a tile off the grid", [](Json&, Json& a) { a["armies"][2]["slots"][1]["tile"] = 25; },
         "battle/armies.json: armies[2] slots[1]: tile 25 is not one of the enemy's 0-19"},
        {"a tile taken twice", [](Json&, Json& a) { a["armies"][1]["slots"][1]["tile"] = 2; },
         "battle/armies.json: armies[1] slots[1]: tile 2 is taken twice"},
        {"a level with no unit", [](Json&, Json& a) { a["armies"][3]["slots"][0]["level"] = 40; },
         "battle/armies.json: armies[3] slots[0]: no enemy unit of level 40"},
        {"a weaker army later", [](Json&, Json& a) { a["armies"][11]["slots"] = a["armies"][0]["slots"]; },
         "battle/armies.json: armies[11]: weaker than the army before it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copies, so no mistake carries over into the next case.
        Json u = units, a = armies;
        c.spoil(u, a);
        // The "not JSON" case replaces the whole document with a string value. Calling dump() on
        // it would add quotes and so produce valid JSON, which is why the bare text is passed on
        // instead.
        std::string unitsText = u.is_string() ? u.get<std::string>() : u.dump();
        content::BattleTable table = content::readBattleTable(unitsText, a.dump(), facts);
        EXPECT_TRUE(mentions(table.errors, c.expected)) << joined(table.errors);
    }
}

TEST(BattleTable, AHitAfterTheClipsEndIsAMistake) {
    content::BattleFacts facts = content::contentFacts();
    // The original function is copied out before the member is replaced. The new lambda falls back
    // on that copy for other states; calling facts.attackClip from inside it would call itself
    // without end.
    auto real = facts.attackClip;
    facts.attackClip = [real](const std::string& state) -> std::optional<content::BattleFacts::Clip> {
        // The hit at 0.5 lies after the end at 0.42. The mistake is in the facts about the clip,
        // while both shipped files are read unchanged.
        if (state == "Slash") return content::BattleFacts::Clip{0.5f, 0.42f};
        return real(state);
    };
    content::BattleTable table =
        content::readBattleTable(shipped(content::kUnitFile), shipped(content::kArmyFile), facts);
    EXPECT_TRUE(mentions(table.errors,
                         "battle/units.json: allies[0] AllyMelee01: the hit of \"Slash\" comes after "
                         "the clip's end"))
        << joined(table.errors);
}

// A figure costs its triangles on software GL: each unit's model stays about 200.
TEST_F(UnitTemplatesTest, EachLevelIsItsOwnFigureOfAboutTwoHundredTriangles) {
    start({{"check_firstplay", 1}});
    std::vector<std::string> report;
    for (content::Side side : {content::Side::Ally, content::Side::Enemy}) {
        for (const ChessInfo& info : content::unitTable(side)) {
            engine::GameObject* copy = app->instantiate(info.templatePath);
            ASSERT_TRUE(copy) << info.templatePath;
            // Only direct children are searched for the name. The pointer, like the renderers
            // collected from it, belongs to the copy and must not be used after the copy is
            // destroyed below.
            engine::GameObject* model = nullptr;
            for (auto& c : copy->children())
                if (c->name() == "Model") model = c.get();
            ASSERT_TRUE(model) << info.templatePath;
            size_t triangles = 0;
            std::vector<engine::MeshRenderer*> parts;
            model->getComponentsInChildren<engine::MeshRenderer>(parts, false);
            // A renderer without a mesh adds nothing to the sum.
            for (auto* r : parts)
                if (r->mesh) triangles += engine::mesh::triangleCount(*r->mesh);
            report.push_back(info.templatePath + " " + std::to_string(triangles));
            // Both bounds are inclusive. The lower one catches a model that lost its parts, for
            // instance one with no meshes at all, which would count 0.
            EXPECT_GE(triangles, 150u) << info.templatePath;
            EXPECT_LE(triangles, 270u) << info.templatePath;
            // Each copy is removed before the next is made, so the figures of both tables do not
            // pile up in the scene.
            engine::GameObject::destroyImmediate(copy);
        }
    }
    // Printing depends on the variable being set, whatever its value, and comes after the checks,
    // so the list appears even when a count is out of bounds.
    if (std::getenv("MUSTER_PRINT_TRIANGLES"))
        for (const std::string& line : report) std::printf("%s\n", line.c_str());
}
