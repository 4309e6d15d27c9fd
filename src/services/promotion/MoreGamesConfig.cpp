#include "services/promotion/MoreGamesConfig.h"

#include "platform/core/Log.h"

namespace muster::more_games_config {

void parserMoregame(std::string_view remote) {
    if (remote.empty()) return;
    engine::Log::info("mysdk: fir parserMoregame");
}

}  // namespace muster::more_games_config
