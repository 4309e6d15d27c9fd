#pragma once
// The update prompt: remote configuration sets what version is offered, how (0 none, 1 an
// optional prompt, 2 a forced one), after how many days from the first check, and what the
// popup says and opens. `checkUpdate` decides, at the first frame and after each parse, whether
// the start-up controller shows the popup now. An optional prompt shows once per configuration
// that asks for it, and again only after 1800 minutes; a forced one shows at every check.

#include <string_view>

#include "foundation/AppConfig.h"

namespace muster {

namespace update_prompt {

// The version this build counts as: prompts for a version below it are not due.
inline constexpr int kOwnVersion = AppConfig::verapp;

// Reads the remote "cf_game_update_android" text (empty: absent, nothing happens), stores the
// update settings and checks. A malformed text throws RemoteValueError.
void parserUpdateGame(std::string_view remote);
void checkUpdate();

}  // namespace update_prompt
}  // namespace muster
