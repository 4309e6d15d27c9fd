// Fuzz target: the ad policy's condition texts and the placement-rule merge must never crash or
// overflow, and what they write must read back: intervals to the same records, special
// conditions to the same values (their step texts escaped), a second merge of one rules text to
// the same rules with the counters kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ads/core/policy/ConditionTexts.h"
#include "ads/core/policy/PlacementRules.h"
#include "platform/text/Json.h"

using namespace muster;
using namespace muster::policy;

namespace {

// Aborting makes the fuzzer keep the input that broke a rule, and unlike assert it still works in
// a build that defines NDEBUG.
void check(bool ok) {
    if (!ok) std::abort();
}

bool sameIntervals(const std::vector<IntervalLevelShowfull>& a, const std::vector<IntervalLevelShowfull>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].startlevel != b[i].startlevel || a[i].endLevel != b[i].endLevel ||
            a[i].deltal4Show != b[i].deltal4Show)
            return false;
    return true;
}

// A step text as it reads back from its JSON form (bad UTF-8 is replaced on writing).
std::string asStored(const std::string& step) {
    // The limit counts bytes, not characters: "abc" is expected back as an empty text, while
    // "abcd" is expected back whole.
    if (step.size() <= 3) return "";
    // Going through the JSON writer and reader replaces bad bytes just as the round trip under
    // test does, so the two sides can be compared exactly.
    return engine::Json::parseOr(engine::Json(step).dump()).text();
}

void texts(std::string_view text) {
    PolicyNotes notes;
    std::vector<int> circle{1}, re{2};
    applyStepText(text, circle, re);
    // The rewrite is tried only on texts its own predicate accepts, and it works on the lists as
    // the first step text left them.
    if (ironFirstApplies(1, "ru", text)) applyStepText(ironFirstRewrite(text), circle, re);
    (void)parseCodeList(text);

    const std::vector<IntervalLevelShowfull> intervals = parseIntervals(text, notes);
    // Records are compared rather than texts, because the input may hold spacing or broken pieces
    // that the writer does not reproduce.
    check(sameIntervals(parseIntervals(intervalsToText(intervals), notes), intervals));

    const std::vector<StepLevelShowfull> levels = parseStepLevels(text, notes);
    for (const StepLevelShowfull& record : levels) {
        const StepLevelShowfull* found = stepLevelFor(levels, record.startlevel);
        // The record found need not be the one asked about, since ranges may overlap. Null is
        // accepted too: a record from 9 to 4 does not contain its own start level 9.
        check(found == nullptr ||
              (found->startlevel <= record.startlevel && record.startlevel <= found->endLevel));
    }

    int n[6] = {};
    int* const numbers[6] = {&n[0], &n[1], &n[2], &n[3], &n[4], &n[5]};
    applyFullRw(text, numbers, notes);

    DayRulesParse days = parseDayRulesText(text, 3);
    // The cast also catches a negative index: -1 becomes the largest size_t and fails the bound.
    check(!days.lastMatch || size_t(*days.lastMatch) < days.rules.size());
    (void)dayRulesToText(days.rules);
}

void json(std::string_view text) {
    std::optional<engine::Json> value = engine::Json::parse(text);
    if (!value) return;
    PolicyNotes notes;
    DayRulesParse days;
    try {
        // A shape error may leave the result half filled, so the index check below runs whether or
        // not the reading threw.
        parseDayRulesObject(*value, 5, days);
    } catch (const PolicyShapeError&) {
    }
    check(!days.lastMatch || size_t(*days.lastMatch) < days.rules.size());

    std::vector<SpecialConditionShow> specials;
    try {
        parseSpecialList(text, specials, notes);
    } catch (const PolicyShapeError&) {
    }
    // This call and the reading back below stand outside any try block, so a shape error from
    // either ends the run as a failure.
    if (value->isDict()) specials.push_back(parseSpecial(*value, notes));
    std::vector<SpecialConditionShow> back;
    parseSpecialList(specialsToText(specials), back, notes);
    check(back.size() == specials.size());
    for (size_t i = 0; i < back.size(); ++i) {
        check(back[i].startCon == specials[i].startCon && back[i].endCon == specials[i].endCon &&
              back[i].deltal4Show == specials[i].deltal4Show);
        // Unlike the numbers above, step texts may change on the way: short ones come back empty
        // and bad UTF-8 is replaced, so they are compared with their stored form.
        check(back[i].stepFull == asStored(specials[i].stepFull) &&
              back[i].stepGift == asStored(specials[i].stepGift));
    }

    PlacementRules rules;
    const bool stopped = mergePlacementRules(rules, text).has_value();
    // The counters get a value of their own before the copy is taken, so a second merge that reset
    // or replaced a rule would show up as something other than 7.
    for (auto& [name, rule] : rules) rule.countshow = 7;
    PlacementRules again = rules;
    check(mergePlacementRules(again, text).has_value() == stopped);
    check(again.size() == rules.size());
    // Equal sizes and a successful lookup of each name together prove that both maps hold the same
    // names; a missing name makes at() throw.
    for (const auto& [name, rule] : again)
        check(rule.countshow == 7 && rule.flagShow == rules.at(name).flagShow);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    texts(text);
    json(text);
    return 0;
}
