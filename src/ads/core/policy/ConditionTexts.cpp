/*
 * Reads the policy's condition texts into records and writes some of them back as text. Each
 * parser splits on its own separator and hands the pieces to a narrower one, down to single
 * integers. Most bad input is skipped or ends one record, with some cases noted for the caller to
 * log, whereas objects of the wrong shape throw PolicyShapeError. Results go into return values
 * and the caller's arguments, and no state is kept between calls.
 */
#include "ads/core/policy/ConditionTexts.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster::policy {

namespace {

using engine::SplitMode;

constexpr std::string_view kRotation = "cir:";
constexpr std::string_view kFallback = "re:";
constexpr std::string_view kIronFirstFrom = "cir:8";
constexpr std::string_view kIronFirstTo = "cir:3";
constexpr std::string_view kMyTargetLast = ",8";
constexpr int kIronLogicOn = 1;
constexpr size_t kIntervalFields = 3;
constexpr size_t kStepLevelFields = 3;
constexpr size_t kFullRwNumbers = 6;
// A day rule element or a stored special list this short carries nothing.
constexpr size_t kShortText = 3;

void note(PolicyNotes& notes, engine::LogLevel level, std::string text) {
    notes.push_back({level, std::move(text)});
}

std::string notAnInteger(std::string_view field) {
    return "\"" + std::string(field) + "\" is not an integer";
}

// The integer of `value` as remote JSON carries it, or the reason it is none.
std::optional<int> jsonInt(const engine::Json& value) {
    return value.toInt32();
}

// Both ends count, so a rule from 4 to 9 holds day 4 and day 9. An all-zero rule holds day 0.
bool holds(const DayActiveCondition& rule, int day) {
    return rule.dayStart <= day && day <= rule.dayEnd;
}

}  // namespace

// "cir:3#re:0,10,20" sets `circle` to 3 and `re` to 0, 10, 20. A "cir:" group with no integer
// codes empties its list, which differs from leaving the group out. Groups with another prefix are
// passed over.
void applyStepText(std::string_view text, std::vector<int>& circle, std::vector<int>& re) {
    for (const std::string& group : engine::split(text, '#', SplitMode::DropEmpty)) {
        std::vector<int>* target = nullptr;
        std::string_view codes;
        if (engine::startsWith(group, kRotation)) {
            target = &circle;
            codes = std::string_view(group).substr(kRotation.size());
        } else if (engine::startsWith(group, kFallback)) {
            target = &re;
            codes = std::string_view(group).substr(kFallback.size());
        } else {
            continue;
        }
        *target = parseCodeList(codes);
    }
}

bool ironFirstApplies(std::optional<int> statusLogicIron, std::string_view countrycode,
                      std::string_view text) {
    // An absent logic value compares unequal to 1, so the rewrite then stays off.
    return statusLogicIron == kIronLogicOn && countrycode == "ru" && engine::startsWith(text, kIronFirstFrom);
}

std::string ironFirstRewrite(std::string_view text) {
    // "cir:8,0" becomes "cir:3,0" and, with no 8 left, "cir:3,0,8". The addition goes at the end
    // of the whole text, so with a "re:" group last it joins the fallback codes: "cir:8,0#re:10"
    // ends as "cir:3,0#re:10,8".
    std::string out = engine::replaceAll(text, kIronFirstFrom, kIronFirstTo);
    if (out.find('8') == std::string::npos) out += kMyTargetLast;
    return out;
}

std::vector<int> parseCodeList(std::string_view text) {
    std::vector<int> codes;
    for (const std::string& element : engine::split(text, ',', SplitMode::DropEmpty))
        if (std::optional<int> code = engine::tryParseInt(element)) codes.push_back(*code);
    return codes;
}

IntervalLevelShowfull parseInterval(std::string_view element, PolicyNotes& notes) {
    IntervalLevelShowfull record;
    // Empty fields are kept, since a field's position says what it is and a dropped one would
    // shift the rest.
    const std::vector<std::string> fields = engine::split(element, ',', SplitMode::KeepEmpty);
    if (fields.size() != kIntervalFields) return record;
    int values[kIntervalFields] = {};
    for (size_t i = 0; i < kIntervalFields; ++i) {
        std::optional<int> value = engine::tryParseInt(fields[i]);
        if (!value) {
            note(notes, engine::LogLevel::Info, "mysdk: fromStringData ex=" + notAnInteger(fields[i]));
            return record;
        }
        values[i] = *value;
        // The bounds are stored as they are read, so a record that fails on a later field keeps
        // them. Its `deltal4Show` is still -1, which is what marks it as unread.
        if (i == 0) record.startlevel = *value;
        if (i == 1) record.endLevel = *value;
    }
    // The start must be strictly below the end: "1,10,2" gives 2, but "5,5,2" gives -1.
    record.deltal4Show = record.startlevel < record.endLevel ? values[2] : -1;
    return record;
}

std::vector<IntervalLevelShowfull> parseIntervals(std::string_view data, PolicyNotes& notes) {
    std::vector<IntervalLevelShowfull> list;
    for (const std::string& element : engine::split(data, ';', SplitMode::KeepEmpty)) {
        IntervalLevelShowfull record = parseInterval(element, notes);
        // Drops the -1 marker along with any other negative interval, while an interval of 0 is
        // kept.
        if (record.deltal4Show >= 0) list.push_back(record);
    }
    return list;
}

// Writes the form that parseIntervals reads. An empty list gives an empty text.
std::string intervalsToText(const std::vector<IntervalLevelShowfull>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ';';
        out += engine::toText(list[i].startlevel) + "," + engine::toText(list[i].endLevel) + "," +
               engine::toText(list[i].deltal4Show);
    }
    return out;
}

StepLevelShowfull parseStepLevel(std::string_view element, PolicyNotes& notes) {
    StepLevelShowfull record;
    const std::vector<std::string> fields = engine::split(element, ';', SplitMode::KeepEmpty);
    if (fields.size() != kStepLevelFields) return record;
    std::optional<int> start = engine::tryParseInt(fields[0]);
    // The second field is parsed only once the first has been read, so the note below names the
    // first field that failed.
    std::optional<int> end = start ? engine::tryParseInt(fields[1]) : std::nullopt;
    if (!start || !end) {
        const std::string& bad = start ? fields[1] : fields[0];
        note(notes, engine::LogLevel::Info,
             "mysdk: StepLevelShowfull fromStringData ex=" + notAnInteger(bad));
        if (start) record.startlevel = *start;
        return record;
    }
    record.startlevel = *start;
    record.endLevel = *end;
    // The bounds stay but both step lists are empty, and parseStepLevels leaves such a record out.
    if (fields[2].empty()) return record;
    note(notes, engine::LogLevel::Info, "mysdk: StepLevelShowfull fromStringData data=" + fields[2]);
    // The third field is a step text with its own "#" and "," separators, which is why ";" parts
    // the fields here and "&" parts the records.
    applyStepText(fields[2], record.fullStepShowCircle, record.fullStepShowRe);
    return record;
}

std::vector<StepLevelShowfull> parseStepLevels(std::string_view data, PolicyNotes& notes) {
    std::vector<StepLevelShowfull> list;
    for (const std::string& element : engine::split(data, '&', SplitMode::KeepEmpty)) {
        StepLevelShowfull record = parseStepLevel(element, notes);
        // Either list is enough: a range with fallback codes and no rotation is kept.
        if (!record.fullStepShowCircle.empty() || !record.fullStepShowRe.empty())
            list.push_back(std::move(record));
    }
    return list;
}

// Where ranges overlap, the earlier record wins. The pointer leads into `list`, so it must not be
// used after that list is changed or destroyed.
const StepLevelShowfull* stepLevelFor(const std::vector<StepLevelShowfull>& list, int level) {
    for (const StepLevelShowfull& record : list)
        if (record.startlevel <= level && level <= record.endLevel) return &record;
    return nullptr;
}

void applyFullRw(std::string_view text, int* const (&numbers)[6], PolicyNotes& notes) {
    const std::vector<std::string> fields = engine::split(text, ',', SplitMode::KeepEmpty);
    // Fields past the sixth are ignored, so a longer text is still accepted.
    if (fields.size() < kFullRwNumbers) return;
    for (size_t i = 0; i < kFullRwNumbers; ++i) {
        // Each number is written before the next field is read. If the third field fails, the
        // first two targets are already changed and the last four keep their old values.
        std::optional<int> value = engine::tryParseInt(fields[i]);
        if (!value) {
            note(notes, engine::LogLevel::Info, "mysdk: parserFullRw ex=" + notAnInteger(fields[i]));
            return;
        }
        *numbers[i] = *value;
    }
}

DayRulesParse parseDayRulesText(std::string_view text, std::optional<int> activeDay) {
    DayRulesParse out;
    for (const std::string& element : engine::split(text, ';', SplitMode::DropEmpty)) {
        // A rule with all four fields has at least seven characters, as in "1,3,0,0", so this
        // skips stray fragments. A longer element adds a rule even when its field count is wrong,
        // and that rule stays all zero.
        if (element.size() <= kShortText) continue;
        auto rule = std::make_shared<DayActiveCondition>();
        rule->fromStringData(element);
        out.rules.push_back(rule);
        // A later match overwrites an earlier one, so the last rule wins here, whereas
        // firstDayRule returns the first. For rules 1 to 3 and 2 to 5 on day 2, this gives index 1
        // and firstDayRule gives 0.
        if (activeDay && holds(*rule, *activeDay)) out.lastMatch = int(out.rules.size()) - 1;
    }
    return out;
}

void parseDayRulesObject(const engine::Json& data, std::optional<int> activeDay, DayRulesParse& out) {
    const engine::Json::Dict* members = data.asDict();
    // Data that is not an object adds nothing and does not throw. The exception is kept for the
    // member values.
    if (!members) return;
    for (const auto& [key, value] : *members) {
        // One key may name several ranges: "1,3;10,12" adds two separate rules, each filled from
        // the same value.
        for (const std::string& part : engine::split(key, ';', SplitMode::DropEmpty)) {
            const std::vector<std::string> days = engine::split(part, ',', SplitMode::DropEmpty);
            if (days.size() != 2) continue;
            std::optional<int> first = engine::tryParseInt(days[0]);
            std::optional<int> last = engine::tryParseInt(days[1]);
            // Reversed ranges such as "3,1" and ranges that end at day 0 or earlier are skipped.
            // The value is checked only after this test, so a key without a usable range cannot
            // throw.
            if (!first || !last || *last < *first || *last <= 0) continue;
            auto rule = std::make_shared<DayActiveCondition>();
            rule->dayStart = *first;
            rule->dayEnd = *last;
            // The rule is listed and matched before its value is read. On a throw below, `out`
            // therefore already holds this rule, with whatever pacing had been read and 0 for the
            // rest.
            out.rules.push_back(rule);
            if (activeDay && holds(*rule, *activeDay)) out.lastMatch = int(out.rules.size()) - 1;
            if (!value.isDict()) throw PolicyShapeError("the day rule \"" + key + "\" is not an object");
            // An absent member leaves its number at 0, while one that is present but not an
            // integer ends the whole parse.
            if (value.contains("dtShow")) {
                std::optional<int> seconds = jsonInt(value["dtShow"]);
                if (!seconds) throw PolicyShapeError("\"dtShow\" of \"" + key + "\" is not an integer");
                rule->setDeltaTime(*seconds);
            }
            if (value.contains("dCall")) {
                std::optional<int> calls = jsonInt(value["dCall"]);
                if (!calls) throw PolicyShapeError("\"dCall\" of \"" + key + "\" is not an integer");
                rule->deltaCall = *calls;
            }
        }
    }
}

std::string dayRulesToText(const std::vector<std::shared_ptr<DayActiveCondition>>& rules) {
    std::string out;
    for (size_t i = 0; i < rules.size(); ++i) {
        if (i > 0) out += ';';
        // toString may set a `deltaTime` under a second to 0, so writing the text can change the
        // shared rules although the vector is const.
        out += rules[i]->toString();
    }
    return out;
}

// Returns a position in `rules`, valid as long as the vector keeps its order. No match gives none,
// not 0, because 0 is the first rule.
std::optional<int> firstDayRule(const std::vector<std::shared_ptr<DayActiveCondition>>& rules,
                                int activeDay) {
    for (size_t i = 0; i < rules.size(); ++i)
        if (holds(*rules[i], activeDay)) return int(i);
    return std::nullopt;
}

SpecialConditionShow parseSpecial(const engine::Json& element, PolicyNotes& notes) {
    SpecialConditionShow record;
    struct IntMember {
        const char* key;
        int SpecialConditionShow::*field;
    };
    // The order of this table is the reading order and so decides what survives a bad member: if
    // "end" fails, `startCon` keeps its value while `deltal4Show` and both step texts stay at
    // their defaults.
    static constexpr IntMember kInts[] = {{"start", &SpecialConditionShow::startCon},
                                          {"end", &SpecialConditionShow::endCon},
                                          {"delta", &SpecialConditionShow::deltal4Show}};
    for (const IntMember& member : kInts) {
        // A missing member is no error: its field keeps the default and reading goes on.
        if (!element.contains(member.key)) continue;
        std::optional<int> value = jsonInt(element[member.key]);
        if (!value) {
            note(notes, engine::LogLevel::Info,
                 std::string("mysdk: fromStringData ex=\"") + member.key + "\" is not an integer");
            return record;
        }
        record.*member.field = *value;
    }
    struct TextMember {
        const char* key;
        std::string SpecialConditionShow::*field;
    };
    static constexpr TextMember kTexts[] = {{"full", &SpecialConditionShow::stepFull},
                                            {"gift", &SpecialConditionShow::stepGift}};
    for (const TextMember& member : kTexts) {
        if (!element.contains(member.key)) continue;
        const engine::Json& value = element[member.key];
        // The texts are read after the integers, so a bad "full" leaves the range and interval in
        // place but also keeps "gift" from being read.
        if (!value.isText()) {
            note(notes, engine::LogLevel::Info,
                 std::string("mysdk: fromStringData ex=\"") + member.key + "\" is not a text");
            return record;
        }
        record.*member.field = value.text();
    }
    return record;
}

// Records are appended to `out` without clearing it, so a caller that wants to replace a list must
// empty it first.
void parseSpecialList(std::string_view data, std::vector<SpecialConditionShow>& out, PolicyNotes& notes) {
    std::optional<engine::Json> decoded = engine::Json::parse(data);
    if (!decoded || !decoded->isList()) {
        note(notes, engine::LogLevel::Warning,
             "mysdk: ObjectAdsCf parSerSpecialStep ex=the stored specials are not a JSON list");
        return;
    }
    for (const engine::Json& element : *decoded->asList()) {
        if (!element.isDict()) throw PolicyShapeError("a stored special condition is not an object");
        // A record that parseSpecial could read only in part is still added, with the values it
        // had reached.
        out.push_back(parseSpecial(element, notes));
    }
}

// An empty list gives "[]", which parseSpecialList accepts as a list without records and without a
// note. An empty text would not do as the stored form, since it is no JSON list.
std::string specialsToText(const std::vector<SpecialConditionShow>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        out += list[i].toJsonOb();
    }
    return out + "]";
}

}  // namespace muster::policy
