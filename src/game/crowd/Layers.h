#pragma once
// The physics layers of the run: runner bodies on one, the gathering triggers of waiting runners
// on another, so that explosions count bodies only and a gatherer never counts twice; the
// board's tiles on a third.

namespace muster::layers {

constexpr int kRunner = 8;
constexpr int kGatherer = 9;
constexpr int kHazard = 10;
// The board's tiles, which the drag's rays look for.
constexpr int kTile = 11;

}  // namespace muster::layers
