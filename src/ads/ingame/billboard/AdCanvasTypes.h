#pragma once
// Which billboard network, and which size class of billboard.

#include <string>

namespace muster {

// The networks' numbers, as the rotation lists name them. The test boards have no number of
// their own: the scene gives them one that no network takes.
enum AdCanvasType : int { GadsMe = 0, AdVerty = 1, Bidstack = 2, Google = 3 };
constexpr int kAdTestType = 4;

enum class AdCanvasSize { Size6x5, Size4x3Video };

inline std::string sizeName(AdCanvasSize size) {
    return size == AdCanvasSize::Size6x5 ? "Size6x5" : "Size4x3Video";
}

inline bool parseSizeName(std::string_view text, AdCanvasSize& size) {
    if (text == "Size6x5")
        size = AdCanvasSize::Size6x5;
    else if (text == "Size4x3Video")
        size = AdCanvasSize::Size4x3Video;
    else
        return false;
    return true;
}

}  // namespace muster
