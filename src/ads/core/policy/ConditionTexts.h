#pragma once
// The ad policy's condition texts as pure functions: what each text gives, with the log lines
// it asks for, and nothing read from the app around it. `ObjectAdsCf` applies the results
// behind its given parser names and writes the lines to the log.
//
// Shapes, by example:
//   step list         cir:3#re:0,10,20          rotation "cir:" and fallback "re:" codes
//   code list         0,10                      native steps, excluded interstitial codes
//   intervals         1,10,2;11,99,1            first level, last level, every n-th call
//   level steps       1;5;cir:20#re:0&6;999;cir:3#re:0,10
//   rewarded-inter    -1,2,5,90,90,240          six numbers
//   day rules (text)  1,3,60,2;4,9,30,1         first day, last day, seconds, calls
//   day rules (JSON)  {"1,3;10,12": {"dtShow": 60, "dCall": 2}}
//   specials (JSON)   {"type": 1, "data": [{"start": 1, "end": 5, "delta": 30000, "full": "cir:20"}]}
// Ranges of levels and days are inclusive; a special holds from its start up to its end.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ads/core/policy/ConditionRecords.h"
#include "platform/core/Log.h"
#include "platform/text/Json.h"

namespace muster::policy {

// A log line a parser asks for, in order.
struct PolicyNote {
    engine::LogLevel level = engine::LogLevel::Info;
    std::string text;
};
using PolicyNotes = std::vector<PolicyNote>;

// A remote value of the wrong shape (a day rule or special condition that is not an object):
// it ends the remote configuration's parse.
struct PolicyShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Applies a step text to its two lists: each present group replaces its own list (the later of
// two wins); codes that are not integers are skipped; a text without a group changes nothing.
void applyStepText(std::string_view text, std::vector<int>& circle, std::vector<int>& re);
// Whether the "ru" ironSource rewrite applies: an ironSource logic of 1, the policy's own
// country "ru", and a text that starts with "cir:8".
bool ironFirstApplies(std::optional<int> statusLogicIron, std::string_view countrycode,
                      std::string_view text);
// Every "cir:8" becomes "cir:3", and ",8" is appended when no 8 is left: myTarget moves last.
std::string ironFirstRewrite(std::string_view text);

// The integers of a ","-joined list, others skipped.
std::vector<int> parseCodeList(std::string_view text);

// One interval record, or one with `deltal4Show` -1 when it does not read (start not below end,
// not three fields, a field that is no integer: that last is noted).
IntervalLevelShowfull parseInterval(std::string_view element, PolicyNotes& notes);
// The valid records of a ";"-joined text.
std::vector<IntervalLevelShowfull> parseIntervals(std::string_view data, PolicyNotes& notes);
std::string intervalsToText(const std::vector<IntervalLevelShowfull>& list);

// One level-range record, empty lists when it does not read.
StepLevelShowfull parseStepLevel(std::string_view element, PolicyNotes& notes);
// The records of an "&"-joined text that hold at least one step code.
std::vector<StepLevelShowfull> parseStepLevels(std::string_view data, PolicyNotes& notes);
// The first record holding `level`, or null.
const StepLevelShowfull* stepLevelFor(const std::vector<StepLevelShowfull>& list, int level);

// The six rewarded-interstitial numbers in place: nothing with fewer than six fields; a field
// that is no integer stops there (noted), the ones before it keep their new values.
void applyFullRw(std::string_view text, int* const (&numbers)[6], PolicyNotes& notes);

// Day rules of the text form and of the object form, each appended to `rules`. `activeDay`
// (none when the start-up controller is absent) picks the last rule holding it, which the
// parse result gives as `lastMatch`.
struct DayRulesParse {
    std::vector<std::shared_ptr<DayActiveCondition>> rules;
    std::optional<int> lastMatch;
};
DayRulesParse parseDayRulesText(std::string_view text, std::optional<int> activeDay);
// A member value that is no object throws `PolicyShapeError`; `out` then holds the rules before.
void parseDayRulesObject(const engine::Json& data, std::optional<int> activeDay, DayRulesParse& out);
// The rules' stored text, ";"-joined (a rule without days gives an empty part).
std::string dayRulesToText(const std::vector<std::shared_ptr<DayActiveCondition>>& rules);
// The first rule holding `activeDay`.
std::optional<int> firstDayRule(const std::vector<std::shared_ptr<DayActiveCondition>>& rules, int activeDay);

// One special condition from its object; a member of the wrong kind ends the reading there
// (noted) and the values before it stay.
SpecialConditionShow parseSpecial(const engine::Json& element, PolicyNotes& notes);
// The stored form: the records of a JSON list text, `specialData`. A text that is no list gives
// none (noted); an element that is no object throws `PolicyShapeError`, `out` holding those
// before it.
void parseSpecialList(std::string_view data, std::vector<SpecialConditionShow>& out, PolicyNotes& notes);
// The stored form of a list of records: "[" the records' JSON texts ","-joined "]".
std::string specialsToText(const std::vector<SpecialConditionShow>& list);

}  // namespace muster::policy
