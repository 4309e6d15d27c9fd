// The battle board, as a player plays it while the preparation is open: merge equal units by
// dragging one onto the other, buy a few units with the coins there are, then start the fight
// with Fight. The bot sees the board only through the marks the content puts on it: each tile
// ("tile", labelled with its index), each unit ("unit", labelled with its side, kind and level,
// as "ally melee 2"), the plane and the flyer; it never reads the game's state. Every choice,
// whether to merge or buy, which pair, which kind, how many, and each pause, is drawn from the
// bot's random source.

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
// The most units it buys on one board, and how often, at a move, it merges a pair it sees (the
// rest of the time it waits a moment, as a player sometimes does).
constexpr int kMostBuys = 4;
constexpr float kMergeChance = 0.85f;
// Pauses between two moves on the board, and the drag's length, in seconds.
constexpr float kSoonest = 0.3f;
constexpr float kLatest = 0.9f;
constexpr double kDragSeconds = 0.4;
// The merge lesson: tries on one board at most, and the pause before trying again, in seconds.
constexpr int kMostLessonTries = 8;
constexpr double kLessonRetry = 2;
// A board not seen for this long is a new one.
constexpr double kNewBoard = 3;
// Moves on one board at most, so that a board that never changes cannot hold the bot.
constexpr int kMostMoves = 40;

struct Piece {
    engine::Vec2 at{0};  // the tile's centre on the screen
    std::string label;   // the unit's, as "ally melee 1"
};

// The ally units that stand on tiles, and the free tiles' centres.
struct BoardView {
    std::vector<Piece> pieces;
    std::vector<engine::Vec2> freeTiles;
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
        else
            view.freeTiles.push_back(tile.screen);
    }
    return view;
}

class BattlePolicy : public Policy {
  public:
    std::string_view name() const override { return "battle"; }
    bool wants(const Look& look) const override { return look.shown(kFight) != nullptr || inLesson(look); }

    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (inLesson(look)) return lesson(look, hand, chance);
        const engine::VisibleControl* fight = look.ready(kFight);
        if (!fight) return;
        if (look.t - lastSeen_ > kNewBoard) startBoard(look, chance);
        lastSeen_ = look.t;
        if (look.t < nextMove_) return;
        BoardView view = viewOf(look);
        noteLastMove(view);
        if (moves_ < kMostMoves) {
            if (merging_ && hasPair(view)) {
                // Now and then it leaves the pairs it sees for a moment, as a player sometimes
                // does, but it comes back to them: a merge frees a tile the reserve fills at Fight.
                if (chance.range(0.0f, 1.0f) <= kMergeChance) merge(view, hand, chance);
                return pause(look, chance);
            }
            if (buysLeft_ > 0 && !view.freeTiles.empty() && tryBuy(look, view, hand, chance))
                return pause(look, chance);
        }
        answer_.tapWhenDue(*fight, look, hand, chance);
    }

  private:
    // The first board's lesson: a hand shows a pair to merge, then a unit to move onto a free
    // tile, while every control is hidden. A try made while the units still walk to their tiles,
    // or while a card covers the board, changes nothing, so it is made again after a while, a few
    // times a board at most. Tries alternate between a merge and a move.
    bool inLesson(const Look& look) const {
        if (lessonTries_ >= kMostLessonTries || look.anyGameControl()) return false;
        BoardView view = viewOf(look);
        return !view.pieces.empty();
    }

    void lesson(const Look& look, Hand& hand, engine::Random& chance) {
        if (look.t < nextLesson_) return;
        BoardView view = viewOf(look);
        std::vector<std::pair<size_t, size_t>> pairs;
        for (size_t i = 0; i < view.pieces.size(); ++i)
            for (size_t j = i + 1; j < view.pieces.size(); ++j)
                if (view.pieces[i].label == view.pieces[j].label) pairs.push_back({i, j});
        bool move = !view.freeTiles.empty() && (pairs.empty() || lessonTries_ % 2 == 1);
        engine::Vec2 from{0}, to{0};
        if (move) {
            from = view.pieces[size_t(chance.range(0, int(view.pieces.size())))].at;
            to = view.freeTiles[size_t(chance.range(0, int(view.freeTiles.size())))];
        } else if (!pairs.empty()) {
            auto [a, b] = pairs[size_t(chance.range(0, int(pairs.size())))];
            from = view.pieces[a].at;
            to = view.pieces[b].at;
        } else {
            return;
        }
        ++lessonTries_;
        hand.drag(from, to, kDragSeconds);
        nextLesson_ = look.t + kLessonRetry + chance.range(kSoonest, kLatest);
    }

    void startBoard(const Look& look, engine::Random& chance) {
        buysLeft_ = chance.range(0, kMostBuys + 1);
        lessonTries_ = 0;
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
        bool same = view.pieces.size() == last_->before.pieces.size() &&
                    view.freeTiles.size() == last_->before.freeTiles.size();
        if (same) {
            if (last_->wasBuy)
                buysLeft_ = 0;
            else
                merging_ = false;
        }
        last_.reset();
    }

    static std::vector<std::pair<size_t, size_t>> pairsOf(const BoardView& view) {
        std::vector<std::pair<size_t, size_t>> pairs;
        for (size_t i = 0; i < view.pieces.size(); ++i)
            for (size_t j = i + 1; j < view.pieces.size(); ++j)
                if (view.pieces[i].label == view.pieces[j].label) pairs.push_back({i, j});
        return pairs;
    }
    static bool hasPair(const BoardView& view) { return !pairsOf(view).empty(); }

    void merge(const BoardView& view, Hand& hand, engine::Random& chance) {
        auto pairs = pairsOf(view);
        auto [a, b] = pairs[size_t(chance.range(0, int(pairs.size())))];
        if (chance.range(0, 2) == 1) std::swap(a, b);
        last_ = Move{view, false};
        hand.drag(view.pieces[a].at, view.pieces[b].at, kDragSeconds);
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
    int lessonTries_ = 0;
    double nextLesson_ = 0;
    std::optional<Move> last_;
};

}  // namespace

std::unique_ptr<Policy> battlePolicy() {
    return std::make_unique<BattlePolicy>();
}

}  // namespace muster::bot
