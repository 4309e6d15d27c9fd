/*
 * Matches the measure against the policy's special records and parses the matching record's step
 * texts into the policy, in place of its common ones. The range in force is remembered between
 * calls, so a record that goes on holding is not parsed each time. When a condition that was
 * applied stops applying, the common texts are parsed back.
 */
#include "ads/core/orchestrator/SpecialConditions.h"

#include "ads/core/policy/ObjectAdsCf.h"

namespace muster {

namespace {
// Step texts this short carry no step list.
constexpr size_t kMinFullSteps = 4;
constexpr size_t kMinGiftSteps = 4;
// An interval of 1 ms or less leaves the policy's own.
constexpr int kMinSpecialInterval = 1;
}  // namespace

bool SpecialConditions::check(ObjectAdsCf& config, std::optional<int> measured, bool isForceNew) {
    // A record that holds has its start below its end, so it cannot equal the zeroed pair and
    // counts as new below.
    if (isForceNew) {
        specialStartCurr = 0;
        specialEndCurr = 0;
    }
    // Saved before the flag is cleared: the end of a condition shows as applied then and not
    // applied now.
    const bool wasApplied = isApplySpec;
    specialTypeCurr = config.specialType;
    // Starting from the policy's interval on each call keeps a past record's interval from
    // outliving it.
    fullDeltalTimeCurr = config.fullDeltatime;
    isApplySpec = false;
    bool parsed = false;

    const SpecialConditionShow* taken = nullptr;
    if (!config.listSpecialShow.empty() && measured) {
        // The first match wins. With ranges 1 to 5 and 5 to 9, a measure of 5 takes the second, as
        // an end is excluded.
        for (const SpecialConditionShow& record : config.listSpecialShow)
            if (record.startCon <= *measured && *measured < record.endCon) {
                taken = &record;
                break;
            }
    }
    if (taken) {
        // Copied out: parsing the step texts must not read a record it may have replaced.
        const SpecialConditionShow record = *taken;
        const bool isNew = record.startCon != specialStartCurr || record.endCon != specialEndCurr;
        specialStartCurr = record.startCon;
        specialEndCurr = record.endCon;
        if (record.deltal4Show > kMinSpecialInterval) fullDeltalTimeCurr = record.deltal4Show;
        if (record.stepFull.size() >= kMinFullSteps) {
            isApplySpec = true;
            if (isNew) {
                config.parSerStepFull(record.stepFull);
                parsed = true;
            }
        }
        if (record.stepGift.size() >= kMinGiftSteps) {
            isApplySpec = true;
            if (isNew) {
                config.parSerStepGift(record.stepGift);
                parsed = true;
            }
        }
    }
    if (wasApplied && !isApplySpec) {
        config.parSerStepFull(config.stepShowFull);
        config.parSerStepGift(config.stepShowGift);
        parsed = true;
    }
    return parsed;
}

}  // namespace muster
