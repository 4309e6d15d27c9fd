#include "Script.h"

#include <map>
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
        {"wait", {1, 1}},    {"until", {2, 3}},  {"tap", {1, 2}},     {"drag", {5, 5}},
        {"away", {1, 1}},    {"network", {1, 1}}, {"play", {1, 1}},   {"monkey", {1, 1}},
        {"setting", {2, 2}}, {"get", {1, 1}},     {"screenshot", {1, 1}}, {"ui", {0, 0}},
        {"stats", {0, 0}},
    };
    return table;
}

bool isNumber(const std::string& word) {
    return engine::tryParseDouble(word).has_value();
}

std::string checkArgs(const Command& c) {
    auto numeric = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < c.args.size(); ++i)
            if (!isNumber(c.args[i])) return false;
        return true;
    };
    if (c.verb == "wait" || c.verb == "away" || c.verb == "monkey" || c.verb == "play")
        return numeric(0, 1) ? "" : "expects a number";
    if (c.verb == "until" && c.args.size() == 3 && !numeric(2, 3)) return "expects seconds as its third word";
    if (c.verb == "tap" && c.args.size() == 2 && !numeric(0, 2)) return "expects X Y or a name";
    if (c.verb == "drag" && !numeric(0, 5)) return "expects X1 Y1 X2 Y2 S";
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
        if (c.verb == "setting") {
            // KEY, then the rest of the line as the value.
            if (words >> word) c.args.push_back(word);
            std::string rest;
            std::getline(words, rest);
            size_t start = rest.find_first_not_of(" \t");
            if (start != std::string::npos) c.args.push_back(rest.substr(start, rest.find_last_not_of(" \t\r") - start + 1));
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
