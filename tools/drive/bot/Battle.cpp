// The battle board, as a player plays it while the preparation is open: merge equal units by
// dragging one onto the other, buy a few units with the coins there are, then start the fight
// with Fight. The bot sees the board only through the marks the content puts on it: each tile
// ("tile", labelled with its index), each unit ("unit", labelled with its side, kind and level,
// as "ally melee 2"), the plane and the flyer; it never reads the game's state. Every choice,
// whether to merge or buy, which pair, which kind, how many, and each pause, is drawn from the
// bot's random source.
//
// While the first merge is taught the board's controls are put away: the bot merges a pair, then
// moves a unit onto a free tile, as the hand shows, until they come back.

#include <algorithm>
#include <cmath>
#include <optional>

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

// The board's controls.
constexpr const char* kFight = "Fight";
constexpr const char* kBuy[] = {"BuyMelee", "BuyRanger"};
// A unit stands on the tile whose centre is this near on the screen, in pixels.
constexpr float kOnTile = 40;
// The most units it buys on one board, and how often it merges a pair it sees (the rest of the
// time it leaves it, as a player sometimes does).
constexpr int kMostBuys = 4;
constexpr float kMergeChance = 0.85f;
// Pauses between two moves on the board, and the drag's length, in seconds.
constexpr float kSoonest = 0.3f;
constexpr float kLatest = 0.9f;
constexpr double kDragSeconds = 0.4;
// A board not seen for this long is a new one.
constexpr double kNewBoard = 3;
// Moves on one board at most, so that a board that never changes cannot hold the bot.
constexpr int kMostMoves = 16;

struct Piece {
    engine::Vec2 at{0};  // the tile's centre on the screen
    std::string label;   // the unit's, as "ally melee 1"
};

// The ally units that stand on tiles, and how many tiles are free (and where).
struct BoardView {
    std::vector<Piece> pieces;
    int freeTiles = 0;
    std::vector<engine::Vec2> free;
};

BoardView viewOf(const Look& look) {
    BoardView view;
    std::vector<const engine::Sighting*> units;
    for (auto& m : look.sight.marks)
        if (m.kind == "unit" && m.label.rfind("ally ", 0) == 0) units.push_back(&m);
    for (auto& tile : look.sight.marks) {
        if (tile.kind != "tile") continue;
        const engine::Sighting* on = nullptr;
        for (auto* u : units)
            if (glm::length(u->screen - tile.screen) < kOnTile) on = u;
        if (on)
            view.pieces.push_back({tile.screen, on->label});
        else {
            ++view.freeTiles;
            view.free.push_back(tile.screen);
        }
    }
    return view;
}

// The preparation while its controls are put away to teach the first merge: the board in sight,
// every ally unit standing on a tile (not a crowd still running towards it), and nothing to tap.
bool beingTaught(const Look& look) {
    if (look.anyReachable()) return false;
    int allies = 0;
    for (auto& m : look.sight.marks)
        if (m.kind == "unit" && m.label.rfind("ally ", 0) == 0) ++allies;
    return allies > 0 && int(viewOf(look).pieces.size()) == allies;
}

class BattlePolicy : public Policy {
  public:
    std::string_view name() const override { return "battle"; }
    bool wants(const Look& look) const override { return look.shown(kFight) != nullptr || beingTaught(look); }

    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        const engine::VisibleControl* fight = look.ready(kFight);
        if (!fight) {
            if (beingTaught(look)) followTheHand(look, hand, chance);
            return;
        }
        if (look.t - lastSeen_ > kNewBoard) startBoard(look, chance);
        lastSeen_ = look.t;
        if (look.t < nextMove_) return;
        BoardView view = viewOf(look);
        noteLastMove(view);
        if (moves_ < kMostMoves) {
            if (merging_ && tryMerge(view, hand, chance)) return pause(look, chance);
            if (buysLeft_ > 0 && view.freeTiles > 0 && tryBuy(look, view, hand, chance))
                return pause(look, chance);
        }
        answer_.tapWhenDue(*fight, look, hand, chance);
    }

  private:
    // A merge of the first pair there is, else a unit moved onto a free tile.
    void followTheHand(const Look& look, Hand& hand, engine::Random& chance) {
        if (look.t < nextMove_) return;
        BoardView view = viewOf(look);
        for (size_t i = 0; i < view.pieces.size(); ++i)
            for (size_t j = i + 1; j < view.pieces.size(); ++j)
                if (view.pieces[i].label == view.pieces[j].label) {
                    hand.drag(view.pieces[i].at, view.pieces[j].at, kDragSeconds);
                    return pause(look, chance);
                }
        if (view.pieces.empty() || view.free.empty()) return;
        const Piece& unit = view.pieces[size_t(chance.range(0, int(view.pieces.size())))];
        hand.drag(unit.at, view.free[size_t(chance.range(0, int(view.free.size())))], kDragSeconds);
        pause(look, chance);
    }

    void startBoard(const Look& look, engine::Random& chance) {
        buysLeft_ = chance.range(0, kMostBuys + 1);
        merging_ = true;
        moves_ = 0;
        last_.reset();
        nextMove_ = look.t + chance.range(kSoonest, kLatest);
    }

    void pause(const Look& look, engine::Random& chance) {
        ++moves_;
        nextMove_ = look.t + chance.range(kSoonest, kLatest);
    }

    // A move that changed nothing on the board is not made again on it.
    void noteLastMove(const BoardView& view) {
        if (!last_) return;
        bool same =
            view.pieces.size() == last_->before.pieces.size() && view.freeTiles == last_->before.freeTiles;
        if (same) {
            if (last_->wasBuy)
                buysLeft_ = 0;
            else
                merging_ = false;
        }
        last_.reset();
    }

    bool tryMerge(const BoardView& view, Hand& hand, engine::Random& chance) {
        std::vector<std::pair<size_t, size_t>> pairs;
        for (size_t i = 0; i < view.pieces.size(); ++i)
            for (size_t j = i + 1; j < view.pieces.size(); ++j)
                if (view.pieces[i].label == view.pieces[j].label) pairs.push_back({i, j});
        if (pairs.empty() || chance.range(0.0f, 1.0f) > kMergeChance) return false;
        auto [a, b] = pairs[size_t(chance.range(0, int(pairs.size())))];
        if (chance.range(0, 2) == 1) std::swap(a, b);
        last_ = Move{view, false};
        hand.drag(view.pieces[a].at, view.pieces[b].at, kDragSeconds);
        return true;
    }

    bool tryBuy(const Look& look, const BoardView& view, Hand& hand, engine::Random& chance) {
        std::vector<const engine::VisibleControl*> ready;
        for (const char* name : kBuy)
            if (auto* c = look.ready(name)) ready.push_back(c);
        if (ready.empty()) return false;
        const engine::VisibleControl* buy = ready[size_t(chance.range(0, int(ready.size())))];
        --buysLeft_;
        last_ = Move{view, true};
        hand.tap(spotOn(*buy, chance));
        return true;
    }

    struct Move {
        BoardView before;
        bool wasBuy = false;
    };
    Answer answer_;
    double lastSeen_ = -1e9;
    double nextMove_ = 0;
    int buysLeft_ = 0;
    int moves_ = 0;
    bool merging_ = true;
    std::optional<Move> last_;
};

}  // namespace

std::unique_ptr<Policy> battlePolicy() {
    return std::make_unique<BattlePolicy>();
}

}  // namespace muster::bot
