#pragma once
// How the sandbox's stand-ins behave, read from the sandbox configuration file: the device's
// country, language and memory, whether the network is reachable, the attribution conversion data,
// and per ad network whether loads fill, how long each answer takes on the wall clock, and whether
// shows fail or are refused. For the test driver also the simulated clock's start and zone.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct NetworkBehaviour {
    bool fill = true;           // a load finds an ad
    int64_t delayMillis = 500;  // wall-clock time until each answer
    bool showFailure = false;   // a show is taken, then fails
    bool showRefusal = false;   // a show is refused at once
};

struct SandboxConfig {
    std::string country = "us";
    std::string language = "en";
    int memoryMb = 4096;
    bool online = true;
    // The attribution conversion data (key, value as text; other JSON values as their JSON text),
    // or none when the install counts as organic without data.
    std::optional<std::vector<std::pair<std::string, std::string>>> conversion;
    std::map<std::string, NetworkBehaviour, std::less<>> networks;
    // The Android platform's answers.
    int sdkLevel = 33;
    int navigationBarHeight = 48;  // pixels
    bool notificationPermission = false;
    // The simulated clock of the test driver: UTC start and the zone's offset.
    int64_t startUtcMillis = 1'893'499'200'000;  // 2030-01-01T12:00:00Z
    int utcOffsetMinutes = 0;

    // The behaviour of a network by its name in `fill`; a network not listed fills at once.
    NetworkBehaviour network(std::string_view name) const {
        auto it = networks.find(name);
        return it == networks.end() ? NetworkBehaviour{} : it->second;
    }
};

}  // namespace host
