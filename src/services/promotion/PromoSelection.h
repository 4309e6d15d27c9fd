#pragma once
// Which of the maker's other games the promo tiles show: the stored promotion list, the games
// clicked in this run (these go last), the start of the next list (it moves on by one with each
// list asked for, so the tiles take turns) and the current game of the rotating button. Asking
// for games starts the download of their pictures into the file cache. With no promotion list
// stored every answer is none. One selection belongs to the running engine.

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace muster {

struct PromoGameOb;

class PromoSelection {
  public:
    using Game = std::shared_ptr<PromoGameOb>;

    static PromoSelection& current();

    // Replaces the promotion list; the current game and the list start begin afresh.
    void store(std::vector<Game> games);
    const std::vector<Game>& games() const { return games_; }

    // Up to `num` games from the rotating start, not-yet-clicked ones first; empty without a list.
    std::vector<Game> list(int num);
    // The current game (kept between calls), else the first not-yet-clicked one.
    Game currentGame();
    // Drops the current game and picks again.
    Game nextGame();
    // The first not-yet-clicked game whose first picture is cached, else the first with one cached.
    Game gameWithCachedIcon() const;

    // Remembers the click; a new current game is picked when it was the current one.
    void clicked(const Game& game);
    bool wasClicked(const PromoGameOb& game) const;

    // Where the game's first picture lies in the file cache.
    static std::string cachedIconPath(const PromoGameOb& game);

  private:
    Game pick();
    void downloadPictures(const PromoGameOb& game) const;
    static std::string keyOf(const PromoGameOb& game);

    std::vector<Game> games_;
    std::set<std::string> clicked_;
    size_t start_ = 0;
    Game current_;
};

}  // namespace muster
