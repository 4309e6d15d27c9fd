/*
 * Compares the remote id with the stored one and, when it is greater, refills the controller's
 * list entry by entry, saves it and starts its downloads. The id is stored as the very last step,
 * so an error thrown on the way leaves the old id in place and the same text is read again at the
 * next call.
 */
#include "services/promotion/MoreGamesConfig.h"

#include <fmt/format.h>

#include "app/MoreGameOb.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "services/ServiceKeys.h"
#include "services/remote_config/RemoteValues.h"

namespace muster::more_games_config {

namespace {
namespace rv = remote_values;

// A member for which `toText` yields no value becomes an empty string.
std::string requiredText(const engine::Json& game, std::string_view key) {
    return rv::toText(rv::required(game, key), key).value_or("");
}
}  // namespace

void parserMoregame(std::string_view remote) {
    if (remote.empty()) return;
    const engine::Json doc = rv::decodeObject(remote, "cf_more_game_android");
    const int id = rv::toInt(rv::required(doc, "id"), "id");
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    const int mem = prefs.get(service_keys::kMoreGamesId);
    engine::Log::info(fmt::format("mysdk: fir parserMoregame idcf={}, idmem={}", id, mem));
    // With 5 stored, a remote 5 or 4 changes nothing and 6 goes on.
    if (mem >= id) return;
    SDKManager* sdk = SDKManager::Instance();
    // Checked before the list or a preference is touched, so nothing is half replaced when there
    // is no controller.
    if (!sdk) throw RemoteValueError("no start-up controller for the more-games list");
    sdk->listMoreGame.clear();
    // A text without "btMore" leaves the stored button value as it was.
    if (const engine::Json* button = rv::member(doc, "btMore"))
        prefs.set(shell_keys::kMoreGamesButton, rv::toText(*button, "btMore").value_or(""));
    if (const engine::Json* games = rv::member(doc, "games")) {
        if (const engine::Json::List* list = rv::toList(*games, "games")) {
            for (const engine::Json& game : *list) {
                // Appended first: a malformed entry leaves the ones before it in the list, unsaved.
                MoreGameOb& entry = sdk->listMoreGame.emplace_back();
                if (!rv::toObject(game, "a more-games entry"))
                    throw RemoteValueError("a more-games entry is null");
                entry.gameName = requiredText(game, "name");
                entry.icon = requiredText(game, "icon");
                entry.gameId = requiredText(game, "gameId");
                entry.playAbleAds = requiredText(game, "playAbleAds");
                entry.isStatic = rv::toInt(rv::required(game, "isStatic"), "isStatic");
                entry.linkStore = requiredText(game, "linkStore");
            }
        }
        sdk->saveMoreGame();
        sdk->downMoreGame();
    }
    prefs.set(service_keys::kMoreGamesId, id);
}

}  // namespace muster::more_games_config
