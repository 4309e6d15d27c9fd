/*
 * Decides, from text alone, which media source a short code stands for and which levels count as
 * milestones. The map starts from a built-in table, and mapNewMediaSource() can then change it
 * before sameSource() looks codes up. Level rules are parsed afresh on each call, so nothing is
 * kept between calls.
 */
#include "services/analytics/AttributionRules.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
struct SourceRow {
    std::string_view shortCode, fullName;
};
constexpr std::array kBaseSources{
    SourceRow{"gg", "googleadwords_int"}, SourceRow{"min", "mintegral_int"},
    SourceRow{"apl", "applovin_int"},     SourceRow{"fb", "Facebook Ads"},
    SourceRow{"uni", "unityads_int"},     SourceRow{"cpr", "af_cross_promotion"},
    SourceRow{"ir", "ironsource_int"},    SourceRow{"tik1", "bytedanceglobal_int"},
    SourceRow{"ret", "restricted"},       SourceRow{"asa", "Apple Search Ads"},
    SourceRow{"mvis", "mobvista_int"},    SourceRow{"tik2", "tiktokglobal_int"},
    SourceRow{"tap", "tapjoy_int"},
};
constexpr int kEveryLevel = -1;
constexpr int kNoLevel = 0;
}  // namespace

MediaSourceMap baseMediaSources() {
    MediaSourceMap map;
    for (const SourceRow& row : kBaseSources) map.set(std::string(row.shortCode), std::string(row.fullName));
    return map;
}

void mapNewMediaSource(MediaSourceMap& map, std::string_view text) {
    for (const std::string& piece : engine::split(text, ';')) {
        std::vector<std::string> parts = engine::split(piece, ',');
        // A bad pair is dropped alone and the others still count: "fb,x;bad;tap,y" sets fb and
        // tap.
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) continue;
        map.set(parts[0], parts[1]);
    }
}

bool sameSource(const MediaSourceMap& map, std::string_view shortCode, std::string_view mediaSource) {
    const std::string* fullName = map.find(std::string(shortCode));
    return fullName && engine::endsWith(mediaSource, *fullName);
}

// The first rule whose range holds the level decides, and later rules are not tried. With
// "5-20:5,21:10", level 12 fails on the first rule (12 % 5 is 2), while level 30 lies beyond 20
// and matches the second (30 % 10 is 0).
bool isMatchRules(int level, std::string_view rules) {
    for (const std::string& rule : engine::split(rules, ',')) {
        std::vector<std::string> parts = engine::split(rule, ':');
        if (parts.size() != 2) continue;
        std::vector<std::string> range = engine::split(parts[0], '-');
        const int start = engine::parseInt(range[0], 0);
        // An end of 0 or less means no upper limit, so "5:3" matches 5, 6, 9, 12 and so on.
        const int end = range.size() > 1 ? engine::parseInt(range[1], 0) : -1;
        if (start <= 0 || level < start || (end > 0 && level > end)) continue;
        // Tested before the step is read, so the bounds match whatever the step is, even 0.
        if (level == start || level == end) return true;
        std::optional<int32_t> step = engine::tryParseInt(parts[1]);
        if (!step) return false;
        if (*step == kEveryLevel) return true;
        // Must come before the remainder below, which would otherwise divide by zero.
        if (*step == kNoLevel) return false;
        // Multiples count from zero and not from the start level: "3-10:4" matches 3, 4, 8 and 10.
        return level % *step == 0;
    }
    return false;
}

}  // namespace muster
