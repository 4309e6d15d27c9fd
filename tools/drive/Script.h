#pragma once
// The driver's script: one command a line, `#` starts a comment. Parsing checks each command's
// words up front, so a bad script fails before the app starts.

#include <optional>
#include <string>
#include <vector>

namespace muster::drive {

struct Command {
    std::string verb;               // wait, until, tap, drag, away, network, play, monkey, setting, get, ...
    std::vector<std::string> args;  // the words after the verb (a setting's value keeps its spaces)
    int line = 0;
};

struct ParseResult {
    std::vector<Command> commands;
    std::string error;  // empty when the script is sound
};

ParseResult parseScript(const std::string& text);

}  // namespace muster::drive
