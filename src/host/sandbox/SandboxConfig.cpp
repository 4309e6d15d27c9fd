/*
 * Turns the parsed sandbox settings into answers: a reward timing from its configured name,
 * whether a plug-in method is to fail, and whether an ad load finds an ad. Each answer is a lookup
 * that changes nothing. Input that matches no setting gets a default: no timing, no failure, a
 * filled load.
 */
#include "host/sandbox/SandboxConfig.h"

namespace host {
namespace {

constexpr std::string_view kConstructor = "<init>";

struct TimingName {
    RewardTiming timing;
    std::string_view name;
};
constexpr TimingName kTimingNames[] = {
    {RewardTiming::BeforeClose, "before_close"},
    {RewardTiming::AfterClose, "after_close"},
    {RewardTiming::None, "none"},
};

}  // namespace

std::optional<RewardTiming> rewardTimingFromName(std::string_view name) {
    for (const TimingName& row : kTimingNames)
        if (row.name == name) return row.timing;
    return std::nullopt;
}

bool SandboxConfig::pluginFails(std::string_view className, std::string_view method, bool bareNames) const {
    const size_t dot = className.rfind('.');
    const std::string_view shortName = dot == std::string_view::npos ? className : className.substr(dot + 1);
    for (std::string_view entry : pluginFailures) {
        // The method follows the last dot, but for a constructor's "<init>", which has none.
        const size_t split = entry.rfind('.');
        if (split == std::string_view::npos) {
            // A bare "<init>" names no class, so it is passed over rather than failing every
            // constructor.
            if (bareNames && entry == method && method != kConstructor) return true;
            continue;
        }
        // "com.a.Foo.bar" splits into "com.a.Foo" and "bar". "Foo.bar" also matches that class,
        // through its short name.
        const std::string_view entryClass = entry.substr(0, split);
        if (entry.substr(split + 1) == method && (entryClass == className || entryClass == shortName))
            return true;
    }
    return false;
}

bool SandboxConfig::fills(std::string_view networkName, engine::AdKind kind, std::string_view unitId) const {
    // With the network's fill false, its kind's true and the unit's false, the load stays
    // unfilled: the unit is asked first.
    if (auto unit = fillByUnit.find(unitId); unit != fillByUnit.end()) return unit->second;
    auto listed = networks.find(networkName);
    if (listed == networks.end()) return NetworkBehaviour{}.fill;
    const NetworkBehaviour& behaviour = listed->second;
    if (auto byKind = behaviour.fillByKind.find(kind); byKind != behaviour.fillByKind.end())
        return byKind->second;
    return behaviour.fill;
}

}  // namespace host
