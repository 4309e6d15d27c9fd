/*
 * Turns the script's text into typed commands, stopping at the first bad line. parseScript cuts
 * off a line's comment, takes the first word as the verb and looks it up in a table built from the
 * alternatives of `Action`. The command's parse then reads the rest through a Words object, whose
 * stream only moves forward, so words must be taken in the order they are written. A parse reports
 * trouble by throwing WrongCount or BadWords, which parseScript turns into an error naming the
 * line and the verb.
 */
#include "Script.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/text/Numbers.h"

namespace muster::drive {

namespace {

// Simulated spans are counted in frames, which must fit an int; the wall clock can jump further.
constexpr double kLongestRunSeconds = 1e7;
constexpr double kLongestAwaySeconds = 1e9;

constexpr int kMostLevels = 10000;
// The digits repeat kLongestRunSeconds, as do several messages in the parses below, so a new limit
// must be changed in each.
constexpr const char* kRunSpan = "expects a number from 0 to 10000000";

// A parse stops with one of these: the line holds too few or too many words for its verb, or a
// word does not read as the verb expects (`why` follows the verb in the message).
struct WrongCount {};
struct BadWords {
    std::string why;
};

}  // namespace

class Words {
  public:
    explicit Words(std::string rest) : in_(std::move(rest)) {}

    // The words left, split at white space; there must be `min` to `max` of them.
    std::vector<std::string> take(size_t min, size_t max) {
        // This reads the line to its end, so nothing can be taken after it. `take(0, 0)` is how a
        // verb without arguments rejects stray words.
        std::vector<std::string> all;
        for (std::string word; in_ >> word;) all.push_back(word);
        if (all.size() < min || all.size() > max) throw WrongCount{};
        return all;
    }

    // The next word, or an empty one at the end of the line.
    std::string word() {
        std::string word;
        in_ >> word;
        return word;
    }

    // The rest of the line without the white space around it; empty when nothing is left.
    std::string rest() {
        std::string rest;
        std::getline(in_, rest);
        size_t start = rest.find_first_not_of(" \t");
        if (start == std::string::npos) return "";
        // Inner spaces stay as written. For "  a b " the start is 2 and the last kept character 4,
        // so 3 characters are copied. The end trim also drops the \r that a Windows line end
        // leaves after the text.
        return rest.substr(start, rest.find_last_not_of(" \t\r") - start + 1);
    }

    static bool isNumber(const std::string& word) {
        std::optional<double> value = engine::tryParseDouble(word);
        return value && std::isfinite(*value);
    }

    // A finite number.
    static double number(const std::string& word, const char* why) {
        if (!isNumber(word)) throw BadWords{why};
        return *engine::tryParseDouble(word);
    }

    // A whole number from 0 to `most`.
    static int count(const std::string& word, int most, const char* why) {
        std::optional<double> value = engine::tryParseDouble(word);
        // NaN fails the first comparison and infinity the second, so the cast below stays in
        // range. 2.5 fails because its floor is 2.
        if (!(value && *value >= 0 && *value <= most && std::floor(*value) == *value)) throw BadWords{why};
        return int(*value);
    }

    // Seconds, or a count, from 0 to `longest`.
    static double span(const std::string& word, double longest, const char* why) {
        std::optional<double> value = engine::tryParseDouble(word);
        if (!(value && *value >= 0 && *value <= longest)) throw BadWords{why};
        return *value;
    }

  private:
    std::istringstream in_;
};

namespace command {

Wait Wait::parse(Words& words) {
    return {.seconds = Words::span(words.take(1, 1)[0], kLongestRunSeconds, kRunSpan)};
}

Until Until::parse(Words& words) {
    std::vector<std::string> w = words.take(2, 3);
    Until until{.kind = w[0], .name = w[1]};
    if (w.size() > 2)
        until.seconds =
            Words::span(w[2], kLongestRunSeconds, "expects seconds from 0 to 10000000 as its third word");
    return until;
}

Tap Tap::parse(Words& words) {
    std::vector<std::string> w = words.take(1, std::numeric_limits<size_t>::max());
    // Exactly two numeric words make a point, so a control labelled `3 4` cannot be tapped by
    // name. Other words are joined with single spaces, whatever spacing the script had.
    if (w.size() == 2 && Words::isNumber(w[0]) && Words::isNumber(w[1]))
        return {.point = engine::Vec2{float(Words::number(w[0], "")), float(Words::number(w[1], ""))}};
    Tap tap;
    tap.name = w[0];
    for (size_t i = 1; i < w.size(); ++i) tap.name += " " + w[i];
    return tap;
}

Drag Drag::parse(Words& words) {
    std::vector<std::string> w = words.take(5, 5);
    const char* why = "expects X1 Y1 X2 Y2 S";
    std::array<float, 4> xy{};
    for (size_t i = 0; i < xy.size(); ++i) xy[i] = float(Words::number(w[i], why));
    return {
        .from = {xy[0], xy[1]}, .to = {xy[2], xy[3]}, .seconds = Words::span(w[4], kLongestRunSeconds, why)};
}

Away Away::parse(Words& words) {
    return {.seconds = Words::span(words.take(1, 1)[0], kLongestAwaySeconds,
                                   "expects seconds from 0 to 1000000000")};
}

Network Network::parse(Words& words) {
    std::string state = words.take(1, 1)[0];
    if (state != "on" && state != "off") throw BadWords{"expects on or off"};
    return {.on = state == "on"};
}

Paid Paid::parse(Words& words) {
    std::vector<std::string> w = words.take(2, 2);
    Paid paid;
    if (w[0] == "admob") {
        std::optional<int64_t> value = engine::tryParseLong(w[1]);
        if (!value || *value < 0) throw BadWords{"expects a whole number of billionths"};
        paid.billionths = *value;
        return paid;
    }
    if (w[0] != "iron" && w[0] != "max") throw BadWords{"expects admob, iron or max"};
    paid.network = w[0] == "iron" ? Network::Iron : Network::Max;
    paid.dollars = Words::number(w[1], "expects a number of dollars");
    return paid;
}

Play Play::parse(Words& words) {
    std::vector<std::string> w = words.take(1, 4);
    Play play;
    // Where the optional limit would stand: word 1 in `play 3 120`, word 3 in `play until KIND
    // NAME 120`. `take` allows for the longer form, so the shorter one checks its own count below.
    size_t limitAt = 1;
    if (w[0] == "until") {
        if (w.size() < 3) throw WrongCount{};
        play.untilKind = w[1];
        play.untilName = w[2];
        limitAt = 3;
    } else {
        if (w.size() > 2) throw WrongCount{};
        play.levels = Words::count(w[0], kMostLevels, "expects a whole number of levels from 0 to 10000");
    }
    if (w.size() > limitAt)
        play.seconds =
            Words::span(w[limitAt], kLongestRunSeconds, "expects its limit in seconds from 0 to 10000000");
    return play;
}

Monkey Monkey::parse(Words& words) {
    return {.seconds = Words::span(words.take(1, 1)[0], kLongestRunSeconds, kRunSpan)};
}

Setting Setting::parse(Words& words) {
    Setting setting{.key = words.word()};
    std::string value = words.rest();
    if (setting.key.empty() || value.empty()) throw WrongCount{};
    // The integer is tried first because a whole number reads as a float too: `5` is stored as an
    // integer, what only the float parser accepts as a float, and the rest as text.
    if (auto i = engine::tryParseInt(value))
        setting.value = *i;
    else if (auto f = engine::tryParseFloat(value))
        setting.value = *f;
    else
        setting.value = value;
    return setting;
}

Get Get::parse(Words& words) {
    return {.key = words.take(1, 1)[0]};
}

Screenshot Screenshot::parse(Words& words) {
    return {.file = words.take(1, 1)[0]};
}

Ui Ui::parse(Words& words) {
    words.take(0, 0);
    return {};
}

Sight Sight::parse(Words& words) {
    words.take(0, 0);
    return {};
}

Stats Stats::parse(Words& words) {
    words.take(0, 0);
    return {};
}

Board Board::parse(Words& words) {
    words.take(0, 0);
    return {};
}

Image Image::parse(Words& words) {
    return {.url = words.take(1, 1)[0]};
}

Download Download::parse(Words& words) {
    auto w = words.take(1, 2);
    return {.url = w[0], .path = w.size() > 1 ? w[1] : std::string()};
}

OnlineTime OnlineTime::parse(Words& words) {
    words.take(0, 0);
    return {};
}

namespace {
// A key by its name: one letter or digit, F1-F12, Escape or Back; None for anything else.
engine::Key keyNamed(const std::string& name) {
    // Single letters and digits are settled first, so `f` is the letter and only longer names are
    // tried as function keys.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return engine::keyFor(name[0]);
    std::string lower;
    for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "escape" || lower == "back") return engine::Key::Back;
    if (lower.size() >= 2 && lower[0] == 'f') {
        std::optional<int32_t> n = engine::tryParseInt(lower.substr(1));
        // The digits-only check turns down a sign or other character that the number parser might
        // let through. `F12` gives n = 12 and lands 11 after F1, which needs F1 to F12 to have
        // consecutive values in engine::Key.
        if (n && *n >= 1 && *n <= 12 && lower.find_first_not_of("0123456789", 1) == std::string::npos)
            return engine::Key(int(engine::Key::F1) + *n - 1);
    }
    return engine::Key::None;
}
}  // namespace

Key Key::parse(Words& words) {
    auto w = words.take(1, 2);
    Key key{.key = keyNamed(w[0])};
    if (key.key == engine::Key::None) throw BadWords{"expects a letter, a digit, F1 to F12, Escape or Back"};
    if (w.size() > 1)
        key.seconds = Words::span(w[1], kLongestRunSeconds, "expects seconds from 0 to 10000000");
    return key;
}

LowMemory LowMemory::parse(Words& words) {
    words.take(0, 0);
    return {};
}

Promo Promo::parse(Words& words) {
    words.take(0, 0);
    return {};
}

Show Show::parse(Words& words) {
    return {.resource = words.take(1, 1)[0]};
}

Message Message::parse(Words& words) {
    // Members in braces are initialised in order, so the object is read before the method. An
    // empty method therefore also covers a missing object, and one check is enough; the text may
    // be empty.
    Message message{.object = words.word(), .method = words.word()};
    if (message.method.empty()) throw WrongCount{};
    message.text = words.rest();
    return message;
}

PluginCallback PluginCallback::parse(Words& words) {
    PluginCallback c{.interfaceName = words.word()};
    std::string instance = words.word();
    c.method = words.word();
    std::string list = words.rest();
    if (c.interfaceName.empty() || instance.empty() || c.method.empty() || list.empty()) throw WrongCount{};
    // `count` accepts 0, so the lower bound of 1 needs the check that follows.
    c.instance = Words::count(instance, std::numeric_limits<int>::max(), "expects an object's number from 1");
    if (c.instance < 1) throw BadWords{"expects an object's number from 1"};
    // With exceptions off, malformed JSON yields a discarded value, which is not an array, so bad
    // syntax and a wrong top-level type end in the same message.
    auto json = nlohmann::json::parse(list, nullptr, false);
    if (!json.is_array()) throw BadWords{"expects its arguments as a JSON array"};
    // The explicit types pick the variant's alternative. Integers must be tested before
    // `is_number`, which holds for them too and would make them doubles: `[1, 2.5, null]` becomes
    // an int64_t, a double and a monostate, and `[]` leaves no arguments. Nested arrays and
    // objects are refused.
    for (const auto& v : json) {
        if (v.is_null())
            c.args.emplace_back(std::monostate{});
        else if (v.is_string())
            c.args.emplace_back(v.get<std::string>());
        else if (v.is_boolean())
            c.args.emplace_back(v.get<bool>());
        else if (v.is_number_integer())
            c.args.emplace_back(v.get<int64_t>());
        else if (v.is_number())
            c.args.emplace_back(v.get<double>());
        else
            throw BadWords{"expects texts, numbers, booleans or null as arguments"};
    }
    return c;
}

// ---- billboards ----
Billboard Billboard::parse(Words& words) {
    auto w = words.take(1, 6);
    Billboard b;
    if (w[0] == "slots" || w[0] == "free") {
        if (w.size() != 1) throw WrongCount{};
        b.mode = w[0] == "slots" ? Mode::Slots : Mode::Free;
        return b;
    }
    b.count = Words::count(w[0], 60, "expects a count from 1 to 60, slots or free");
    if (b.count < 1) throw BadWords{"expects a count from 1 to 60, slots or free"};
    // Options may come in any order, and a repeated size or point replaces the earlier one. `at`
    // needs two numbers behind it and skips them: in `3 at 100 200` it stands at index 1, i
    // becomes 3 and the loop ends at 4. Without both numbers it falls to the error branch.
    for (size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "Size6x5" || w[i] == "Size4x3Video") {
            b.size = w[i];
        } else if (w[i] == "default") {
            b.withDefault = true;
        } else if (w[i] == "at" && i + 2 < w.size() && Words::isNumber(w[i + 1]) &&
                   Words::isNumber(w[i + 2])) {
            b.at = engine::Vec2{float(std::stod(w[i + 1])), float(std::stod(w[i + 2]))};
            i += 2;
        } else {
            throw BadWords{"expects Size6x5, Size4x3Video, at X Y or default"};
        }
    }
    return b;
}
// ---- end of billboards ----

}  // namespace command

namespace {

// The verbs, found through the entries of `Action`.
using Parser = Action (*)(Words&);

template <class C>
Action parseAs(Words& words) {
    return C::parse(words);
}

// The pointer only carries the variant's type, from which the compiler deduces the list of
// commands; it is never read, so null will do. The keys view the static `verb` constants, which
// outlive the table.
template <class... C>
std::map<std::string_view, Parser> parsersOf(const std::variant<C...>*) {
    return {{C::verb, &parseAs<C>}...};
}

// Compares each pair once, at compile time. A map built from a list keeps just one of two equal
// keys, so without this a command sharing a verb could silently become unreachable.
template <class... C>
constexpr bool verbsAreDistinct(const std::variant<C...>*) {
    std::array<std::string_view, sizeof...(C)> verbs{C::verb...};
    for (size_t i = 0; i < verbs.size(); ++i)
        for (size_t j = i + 1; j < verbs.size(); ++j)
            if (verbs[i] == verbs[j]) return false;
    return true;
}
static_assert(verbsAreDistinct(static_cast<const Action*>(nullptr)), "two commands share a verb");

const std::map<std::string_view, Parser>& parsers() {
    static const std::map<std::string_view, Parser> table = parsersOf(static_cast<const Action*>(nullptr));
    return table;
}

}  // namespace

std::string_view Command::verb() const {
    return std::visit([](const auto& c) { return c.verb; }, action);
}

ParseResult parseScript(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a `#`, `find` gives npos and substr keeps the whole line. A `#` cuts the line
        // wherever it stands, also inside a URL or a text.
        std::istringstream line(raw.substr(0, raw.find('#')));
        std::string verb;
        // Blank and comment-only lines are skipped after being counted, so the numbers in messages
        // match the script.
        if (!(line >> verb)) continue;
        // Commands parsed before the bad line stay in the result, so a caller must look at `error`
        // before running them.
        auto failed = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            return result;
        };
        auto parser = parsers().find(verb);
        if (parser == parsers().end()) return failed("unknown command '" + verb + "'");
        std::string rest;
        std::getline(line, rest);
        Words words(rest);
        try {
            result.commands.push_back({parser->second(words), lineNo});
        } catch (const WrongCount&) {
            return failed("wrong number of words for '" + verb + "'");
        } catch (const BadWords& bad) {
            return failed("'" + verb + "' " + bad.why);
        }
    }
    return result;
}

}  // namespace muster::drive
