#include "host/sandbox/SandboxConfig.h"

namespace host {
namespace {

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

bool SandboxConfig::fills(std::string_view networkName, engine::AdKind kind, std::string_view unitId) const {
    if (auto unit = fillByUnit.find(unitId); unit != fillByUnit.end()) return unit->second;
    auto listed = networks.find(networkName);
    if (listed == networks.end()) return NetworkBehaviour{}.fill;
    const NetworkBehaviour& behaviour = listed->second;
    if (auto byKind = behaviour.fillByKind.find(kind); byKind != behaviour.fillByKind.end())
        return byKind->second;
    return behaviour.fill;
}

}  // namespace host
