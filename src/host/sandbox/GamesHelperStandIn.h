#pragma once
// The maker's Java games helper in the sandbox: the class "com.helper.game.KwHelper" with its
// no-argument constructor and the static methods "login"(), "submitScore"(int, String) and
// "showLeaderBoard"(), which do nothing; the Java bridge reports each call as a `plugin` record.
// A method (or the constructor) named in the sandbox's `plugin_failures` as "Class.method" throws.

#include "host/sandbox/SandboxConfig.h"

namespace host {

class GamesHelperStandIn {
  public:
    static constexpr const char* kClass = "com.helper.game.KwHelper";
    // Registers the class with the Java bridge (until its registry is reset).
    static void install(const SandboxConfig& config);
};

}  // namespace host
