#pragma once
// The physics layer of the billboards' faces, which the tap rays look for beside "Default". The
// game's layer table lists it with every other layer and checks that no number is taken twice.

namespace muster {

constexpr int kAdCanvasLayer = 17;
constexpr const char* kAdCanvasLayerName = "AdCanvasLayer";
// "Default", the layer every object starts on.
constexpr int kDefaultLayer = 0;

}  // namespace muster
