// Level choice, scenery placement and the track table: its checks and its coverage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "app/AppFixture.h"
#include "content/TrackKit.h"
#include "game/track/BestLine.h"
#include "game/track/EnvironmentController.h"
#include "game/track/GateItem.h"
#include "game/track/LevelController.h"

using namespace muster;

namespace {

// Adds nothing to the app fixture; it only groups the tests that need a launched app. The gate
// pair test at the end works on the table's text alone, so it does without it.
class TrackTest : public apptest::AppFixture {};

// A file that cannot be opened gives an empty string, not an error here. The failure then shows in
// the caller: the JSON parse of the gate pair test throws on empty text.
std::string shippedTable() {
    std::ifstream in(std::string(MUSTER_ASSET_DIR) + "/" + content::kTrackFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(TrackTest, LevelsPastTheDesignedOnesAvoidRecentPicks) {
    launch();
    std::vector<ModuleInfo> table(30);
    // Each id equals its index, so the ids checked below also tell which place in the table was
    // picked.
    for (int i = 0; i < 30; ++i) table[size_t(i)].id = i;
    std::vector<int> recent;
    engine::Random random(3);
    // Levels count from 1 and places from 0, so level 30 is still a designed one and gives the
    // last entry, 29.
    EXPECT_EQ(LevelController::pickNormal(table, 30, recent, random)->id, 29);
    EXPECT_EQ(LevelController::pickNormal(table, 0, recent, random)->id, 0) << "below 1 builds the first";
    // A designed level must leave no trace in the list of recent picks, or it would narrow the
    // random choice that comes later.
    EXPECT_TRUE(recent.empty());
    // Level 31 is the first past the table. Ids 2 to 29 leave 28 candidates, and with at most 15
    // held back there are still 13, so a pick must always be found. Sixty rounds are enough to
    // make repeats certain and test the list as it rolls over.
    for (int i = 0; i < 60; ++i) {
        // Copied before the call, because the list may already hold the new pick afterwards.
        std::vector<int> before = recent;
        const ModuleInfo* m = LevelController::pickNormal(table, 31, recent, random);
        ASSERT_NE(m, nullptr);
        EXPECT_GE(m->id, 2);
        EXPECT_LE(m->id, 29);
        EXPECT_EQ(std::count(before.begin(), before.end(), m->id), 0) << "not among the last 15";
        EXPECT_LE(recent.size(), 15u);
    }
    std::vector<ModuleInfo> small(4);
    std::vector<int> tried;
    int none = 0;
    // A pick is null when every candidate is recent, so a short table can run dry. Each null adds
    // one to the count.
    for (int i = 0; i < 10; ++i) none += LevelController::pickNormal(small, 9, tried, random) == nullptr;
    EXPECT_GT(none, 0) << "a table of four jams after its two picks";
}

TEST_F(TrackTest, GroundPiecesLineTheTrackAndItsTurn) {
    using K = PiecePlacement::Kind;
    // Keeps one kind and only the pieces that are not turned, so the twin of each pair drops out.
    // The order of placement is kept, and the comparisons below depend on it.
    auto at = [](const std::vector<PiecePlacement>& ps, K kind) {
        std::vector<engine::Vec3> out;
        for (auto& p : ps)
            if (p.kind == kind && p.yaw == 0) out.push_back(p.position);
        return out;
    };
    auto straight = sceneryFor(0, 120);
    // The ordinary pieces stand 50 apart. For length 120 the half piece takes 0 to 25, with its
    // centre at 12.5, and the centres 50 and 100 cover 25 to 125. Length 100 divides evenly, so it
    // needs no half piece and the centres move to 25 and 75.
    EXPECT_EQ(at(straight, K::Half), (std::vector<engine::Vec3>{{0, -0.1f, 12.5f}}));
    EXPECT_EQ(at(straight, K::Ordinary), (std::vector<engine::Vec3>{{0, -0.1f, 50}, {0, -0.1f, 100}}));
    EXPECT_EQ(straight.size(), 6u) << "each place gets a pair, one turned round";
    EXPECT_EQ(at(sceneryFor(0, 100), K::Ordinary),
              (std::vector<engine::Vec3>{{0, -0.1f, 25}, {0, -0.1f, 75}}));

    auto turned = sceneryFor(-60, 125);
    std::vector<std::pair<float, K>> side;
    for (auto& p : turned)
        if (p.yaw == 90) side.emplace_back(p.position.x, p.kind);
    // The negative first argument sends the side row towards negative x, in steps of 25, with the
    // empty piece between two ordinary ones. Order counts here too.
    EXPECT_EQ(side, (std::vector<std::pair<float, K>>{
                        {-37.5f, K::Ordinary}, {-62.5f, K::Empty}, {-87.5f, K::Ordinary}}));
    for (auto& p : turned) {
        if (p.yaw == 90) {
            // The side row lies across the end of the straight, at the track's length.
            EXPECT_FLOAT_EQ(p.position.z, 125);
        }
    }
}

TEST_F(TrackTest, TheTableIsCheckedAndAMistakeNamesItsEntry) {
    launch();
    struct Case {
        const char* json;
        const char* error;
    };
    // Holds four entries, despite its name: with the entry under test they make the five that a
    // table needs, so the count check does not add an error of its own.
    const char* five = R"({"length":50},{"length":50},{"length":50},{"length":50})";
    // The percent sign marks where the filler entries and the closing brackets go; a case without
    // one is used as it stands. Entries and items are counted from 1 in the messages.
    std::vector<Case> cases = {
        {R"({"tracks":[{"length":50}]})", "at least 5 tracks"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"teleporter","at":5}]},)"
         "%",
         "entry 1 (Track01) item 1: unknown item kind"},
        // A member of another kind names its entry instead of ending the program.
        {R"({"tracks":[{"length":"long"},)"
         "%",
         R"(tracks.json entry 1 (Track01): "length" is "long", not a number)"},
        {R"({"tracks":[{"length":50,"turn":{"angle":"left","width":20}},)"
         "%",
         R"(entry 1 (Track01) turn: "angle" is "left", not a number)"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"gap","at":"near"}]},)"
         "%",
         R"(entry 1 (Track01) item 1: "at" is "near", not a number)"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"Obs_Moving","at":5,"isRight":"yes"}]},)"
         "%",
         R"(entry 1 (Track01) item 1: "isRight" is "yes", not true or false)"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"lane","at":5,"length":[30]}]},)"
         "%",
         R"(entry 1 (Track01) item 1: "length" is [30], not a number)"},
        {R"({"tracks":[{"length":50},"Track02",)"
         "%",
         "entry 2 (Track02): not an object"},
        // Labels that once built a gate of another kind, or one that failed as it was passed.
        {R"({"tracks":[{"length":50,"items":[{"kind":"gates","at":5,"left":"*3","right":"+2"}]},)"
         "%",
         R"(entry 1 (Track01) item 1: the left label "*3" is not +, -, x or X and a whole number)"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"gates","at":5,"left":"+2","right":"+abc"}]},)"
         "%",
         R"(item 1: the right label "+abc")"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"gates","at":5,"left":"--5","right":"x2"}]},)"
         "%",
         R"(item 1: the left label "--5")"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"gates","at":5,"left":"","right":"x2"}]},)"
         "%",
         R"(item 1: the left label "")"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"gates","at":5,"left":"+2"}]},)"
         "%",
         "needs both"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"Obs_Cannon","at":5,"repeatTime":0.1}]},)"
         "%",
         "above 0.1"},
        {R"({"tracks":[{"length":50,"items":[{"kind":"button","at":5,"traps":[0]}]},)"
         "%",
         "names a trap"},
        {R"({"tracks":[{"length":90,"turn":{"angle":45,"width":20}},)"
         "%",
         "90 degrees"},
        {"[]", "tracks.json: not a JSON object"},
    };
    for (auto& c : cases) {
        std::string json = c.json;
        if (auto p = json.find('%'); p != std::string::npos) {
            json.replace(p, 1, std::string(five) + "]}");
        }
        // The fixture's log is emptied for each case, or a message left by an earlier one would
        // satisfy the check that this one was logged.
        errors.clear();
        auto table = content::registerTracks(*app, json, "tracks.json");
        // A part of one message is enough, so a case passes even if its table reports other
        // mistakes as well.
        bool found = std::any_of(table.errors.begin(), table.errors.end(),
                                 [&](const std::string& e) { return e.find(c.error) != std::string::npos; });
        EXPECT_TRUE(found) << json;
        EXPECT_FALSE(errors.empty()) << "logged";
    }
    // A member of another kind is its entry's one mistake.
    auto longTrack = content::registerTracks(
        *app, std::string(R"({"tracks":[{"length":"long","items":[{"kind":"gap","at":40}]},)") + five + "]}",
        "t.json");
    // Compares the whole list, so a follow-on message about the gap at 40, on a track with no
    // readable length, would fail here.
    EXPECT_EQ(longTrack.errors,
              (std::vector<std::string>{R"(t.json entry 1 (Track01): "length" is "long", not a number)"}));
    // A broken entry still builds, as an empty road.
    auto table = content::registerTracks(
        *app,
        std::string(R"({"tracks":[{"length":50,"items":[{"kind":"teleporter","at":5}]},)") + five + "]}",
        "t.json");
    // The broken entry keeps its place among the five, so the tracks after it keep their numbers.
    EXPECT_EQ(table.modules.size(), 5u);
    EXPECT_TRUE(app->hasTemplate("Modules/Track01"));
}

TEST_F(TrackTest, TheShippedTracksUseEveryHazardTrapTriggerAndEnemy) {
    launch();
    auto table = content::registerTracks(*app, shippedTable(), content::kTrackFile);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    EXPECT_EQ(table.modules.size(), 24u);
    for (const std::string& kind : content::knownItemKinds())
        EXPECT_TRUE(std::binary_search(table.kindsUsed.begin(), table.kindsUsed.end(), kind))
            << kind << " is unused";
    int turns = 0;
    float last = 0;
    for (auto& m : table.modules) {
        turns += m.type == ModuleType::Turning;
        // Equal lengths may follow each other; only a shorter track after a longer one fails.
        EXPECT_GE(m.length, last) << "tracks grow longer";
        last = m.length;
    }
    EXPECT_GE(turns, 3);
}

// A gate pair is a choice when which side gives more depends on the crowd that comes to it:
// over every crowd from 1 to 400, and near the crowd the best line brings there (half to twice
// it). Most shipped pairs are both, and no two tracks open with the same pairs.
TEST(TrackTable, MostGatePairsAreChoicesAndEveryTrackOpensItsOwnWay) {
    nlohmann::json tracks = nlohmann::json::parse(shippedTable())["tracks"];
    int pairs = 0, choices = 0, choicesOnTheLine = 0;
    std::set<std::string> openings;
    for (size_t t = 0; t < tracks.size(); ++t) {
        // The crowd starts again at one runner on each track and is then carried from gate to
        // gate. Hazards take nobody away, so this is the best that the track allows.
        int crowd = 1;
        std::string opening;
        int opened = 0;
        // Items are taken in the order listed and their positions are not read, so the table must
        // list them in the order the crowd meets them.
        for (auto& item : tracks[t]["items"]) {
            if (item["kind"] == "spawner") ++crowd;  // a waiting runner joins
            if (item["kind"] != "gates") continue;
            const std::string leftText = item["left"], rightText = item["right"];
            auto left = GateItem::parseLabel(leftText), right = GateItem::parseLabel(rightText);
            ASSERT_TRUE(left && right) << "track " << t + 1;
            // Each side must be strictly better for some crowd in the range; a tie counts for
            // neither. With +10 against x2, a crowd of 5 becomes 15 or 10 and one of 20 becomes 30
            // or 40, so both sides win somewhere. With +5 against +3 the right never does.
            auto bothSidesWin = [&](int from, int to) {
                bool leftWins = false, rightWins = false;
                for (int n = from; n <= to; ++n) {
                    leftWins = leftWins || afterGate(*left, n) > afterGate(*right, n);
                    rightWins = rightWins || afterGate(*right, n) > afterGate(*left, n);
                }
                return leftWins && rightWins;
            };
            ++pairs;
            choices += bothSidesWin(1, 400);
            // Uses the crowd as it reaches this gate, so it must come before the update below. A
            // crowd of 7 is tried from 3 to 14; for a crowd of 1 the half rounds to 0 and is
            // raised to 1.
            choicesOnTheLine += bothSidesWin(std::max(1, crowd / 2), crowd * 2);
            // Only the first two gate pairs make up the opening, with their sides in order.
            if (opened++ < 2) opening += leftText + "|" + rightText + " ";
            crowd = std::max(afterGate(*left, crowd), afterGate(*right, crowd));
        }
        // The insert fails when an earlier track had the same opening text.
        EXPECT_TRUE(openings.insert(opening).second) << "track " << t + 1 << " opens as another: " << opening;
    }
    EXPECT_EQ(pairs, 84);
    // Multiplied out to avoid integer division: three quarters of 84 pairs is at least 63, and the
    // check below needs more than half, at least 43.
    EXPECT_GE(choices * 4, pairs * 3) << choices << " of " << pairs;
    EXPECT_GT(choicesOnTheLine * 2, pairs) << choicesOnTheLine << " of " << pairs;
}
