#include "Script.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "platform/text/Numbers.h"

namespace muster::drive {

namespace {

struct Arity {
    int min;
    int max;
};

// How many words each command takes.
const std::map<std::string, Arity>& verbs() {
    static const std::map<std::string, Arity> table = {
        {"wait", {1, 1}},       {"until", {2, 3}}, {"tap", {1, 2}},    {"drag", {5, 5}},    {"away", {1, 1}},
        {"network", {1, 1}},    {"play", {1, 1}},  {"monkey", {1, 1}}, {"setting", {2, 2}}, {"get", {1, 1}},
        {"screenshot", {1, 1}}, {"ui", {0, 0}},    {"stats", {0, 0}},
    };
    return table;
}

// Simulated spans are counted in frames, which must fit an int; the wall clock can jump further.
constexpr double kLongestRunSeconds = 1e7;
constexpr double kLongestAwaySeconds = 1e9;

bool isNumber(const std::string& word) {
    std::optional<double> value = engine::tryParseDouble(word);
    return value && std::isfinite(*value);
}

bool isSpan(const std::string& word, double longest) {
    std::optional<double> value = engine::tryParseDouble(word);
    return value && *value >= 0 && *value <= longest;
}

std::string checkArgs(const Command& c) {
    auto numeric = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < c.args.size(); ++i)
            if (!isNumber(c.args[i])) return false;
        return true;
    };
    if (c.verb == "wait" || c.verb == "monkey" || c.verb == "play")
        return isSpan(c.args[0], kLongestRunSeconds) ? "" : "expects a number from 0 to 10000000";
    if (c.verb == "away")
        return isSpan(c.args[0], kLongestAwaySeconds) ? "" : "expects seconds from 0 to 1000000000";
    if (c.verb == "until" && c.args.size() == 3 && !isSpan(c.args[2], kLongestRunSeconds))
        return "expects seconds from 0 to 10000000 as its third word";
    if (c.verb == "drag" && !(numeric(0, 4) && isSpan(c.args[4], kLongestRunSeconds)))
        return "expects X1 Y1 X2 Y2 S";
    if (c.verb == "network" && c.args[0] != "on" && c.args[0] != "off") return "expects on or off";
    return "";
}

}  // namespace

ParseResult parseScript(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        Command c;
        c.line = lineNo;
        if (!(words >> c.verb)) continue;
        auto it = verbs().find(c.verb);
        if (it == verbs().end()) {
            result.error = "line " + std::to_string(lineNo) + ": unknown command '" + c.verb + "'";
            return result;
        }
        std::string word;
        if (c.verb == "tap") {
            // X Y, or else the rest of the line as a name or label, which may hold spaces.
            std::vector<std::string> all;
            while (words >> word) all.push_back(word);
            if (all.size() == 2 && isNumber(all[0]) && isNumber(all[1])) {
                c.args = all;
            } else if (!all.empty()) {
                std::string name = all[0];
                for (size_t i = 1; i < all.size(); ++i) name += " " + all[i];
                c.args.push_back(name);
            }
        } else if (c.verb == "setting") {
            // KEY, then the rest of the line as the value.
            if (words >> word) c.args.push_back(word);
            std::string rest;
            std::getline(words, rest);
            size_t start = rest.find_first_not_of(" \t");
            if (start != std::string::npos)
                c.args.push_back(rest.substr(start, rest.find_last_not_of(" \t\r") - start + 1));
        } else {
            while (words >> word) c.args.push_back(word);
        }
        if (int(c.args.size()) < it->second.min || int(c.args.size()) > it->second.max) {
            result.error = "line " + std::to_string(lineNo) + ": wrong number of words for '" + c.verb + "'";
            return result;
        }
        if (std::string why = checkArgs(c); !why.empty()) {
            result.error = "line " + std::to_string(lineNo) + ": '" + c.verb + "' " + why;
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

}  // namespace muster::drive
