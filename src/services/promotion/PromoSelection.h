#pragma once
// Which of the maker's other games the promotion views show. The promotion list is stored in
// the settings ("cf_game_promo", written by remote configuration, or by the sandbox's list in
// the test driver), and every answer reads it from there: the rotating button's pick, which
// moves on through the games not yet clicked; the more-games panel's list, whose start moves on
// with each list; the native slots' promotion card, which picks among the games with the card's
// picture. Clicks are stored with their device time; the button's and panel's expire after a
// day, the native slots' start over once every card game was clicked. Picks start the download
// of the games' first pictures into the file cache. With no list stored every answer is none.
// One selection belongs to the running engine; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace muster {

struct PromoGameOb;

class PromoSelection {
  public:
    using Game = std::shared_ptr<PromoGameOb>;
    enum class Orient { Vertical = 0, Horizontal = 1 };

    static PromoSelection& current();

    // ---- the stored list ----
    // Writes the list as the stored one, exactly as remote configuration does, and drops the
    // button's pick.
    void store(const std::vector<Game>& games);
    // The stored text of a list: {"games":[{...},...]} without spaces.
    static std::string storedText(const std::vector<Game>& games);
    // A record from one element of a list: "name", "pkg", "appid", "icon", "link" and "des" must
    // be texts; "ad_h" and "ad_v" are read when present. Throws RemoteValueError otherwise.
    static Game getGameObFromData(const engine::Json& gameData);
    // Reads the remote "cf_game_promo_android" text (empty: absent). A higher "ver" clears the
    // stored list and the next picks; the remote list is stored only when it has a game the
    // stored one lacks. Throws RemoteValueError on a malformed text.
    void parserPromo(std::string_view remote);

    // ---- the button and the panel ----
    Game getGamePromo();
    Game nextGamePromo();
    // The first unclicked game whose first picture is cached, else the first cached one.
    Game getGameHasIcon() const;
    // Up to `num` games from the stored start, unclicked ones first; none without a list.
    std::vector<Game> getListGamePromo(int num);
    void onClickPromoGame(const Game& game);
    // Drops button and panel clicks older than a day.
    void checkOvertimePromoClick();

    // ---- native slots ----
    Game getGame4Native(Orient orient);
    Game nextPromo4Native();
    void onclickNativePromo(const Game& game);

    // Whether the click text holds a click of the package.
    static bool wasClicked(std::string_view clicks, std::string_view pkg);
    // Where the game's first picture lies in the file cache.
    static std::string cachedIconPath(const PromoGameOb& game);

  private:
    void downLoadIconPromoGame(const engine::Json& games, std::string_view pkgstart) const;
    static void appendClick(bool native, const std::string& pkg);
    // The click's event and its attribution report.
    static void reportClick(const PromoGameOb& game, const char* event);
    // Opens the game's link when it is longer than 10 characters, else its store page.
    static void openGame(const PromoGameOb& game);

    Game gamePromoCurr_;
    Game gameNtPromoCurr_;
    int64_t tMemPromo4Native_ = -1;
};

}  // namespace muster
