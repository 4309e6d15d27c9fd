#pragma once
// The physics layers of the run: runner bodies on one, the gathering triggers of waiting runners
// on another, so that explosions count bodies only and a gatherer never counts twice; the
// board's tiles on a third. The backward mode adds the chasers' bodies, which only the crowd's
// arrows meet; the chasers' kill zones, which only runners meet; the loose parts of burst
// chasers, which only lie on the ground; and the ground itself.

#include <array>

#include "ads/ingame/billboard/AdCanvasLayer.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/physics/PhysicsWorld.h"

namespace muster::layers {

constexpr int kRunner = 8;
constexpr int kGatherer = 9;
constexpr int kHazard = 10;
// The board's tiles, which the drag's rays look for.
constexpr int kTile = 11;
constexpr int kArrow = 12;
constexpr int kChaser = 13;
constexpr int kChaserKill = 14;
constexpr int kBodyPart = 15;
constexpr int kGround = 16;
// The billboards' faces ("AdCanvasLayer"), named by the in-game ads, whose taps look for them.
constexpr int kAdCanvas = kAdCanvasLayer;

// Every layer of the app, "Default" first; no number may be taken twice.
constexpr std::array kAll{kDefaultLayer, kRunner,     kGatherer, kHazard, kTile,     kArrow,
                          kChaser,       kChaserKill, kBodyPart, kGround, kAdCanvas, engine::kUiModelLayer};
constexpr bool allDistinct() {
    for (size_t i = 0; i < kAll.size(); ++i)
        for (size_t j = i + 1; j < kAll.size(); ++j)
            if (kAll[i] == kAll[j]) return false;
    return true;
}
static_assert(allDistinct(), "two layers share a number");

// Which layers meet in the trigger step: arrows meet chasers alone, a kill zone runners alone,
// body parts the ground alone; the ground is met by nothing else. The crowd keeps meeting
// everything it met before.
inline void configure(engine::PhysicsWorld& world) {
    for (int layer = 0; layer < 32; ++layer)
        for (int only : {kArrow, kChaser, kChaserKill, kBodyPart, kGround})
            world.setLayersPair(only, layer, false);
    world.setLayersPair(kArrow, kChaser, true);
    world.setLayersPair(kChaserKill, kRunner, true);
    world.setLayersPair(kBodyPart, kGround, true);
}

}  // namespace muster::layers
