#pragma once
// The outside app services' common ground: before analytics, messaging or remote configuration
// may be used, the platform checks (and where it can, fixes) what they depend on on the device.
// The answer comes later, on the main thread; only "Available" lets the services start. The host
// installs one as a service of the engine; without one, the services are never available.

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// The status's name as logs show it ("Available", "UnavailableMissing", ...).
std::string_view dependencyStatusName(DependencyStatus status);
// The status of that name; none for any other text.
std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name);

class FirebaseApp {
  public:
    using DependencyAnswer = std::function<void(DependencyStatus)>;

    virtual ~FirebaseApp() = default;
    // Checks the device's dependencies; `answer` runs on the main thread on a later frame,
    // never inside this call.
    virtual void checkAndFixDependencies(DependencyAnswer answer) = 0;

    // The running engine's app services, or null.
    static FirebaseApp* currentOrNull();
};

}  // namespace engine
