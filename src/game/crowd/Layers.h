#pragma once
// The physics layers of the run: runner bodies on one, the gathering triggers of waiting runners
// on another, so that explosions count bodies only and a gatherer never counts twice.

namespace muster::layers {

constexpr int kRunner = 8;
constexpr int kGatherer = 9;
constexpr int kHazard = 10;

}  // namespace muster::layers
