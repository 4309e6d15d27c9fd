#pragma once
// The billboard manager's texts, read by pure functions: the network rotation and the video slot
// lists ("," integers), the default creatives ("#" records of "," images and an optional ";"
// link), and the Google placement groups ("#" groups of ";" ids).

#include <string>
#include <string_view>
#include <vector>

namespace muster::billboard {

// One default creative: its image addresses (the first is the main picture) and its link.
struct CreativeText {
    std::vector<std::string> urlImgs;
    std::string urlStore;
    bool operator==(const CreativeText&) const = default;
};

// The integers of a "," list, empty entries and those that do not parse skipped.
std::vector<int> parseIntList(std::string_view text);
// The rotation: the listed networks that are registered, in order; a text without entries gives
// every scene network in scene order, one whose entries all fail gives none.
std::vector<int> parseRotation(std::string_view text, const std::vector<int>& registered,
                               const std::vector<int>& sceneOrder);
std::vector<CreativeText> parseDefaults(std::string_view text);
std::vector<std::vector<std::string>> parseIdGroups(std::string_view text);
// A stored cursor: outside [0, count) it reads as 0.
int cursorInRange(int stored, int count);

}  // namespace muster::billboard
