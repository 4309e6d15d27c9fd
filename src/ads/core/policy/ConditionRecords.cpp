/*
 * Fills the condition records from numbers and text and writes them back in their stored forms. A
 * day rule holds milliseconds in memory and whole seconds in its text, so both directions convert.
 */
#include "ads/core/policy/ConditionRecords.h"

#include "platform/text/Json.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr int kMsPerSecond = 1000;
constexpr size_t kDayRuleFields = 4;
// A step text this short names no step list worth storing.
constexpr size_t kShortStepText = 3;
}  // namespace

void DayActiveCondition::setDeltaTime(int dt) {
    // Widened before multiplying because more than 2147483 seconds no longer fits an int as
    // milliseconds.
    deltaTime = int(int64_t(dt) * kMsPerSecond);
}

void DayActiveCondition::fromOther(const DayActiveCondition* other) {
    if (other) *this = *other;
}

void DayActiveCondition::fromStringData(std::string_view data) {
    const std::vector<std::string> fields = engine::split(data, ',', engine::SplitMode::DropEmpty);
    // Empty fields are dropped before the count, so "1,3,,60,2" still reads as four. Any other
    // count leaves the record's present values alone.
    if (fields.size() != kDayRuleFields) return;
    dayStart = engine::parseInt(fields[0]);
    dayEnd = engine::parseInt(fields[1]);
    setDeltaTime(engine::parseInt(fields[2]));
    deltaCall = engine::parseInt(fields[3]);
}

std::string DayActiveCondition::toString() {
    if (dayEnd <= 0) return {};
    // A negative time also becomes 0 here. The division below drops part seconds, so 1500 ms is
    // stored as 1.
    if (deltaTime < kMsPerSecond) deltaTime = 0;
    return engine::toText(dayStart) + "," + engine::toText(dayEnd) + "," +
           engine::toText(deltaTime / kMsPerSecond) + "," + engine::toText(deltaCall);
}

std::string SpecialConditionShow::toJsonOb() const {
    // Step texts are written as JSON texts, escaped: a quote inside one must not end the member.
    std::string out = "{\"start\":" + engine::toText(startCon) + ",\"end\":" + engine::toText(endCon) +
                      ",\"delta\":" + engine::toText(deltal4Show);
    // Longer than three is the same bound as the four characters SpecialConditions::check asks
    // for, so no text it would apply is left out.
    if (stepFull.size() > kShortStepText) out += ",\"full\":" + engine::Json(stepFull).dump();
    if (stepGift.size() > kShortStepText) out += ",\"gift\":" + engine::Json(stepGift).dump();
    return out + "}";
}

}  // namespace muster
