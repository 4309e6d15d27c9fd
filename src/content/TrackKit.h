#pragma once
// The track's pieces as templates: the start piece, the normal tracks read from the track table
// (roads with their gates, hazards, traps, triggers, waiting runners, road enemies and the key),
// the board stand-in at the end with its battle trigger, and the themed ground pieces around.
// The track table is JSON; it is checked when loaded, and a mistake names the file and entry.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/track/ModuleInfo.h"
#include "platform/graphics/DrawList.h"
#include "platform/math/Math.h"
#include "platform/text/TableReader.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace muster::content {

constexpr const char* kTrackFile = "tracks/tracks.json";
constexpr const char* kModuleStart = "Modules/ModuleStart";
constexpr const char* kBoard = "Board/BattleController";
constexpr float kRoadHalfWidth = 7.5f;
constexpr float kStartLength = 25;

struct TrackTable {
    std::vector<ModuleInfo> modules;
    std::vector<std::string> errors;
    // Every item kind the tracks use, for the check that all of them appear somewhere.
    std::vector<std::string> kindsUsed;
};

// Reads the table and registers one template per track ("Modules/Track01" ...). A track with a
// mistake is logged with file and entry, builds as an empty road of its length, and stops the
// game's load (see `contentErrors`).
TrackTable registerTracks(engine::Engine& engine, const std::string& json, const std::string& file);
void registerTrackPieces(engine::Engine& engine);
// The item kinds the builder knows.
const std::vector<std::string>& knownItemKinds();

// For other track builders (the backward tracks): the road mesh along a centre line, and the
// items of a track entry (its "items" list) checked as the normal tracks' are, then placed
// along a centre line. A list with a mistake builds no items.
struct TrackItemList;
engine::MeshData roadAlong(const std::vector<engine::Vec3>& line);
// A point of a road's centre line `d` units from its start, with the line's direction there;
// a line with no length points along `fallback`.
struct PathPoint {
    engine::Vec3 position;
    engine::Vec3 forward;
};
PathPoint pointAt(const std::vector<engine::Vec3>& line, float d, engine::Vec3 fallback);
// The length of a centre line: the sum of its segments.
float lineLength(const std::vector<engine::Vec3>& line);
// Items of the kinds in `callersKinds` are the caller's own, and left out.
std::shared_ptr<const TrackItemList> readTrackItems(const engine::Json::List& items, const std::string& where,
                                                    engine::TableErrors& errors, float length,
                                                    const std::set<std::string>& callersKinds = {});
void buildTrackItems(engine::GameObject& root, const std::vector<engine::Vec3>& line,
                     const TrackItemList& items);

}  // namespace muster::content
