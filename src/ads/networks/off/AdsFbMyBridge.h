#pragma once
// The bridge to the switched-off Facebook plug-in. Its plug-in object is never made in this build,
// so there is no bridge (`Instance` is always null) and the callers that pass it the native
// full-screen exclusion grid skip it.

#include <string>

namespace muster {

class AdsFbMyBridge {
  public:
    static AdsFbMyBridge* Instance() { return nullptr; }
    // The native full-screen exclusion grid, as the AdMob adapter reads it. Unreachable while
    // there is no bridge: no plug-in object takes it.
    void setCfNtFullFbExcluse(int /*rows*/, int /*columns*/, const std::string& /*areaExcluse*/) {}
};

}  // namespace muster
