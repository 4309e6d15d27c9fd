/*
 * Maps dependency statuses to log names and back through one table, and looks the app service up
 * on the running engine.
 */
#include "platform/firebase/FirebaseApp.h"

#include <array>
#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
// Both directions read this table: a new status needs a row and a larger array size, or it is
// named "UnavailableOther".
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : kNames)
        if (value == status) return name;
    // Reached only by a value with no row, such as an integer cast to the enum.
    return "UnavailableOther";
}

std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name) {
    // The match is exact, case included: "available" gives none.
    for (const auto& [value, known] : kNames)
        if (known == name) return value;
    return std::nullopt;
}

FirebaseApp* FirebaseApp::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<FirebaseApp>() : nullptr;
}

}  // namespace engine
