#pragma once
// The more-games list of the start-up controller, as remote configuration replaces it: a list
// with an id newer than the stored one replaces the controller's list, stores it and starts the
// download of its pictures.

#include <string_view>

namespace muster::more_games_config {

// Reads the remote "cf_more_game_android" text (empty: absent, nothing happens). A malformed
// text throws RemoteValueError; games read before the error stay in the list, unsaved.
void parserMoregame(std::string_view remote);

}  // namespace muster::more_games_config
