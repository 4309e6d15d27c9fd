/*
 * Answers whether a network action may go on, asking the network first and the player's progress
 * only when offline.
 */
#include "app/guards/ConnectionGuard.h"

#include "app/ShellKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/engine/Engine.h"
#include "platform/web/Web.h"

namespace muster::ConnectionGuard {

bool check(const std::string& title, const std::string& msg,
           const std::function<void(const std::string&, const std::string&)>& showPopup) {
    // An engine without a web service counts as online.
    if (auto* web = engine::Engine::current().service<engine::Web>(); !web || web->reachable()) return true;
    auto& prefs = PlayerPrefsBase::Instance();
    // Both limits are exclusive and both must hold: with limits of 3 launches and level 5, launch
    // 2 at level 4 passes, level 5 does not.
    if (prefs.get(shell_keys::kLaunches) < prefs.get(shell_keys::kOfflineLaunches) &&
        GameRes::LevelCommon() < prefs.get(shell_keys::kOfflineLevel))
        return true;  // new players may play offline
    if (showPopup) showPopup(title, msg);
    return false;
}

}  // namespace muster::ConnectionGuard
