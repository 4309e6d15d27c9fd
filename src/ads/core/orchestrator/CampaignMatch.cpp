/*
 * Walks a key's selectors from left to right and counts how often its policy applies; a match
 * without a source, or one confirmed by isSameSource, ends the walk, while a match on the
 * campaign's third piece adds one and goes on.
 */
#include "ads/core/orchestrator/CampaignMatch.h"

#include <string>
#include <vector>

#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr std::string_view kAnySecond = "any";
constexpr std::string_view kAnyCampaign = "cany";
constexpr size_t kMinSourceLength = 2;
}  // namespace

int campaignApplications(std::string_view key, std::string_view campaign, const SameSource& isSameSource) {
    const std::vector<std::string> campaignPieces = engine::split(campaign, '_');
    const std::string_view campaignSource =
        campaignPieces.size() >= 3 ? std::string_view(campaignPieces[2]) : std::string_view();
    int applications = 0;
    for (const std::string& part : engine::split(key, ',', engine::SplitMode::DropEmpty)) {
        const std::vector<std::string> pieces = engine::split(engine::toLower(part), '_');
        std::string prefix = pieces[0];
        if (pieces.size() >= 2 && pieces[1] != kAnySecond) prefix += "_" + pieces[1];
        // The added underscore keeps prefix ab from matching campaign abc_x.
        if (!engine::startsWith(campaign, prefix + "_") && prefix != kAnyCampaign) continue;
        if (pieces.size() < 3 || pieces[2].size() < kMinSourceLength) return applications + 1;
        const std::string& source = pieces[2];
        if (isSameSource && isSameSource(source)) return applications + 1;
        // For campaign ab_x_net_1 and key ab_any_net,ab_x, with isSameSource false, the first
        // selector brings the count to 1 and the second, having no source, returns 2.
        if (campaignSource.size() >= kMinSourceLength && campaignSource == source) ++applications;
    }
    return applications;
}

}  // namespace muster
