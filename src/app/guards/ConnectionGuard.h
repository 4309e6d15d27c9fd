#pragma once
// Whether a network action may go ahead: always when the device reaches a network; offline only
// early in a player's life (few launches and a low level), otherwise the no-connection popup
// shows and the answer is no.

#include <functional>
#include <string>

namespace muster {

namespace ConnectionGuard {
// `showPopup` is called with the title and message when the answer is no.
bool check(const std::string& title, const std::string& msg,
           const std::function<void(const std::string&, const std::string&)>& showPopup);
}  // namespace ConnectionGuard

}  // namespace muster
