#pragma once
// The start-up controller's more-games list: read from and written to the setting
// "my_more_game_data_mem" (records joined by ";"), and its pictures and playable ads fetched
// into the file cache at start-up and after remote configuration rebuilt the list. Nothing in
// the app shows the list; the downloads only fill the cache.

#include <vector>

#include "app/MoreGameOb.h"

namespace muster::MoreGames {

// Appends every stored record that reads; bad ones are skipped.
void load(std::vector<MoreGameOb>& list);
void save(const std::vector<MoreGameOb>& list);
// Fetches the more-games button's picture, and each entry's playable ad and icon.
void download(const std::vector<MoreGameOb>& list);

}  // namespace muster::MoreGames
