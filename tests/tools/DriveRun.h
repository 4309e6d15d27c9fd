#pragma once
// Runs the test driver program on a script, in a folder of the test's own, and gives its exit
// code, its output and standard error, and its records, one JSON value per output line.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace drivetest {

struct DriveRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> records;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs the driver in `dir` (its working and temporary folder) on `script`.
inline DriveRun drive(const std::filesystem::path& dir, const std::string& script,
                      const std::string& options = "--seed 7") {
    std::ofstream(dir / "script.txt") << script;
    std::string command = "cd '" + dir.string() + "' && TMPDIR='" + dir.string() +
                          "' '" MUSTER_BUILD_DIR "/muster-drive' " + options + " script.txt 2>stderr.txt";
    DriveRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readFile(dir / "stderr.txt");
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        run.records.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

// A sandbox `fill_by_kind` member in which no network fills a strip ad, so that the first `ad
// shown` is a full-screen one; `more` adds kinds to each network's object (as `"rewarded": false`).
inline std::string stripsUnfilled(const std::string& more = "") {
    std::string networks;
    for (const char* network : {"admob", "admob_low", "ironsource", "mytarget", "yandex"})
        networks += std::string(networks.empty() ? "" : ", ") + "\"" + network +
                    "\": {\"banner\": false, \"collapsible_banner\": false, \"rectangle\": false, "
                    "\"banner_native\": false, \"collapsible_native\": false" +
                    (more.empty() ? "" : ", " + more) + "}";
    return "\"fill_by_kind\": {" + networks + "}";
}

// An `ad` record of a strip ad (a banner of any kind), which lies beside the game as it runs on and
// stays up from level to level.
inline bool isStripAd(const nlohmann::json& record) {
    static const char* const strips[] = {"banner", "collapsible_banner", "rectangle", "banner_native",
                                         "collapsible_native"};
    if (!record.is_object() || record.value("kind", "") != "ad" || !record.contains("data")) return false;
    const std::string kind = record["data"].value("kind", "");
    for (const char* strip : strips)
        if (kind == strip) return true;
    return false;
}

// An `ad` record of an ad that plays beside the game as it runs on: a strip ad, or an audio ad
// over a slot of the running and battle screens.
inline bool playsBesideTheGame(const nlohmann::json& record) {
    return isStripAd(record) || (record.is_object() && record.value("kind", "") == "ad" &&
                                 record.contains("data") && record["data"].value("kind", "") == "audio");
}

}  // namespace drivetest
