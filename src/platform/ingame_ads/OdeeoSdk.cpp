/*
 * Names the close and show-failure reasons as text and finds the service to call: the running
 * engine's, or a shared null one when either is absent.
 */
#include "platform/ingame_ads/OdeeoSdk.h"

#include "platform/engine/Engine.h"

namespace engine {

std::string_view odeeoCloseReasonName(OdeeoCloseReason reason) {
    switch (reason) {
        case OdeeoCloseReason::Finished:
            return "Finished";
        case OdeeoCloseReason::UserClose:
            return "UserClose";
        case OdeeoCloseReason::Error:
            return "Error";
    }
    // A value outside the enum falls through the switch and reads as an error.
    return "Error";
}

std::string_view odeeoShowFailReasonName(OdeeoShowFailReason reason) {
    switch (reason) {
        case OdeeoShowFailReason::NotAvailable:
            return "NotAvailable";
        case OdeeoShowFailReason::AlreadyPlaying:
            return "AlreadyPlaying";
        case OdeeoShowFailReason::Error:
            return "Error";
    }
    return "Error";
}

// Never returns null itself, but callbacks() on the null service does, so callers must test that
// pointer.
OdeeoSdk& OdeeoSdk::current() {
    static NullOdeeoSdk none;
    Engine* engine = Engine::currentOrNull();
    OdeeoSdk* found = engine ? engine->service<OdeeoSdk>() : nullptr;
    return found ? *found : none;
}

}  // namespace engine
