#include "app/guards/ConnectionGuard.h"

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/engine/Engine.h"
#include "platform/web/Web.h"

namespace muster::ConnectionGuard {

namespace {
constexpr int kDefaultOfflineLaunches = 10;
constexpr int kDefaultOfflineLevel = 50;
}  // namespace

bool check(const std::string& title, const std::string& msg,
           const std::function<void(const std::string&, const std::string&)>& showPopup) {
    if (auto* web = engine::Engine::current().service<engine::Web>(); !web || web->reachable()) return true;
    auto& prefs = PlayerPrefsBase::Instance();
    if (prefs.getInt("mem_gl_count_play", 0) <
            prefs.getInt("cf_count_open_checkcon", kDefaultOfflineLaunches) &&
        GameRes::LevelCommon() < prefs.getInt("cf_lv_checkcon", kDefaultOfflineLevel))
        return true;  // new players may play offline
    if (showPopup) showPopup(title, msg);
    return false;
}

}  // namespace muster::ConnectionGuard
