/*
 * Turns separated text into typed AdMob settings: targeting, click areas and exclusion grids. Each
 * reader returns nothing when the text is empty or has the wrong number of parts, so a caller can
 * tell that from a value made of defaults. The readers share two helpers and keep no state.
 */
#include "ads/admob/setup/AdmobRemoteValues.h"

#include <vector>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster::admob_remote {

namespace {
constexpr size_t kShortestTargeting = 4;
constexpr size_t kTargetingParts = 3;
constexpr NativeFullClick kNativeFullClickDefaults{30, 105, 70, 2, 10, 1};
// One less than the number of defaults, so the sixth value may be left out: "30,100,60,3,8" gives
// 30, 100, 60, 3, 8 and the default 1.
constexpr size_t kNativeFullClickParts = 5;
constexpr NativeCollapseClick kNativeCollapseClickDefaults{20, 85, 2, 50};
constexpr size_t kNativeFullExcludeParts = 3;
constexpr int kNativeFullRows = 4, kNativeFullColumns = 5;
constexpr size_t kNativeCollapseExcludeParts = 4;
constexpr int kNativeCollapseRows = 6, kNativeCollapseColumns = 5, kNativeCollapseLevel = 2;

// The first N.size() parts as integers, each defaulting to its place in `values`.
template <size_t N>
std::array<int, N> readInts(const std::vector<std::string>& parts, std::array<int, N> values) {
    // Stops at the shorter of the two: missing parts keep their defaults and extra parts are
    // ignored.
    for (size_t i = 0; i < N && i < parts.size(); ++i) values[i] = engine::parseInt(parts[i], values[i]);
    return values;
}

// `leastParts` must be at least 3, because the first three parts are read without another check.
// The area stays text and has no default.
std::optional<ExcludeGrid> readGrid(std::string_view text, size_t leastParts, ExcludeGrid defaults) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts = engine::split(text, ';');
    if (parts.size() < leastParts) return std::nullopt;
    ExcludeGrid grid = defaults;
    grid.rows = engine::parseInt(parts[0], defaults.rows);
    grid.columns = engine::parseInt(parts[1], defaults.columns);
    grid.area = parts[2];
    if (parts.size() > 3) grid.levelFlick = engine::parseInt(parts[3], defaults.levelFlick);
    return grid;
}
}  // namespace

std::optional<Targeting> readTargeting(std::string_view text) {
    if (text.size() < kShortestTargeting) return std::nullopt;
    // Empty parts are dropped before the count, so "1,,0,3" still has three parts and reads as
    // child, not under age of consent, rating 3, while "1,0," has two and gives nothing.
    std::vector<std::string> parts = engine::split(text, ',', engine::SplitMode::DropEmpty);
    if (parts.size() != kTargetingParts) return std::nullopt;
    return Targeting{.isChild = engine::parseInt(parts[0]) == 1,
                     .isUnderAgeConsent = engine::parseInt(parts[1]) == 1,
                     .rating = engine::parseInt(parts[2])};
}

std::optional<NativeFullClick> readNativeFullClick(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts = engine::split(text, ',');
    if (parts.size() < kNativeFullClickParts) return std::nullopt;
    return readInts(parts, kNativeFullClickDefaults);
}

std::optional<NativeCollapseClick> readNativeCollapseClick(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts = engine::split(text, ',');
    // All four values are required here, unlike in readNativeFullClick.
    if (parts.size() < kNativeCollapseClickDefaults.size()) return std::nullopt;
    return readInts(parts, kNativeCollapseClickDefaults);
}

std::optional<ExcludeGrid> readNativeFullExclude(std::string_view text) {
    return readGrid(text, kNativeFullExcludeParts, {.rows = kNativeFullRows, .columns = kNativeFullColumns});
}

// Needs the fourth part, the level, which the full-screen grid may omit: "5;5;a" gives nothing
// here but is a valid grid there.
std::optional<ExcludeGrid> readNativeCollapseExclude(std::string_view text) {
    return readGrid(
        text, kNativeCollapseExcludeParts,
        {.rows = kNativeCollapseRows, .columns = kNativeCollapseColumns, .levelFlick = kNativeCollapseLevel});
}

}  // namespace muster::admob_remote
