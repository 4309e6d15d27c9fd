#pragma once
// The command line of both programs, the game and the test driver, and the two configuration
// files it names: the app's addresses and keys, and the sandbox's behaviour. Files given on the
// command line override members of the defaults in the asset folder. A bad option or an
// unreadable or invalid file ends the program with one line on standard error and exit code 2.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/sandbox/SandboxConfig.h"

namespace host {

// The app's outside addresses and keys. Every member of the file is kept by name as text; the
// common ones have fields. Members whose names end in "_key" or "_secret" are secrets: they are
// never logged (`describe` shows them masked). The audio partner's placement id is no key but is
// masked as one: it goes to the ads layer through the app values. "picture_max_side" bounds the pictures the
// codec decodes (pixels on either side; 4096 when not given).
struct AppConfig {
    std::string ingestUrl;
    std::string ingestKey;
    std::string probeUrl;
    std::string timeUrl;
    std::string logUrl;
    std::map<std::string, std::string, std::less<>> values;

    // The member's text, or `fallback` when the file has none.
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    static bool isSecret(std::string_view name);
    // Whether the member's value is kept out of every log line: the secrets and the audio
    // partner's placement id.
    static bool isMasked(std::string_view name);
    // "name=value" pairs for a log line, secrets masked.
    std::string describe() const;
};

enum class Program { Game, Driver };

struct Options {
    std::filesystem::path dataDir;
    bool dataDirIsTemporary = false;  // the driver's fresh folder, which it may remove at its end
    std::filesystem::path remoteConfigFile;
    // The remote configuration: key and value, in the file's order; a value that is not a text
    // is given as its JSON text.
    std::vector<std::pair<std::string, std::string>> remoteConfig;
    AppConfig app;
    SandboxConfig sandbox;
    int width = 540;
    int height = 960;
    uint64_t seed = 1;
    bool debug = false;
    std::string script;  // the driver's script file; "-" is standard input
};

// The outcome of parsing: options to run with, or an exit code (0 after --help, 2 after an
// error) with the text to print (one line for an error).
struct OptionsResult {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

inline constexpr int kBadOptionExitCode = 2;

// `assetDir` holds config/app.json, config/sandbox.json and config/remote.json.
OptionsResult parseOptions(Program program, int argc, const char* const* argv,
                           const std::filesystem::path& assetDir);
// Parses, or prints the message (help to standard output, an error to standard error) and exits.
Options parseOptionsOrExit(Program program, int argc, const char* const* argv,
                           const std::filesystem::path& assetDir);

}  // namespace host
