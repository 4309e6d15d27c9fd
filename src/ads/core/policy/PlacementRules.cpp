/*
 * Turns a JSON rules text into entries of a map keyed by placement name, and finds or makes single
 * entries for callers. A text is first chosen between the stored and the built-in one, then merged
 * member by member, with no rollback on an error. Lookups work on the same map, so a rule made by
 * a lookup is an existing rule to the next merge.
 */
#include "ads/core/policy/PlacementRules.h"

#include <vector>

#include "platform/text/Json.h"
#include "platform/text/Strings.h"

namespace muster::policy {

namespace {

// Makes an empty object such as {} count as no text.
constexpr size_t kShortText = 3;

struct RuleKey {
    std::string_view key;
    int AdCfPlacement::*field;
};
// Keys are read in table order, so of two bad values the one listed earlier here is reported.
constexpr RuleKey kRuleKeys[] = {
    {"flag", &AdCfPlacement::flagShow},  {"lv", &AdCfPlacement::lvStart},
    {"num", &AdCfPlacement::maxShow},    {"del_time", &AdCfPlacement::delTime},
    {"over", &AdCfPlacement::numOver},   {"apply_interval", &AdCfPlacement::apply_interval},
    {"type_ad", &AdCfPlacement::typeAd},
};

AdCfPlacement& ruleFor(PlacementRules& rules, const std::string& name, const AdCfPlacement* lead) {
    if (auto it = rules.find(name); it != rules.end()) return it->second;
    AdCfPlacement rule = lead ? AdCfPlacement(*lead) : AdCfPlacement();
    // A copied rule would otherwise carry the lead's name instead of its own map key.
    rule.placement = name;
    return rules.emplace(name, std::move(rule)).first->second;
}

}  // namespace

std::optional<std::string> mergePlacementRules(PlacementRules& rules, std::string_view data) {
    std::optional<engine::Json> decoded = engine::Json::parse(data);
    if (!decoded || !decoded->isDict()) return "the placement rules are not a JSON object";
    for (const auto& [member, value] : *decoded->asDict()) {
        const std::vector<std::string> names = engine::split(member, ',', engine::SplitMode::DropEmpty);
        if (names.empty()) continue;
        AdCfPlacement& lead = ruleFor(rules, names.front(), nullptr);
        if (!value.isDict()) return "the rule \"" + member + "\" is not an object";
        for (const RuleKey& key : kRuleKeys) {
            // An absent key leaves the field as it was, so a text may change a single field of an
            // existing rule.
            if (!value.contains(key.key)) continue;
            std::optional<int32_t> number = value[key.key].toInt32();
            if (!number)
                return "\"" + std::string(key.key) + "\" of \"" + member + "\" is not a 32-bit integer";
            lead.*key.field = *number;
        }
        // Later names start as a copy of the lead rule; the map's nodes stay put as it grows.
        for (size_t i = 1; i < names.size(); ++i) ruleFor(rules, names[i], &lead);
    }
    return std::nullopt;
}

std::optional<std::string_view> placementRulesText(std::string_view stored, std::string_view builtIn) {
    // Just an empty stored text falls back; a stored {} is chosen and then dropped as too short.
    std::string_view text = stored.empty() ? builtIn : stored;
    if (text.size() <= kShortText) return std::nullopt;
    return text;
}

AdCfPlacement* placementRule(PlacementRules& rules, std::string_view placement, int defaultFlag) {
    if (auto it = rules.find(placement); it != rules.end()) return &it->second;
    if (defaultFlag < 0) return nullptr;
    AdCfPlacement rule;
    rule.placement = std::string(placement);
    rule.flagShow = defaultFlag;
    // Map nodes do not move on later inserts, so the returned pointer stays valid through them.
    return &rules.emplace(std::string(placement), std::move(rule)).first->second;
}

void resetPlacementCounts(PlacementRules& rules) {
    for (auto& [name, rule] : rules) rule.countshow = 0;
}

}  // namespace muster::policy
