/*
 * Names fetch statuses and reads the names back, parses remote texts as numbers anew on each read,
 * and finds the service on the running engine.
 */
#include "platform/firebase/RemoteConfig.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/text/Numbers.h"

namespace engine {

std::string_view lastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Failure";
}

std::optional<LastFetchStatus> lastFetchStatusFromName(std::string_view name) {
    // Searches through the naming function, so both directions agree; a new status must join this
    // list too, or its name is not found.
    for (LastFetchStatus status :
         {LastFetchStatus::Success, LastFetchStatus::Failure, LastFetchStatus::Pending})
        if (lastFetchStatusName(status) == name) return status;
    return std::nullopt;
}

std::optional<int64_t> RemoteValue::asLong() const {
    return tryParseLong(text_);
}

std::optional<double> RemoteValue::asDouble() const {
    auto value = tryParseDouble(text_);
    // Parsing may succeed with NaN or an infinity, which must not reach callers as a number.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

RemoteConfig* RemoteConfig::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<RemoteConfig>() : nullptr;
}

}  // namespace engine
