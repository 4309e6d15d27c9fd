#pragma once
// The tuning texts remote configuration hands the AdMob adapter, read into the values its plug-in
// takes. Each reader is pure: a text the plug-in must not hear of gives none, and a part that is
// no integer takes that part's default. What the values mean belongs to the plug-in; the adapter
// only reads and forwards them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace muster::admob_remote {

// "child,under-age consent,rating": at least 4 characters and exactly three non-empty parts.
struct Targeting {
    bool isChild = false;
    bool isUnderAgeConsent = false;
    int rating = 0;
    bool operator==(const Targeting&) const = default;
};
std::optional<Targeting> readTargeting(std::string_view text);

// The native full-screen click area: at least five "," parts (defaults 30, 105, 70, 2, 10) and an
// optional sixth, default 1, which the plug-in takes as a switch (above 0: on).
using NativeFullClick = std::array<int, 6>;
std::optional<NativeFullClick> readNativeFullClick(std::string_view text);

// The collapsible native's click area: at least four "," parts (defaults 20, 85, 2, 50).
using NativeCollapseClick = std::array<int, 4>;
std::optional<NativeCollapseClick> readNativeCollapseClick(std::string_view text);

// An exclusion grid, "rows;columns;area[;level]": the area is passed on as written.
struct ExcludeGrid {
    int rows = 0;
    int columns = 0;
    std::string area;
    int levelFlick = 0;  // the collapsible native's only
    bool operator==(const ExcludeGrid&) const = default;
};
// The native full-screen grid: at least three ";" parts (rows 4, columns 5 by default).
std::optional<ExcludeGrid> readNativeFullExclude(std::string_view text);
// The collapsible native grid: at least four ";" parts (rows 6, columns 5, level 2 by default).
std::optional<ExcludeGrid> readNativeCollapseExclude(std::string_view text);

// Banner-native ads show their media when the stored flag is 1.
inline bool readBannerNativeMedia(int flag) {
    return flag == 1;
}

}  // namespace muster::admob_remote
