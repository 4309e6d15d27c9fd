#include "services/promotion/UpdatePrompt.h"

#include "platform/core/Log.h"

namespace muster::update_prompt {

void parserUpdateGame(std::string_view remote) {
    if (remote.empty()) return;
    engine::Log::info("mysdk: fir parserUpdateGame");
}

void checkUpdate() {
    engine::Log::info("mysdk: fir checkUpdate");
}

}  // namespace muster::update_prompt
