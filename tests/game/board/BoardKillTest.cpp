// A kill during the board's preparation or its fight, on the real settings file: whatever frame
// it lands in, the coins, the prices and the saved board that the next launch finds are those
// of the live game at some frame's end. A child process plays the board by pointer (buys,
// merges, moves, then the fight) while a wrapper around the settings store notes, at each
// commit, a digest of the live coins, prices and board; the parent kills the child at a moment
// it chose and compares what the file holds with those digests.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameFixture.h"
#include "game/board/BattleController.h"
#include "game/board/ChessRecord.h"
#include "game/board/Tiled.h"
#include "game/track/LevelController.h"
#include "game/units/AICharacter.h"
#include "host/desktop/SqliteSettingsBackend.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

using namespace muster;

namespace {

namespace fs = std::filesystem;

constexpr int kMostCommits = 1 << 14;
constexpr const char* kGold = "game_res_gold";
constexpr const char* kUserData = "qrn_user_data";  // the bought counts, from which the prices come

// What the child tells the parent through memory they share.
struct Watch {
    std::atomic<int> frames{0};        // frames the child has run on the board
    std::atomic<int> commits{0};       // commits that returned
    std::atomic<int> inCommit{0};      // a commit has begun and not returned
    std::atomic<int> fighting{0};      // the fight has started
    std::atomic<uint64_t> pending{0};  // the digest of the commit under way
    uint64_t committed[kMostCommits];
};

uint64_t digest(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Coins, bought counts and the board's pieces in one text, the pieces in tile order.
std::string stateText(int gold, const std::string& userData, std::vector<ChessStats> pieces) {
    std::sort(pieces.begin(), pieces.end(), [](const ChessStats& a, const ChessStats& b) {
        return std::tie(a.index, a.level, a.type) < std::tie(b.index, b.level, b.type);
    });
    std::string text = std::to_string(gold) + "|" + userData + "|";
    for (const ChessStats& p : pieces)
        text +=
            std::to_string(int(p.type)) + ":" + std::to_string(p.level) + "@" + std::to_string(p.index) + ";";
    return text;
}

std::vector<ChessStats> piecesOf(const std::string& chessInfo) {
    return parseChessManager(chessInfo, [](const std::string&) {}).chessPieces;
}

BattleController* liveBoard() {
    auto* level = LevelController::Instance();
    return level ? level->currentBattleController.get() : nullptr;
}

// The live game's state at this moment: the stored coins and counts (the game keeps them in the
// store's memory) and the board as it stands, or the saved one before a board exists.
std::string liveState(engine::Settings& s) {
    std::vector<ChessStats> pieces;
    if (BattleController* b = liveBoard()) {
        for (auto& h : b->allyCrowd)
            if (AICharacter* u = h.get(); u && u->level > 0)
                pieces.push_back({u->chessType, u->level, u->index});
    } else {
        pieces = piecesOf(s.getString("chess_info", ""));
    }
    return stateText(s.getInt(kGold, 0), s.getString(kUserData, ""), pieces);
}

class WatchedBackend final : public engine::SettingsBackend {
  public:
    WatchedBackend(std::unique_ptr<engine::SettingsBackend> inner, Watch& watch)
        : inner_(std::move(inner)), watch_(watch) {}
    void watchLive(engine::Settings* settings) { settings_ = settings; }
    std::vector<std::pair<std::string, engine::SettingValue>> loadAll() override { return inner_->loadAll(); }
    bool commit(const std::vector<engine::SettingWrite>& writes, std::string& error) override {
        if (settings_) watch_.pending = digest(liveState(*settings_));
        watch_.inCommit = 1;
        bool ok = inner_->commit(writes, error);
        if (ok && settings_ && watch_.commits < kMostCommits) {
            watch_.committed[watch_.commits] = watch_.pending;
            ++watch_.commits;
        }
        watch_.inCommit = 0;
        return ok;
    }

  private:
    std::unique_ptr<engine::SettingsBackend> inner_;
    Watch& watch_;
    engine::Settings* settings_ = nullptr;
};

class BoardKillTest : public gametest::GameFixture {
  protected:
    // The child: the game on the settings file in `dir`, taken to the board, played there by
    // pointer until it is killed.
    [[noreturn]] void playForever(const fs::path& dir, Watch& watch, uint32_t seed) {
        launch({});
        std::string error;
        auto file = host::SqliteSettingsBackend::open(dir, *clock, error);
        if (!file) _exit(3);
        auto watched = std::make_unique<WatchedBackend>(std::move(file), watch);
        WatchedBackend* view = watched.get();
        settings = engine::Settings::install(*app, std::move(watched));
        settings->setInt("check_firstplay", 1);
        settings->setInt(kGold, 1'000'000);
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(dir, MUSTER_ASSET_DIR));
        content::registerGameScene(*app);
        app->loadScene(content::kGameScene);
        app->step();
        SDKManager::CBFinishShowLanAge().raise(0);
        app->step();
        view->watchLive(settings.get());
        play();
        grow(8);
        liveBoard()->PrepareBattle();
        app->runFrames(120);
        std::mt19937 random(seed);
        int moves = 0;
        for (;;) {
            BattleController* b = liveBoard();
            if (b && GameManager::BattleState == BattleState::PREPARE) {
                if (++moves > 30) {
                    tap("Fight");
                    watch.fighting = 1;
                } else if (random() % 3 == 0) {
                    tap(random() % 2 ? "BuyMelee" : "BuyRanger");
                } else {
                    dragBetweenTiles(*b, random);
                }
            } else {
                step();
            }
        }
    }

    void step() {
        app->step();
        ++watchFrames_;
        if (watch_) watch_->frames = watchFrames_;
    }
    void tap(const char* control) {
        auto c = engine::EventSystem::of(*app).findControl(control);
        if (!c) return step();
        engine::Input::of(*app).pushPointerDown(c->centre);
        step();
        engine::Input::of(*app).pushPointerUp(c->centre);
        step();
    }
    engine::Vec2 onScreen(BattleController& b, engine::Vec3 world) {
        engine::Vec3 p = engine::Screen::of(*app).worldToScreenPoint(*b.cam, world);
        return {p.x, p.y};
    }
    // A unit dragged onto another tile: a move to a free one, a merge or a refusal on a taken one.
    void dragBetweenTiles(BattleController& b, std::mt19937& random) {
        std::vector<Tiled*> taken;
        for (auto& t : b.gridAlly)
            if (t && t->character) taken.push_back(t.get());
        if (taken.empty()) return step();
        Tiled* from = taken[random() % taken.size()];
        Tiled* to = b.gridAlly[random() % b.gridAlly.size()].get();
        engine::Vec2 a = onScreen(b, from->transform().position());
        engine::Vec2 z = onScreen(b, to->transform().position());
        engine::Input& input = engine::Input::of(*app);
        input.pushPointerDown(a);
        step();
        for (int i = 1; i <= 4; ++i) {
            input.pushPointerMove(a + (z - a) * (float(i) / 4));
            step();
        }
        input.pushPointerUp(z);
        step();
    }

    Watch* watch_ = nullptr;
    int watchFrames_ = 0;
};

}  // namespace

TEST_F(BoardKillTest, AKillOnTheBoardLeavesCoinsPricesAndBoardOfSomeFramesEnd) {
    constexpr int kRounds = 16;
    void* shared = mmap(nullptr, sizeof(Watch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::mt19937 random(20261229);
    int inPreparation = 0, inFight = 0;
    for (int round = 0; round < kRounds; ++round) {
        host::testing::TempDir dir;
        auto* watch = new (shared) Watch;
        // Half the kills land while the board is prepared, half during the fight.
        const bool duringFight = round % 2 == 1;
        const int frames = int(random() % 150) + 1;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            watch_ = watch;
            playForever(dir.path(), *watch, uint32_t(round + 1));
        }
        // Waits on the child's own progress, not on time: the kill comes a chosen number of
        // frames into the phase, at a moment within a frame that the scheduler picks.
        int start = -1;
        for (;;) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child died by itself in round " << round;
            if (!duringFight || watch->fighting) {
                if (start < 0) start = watch->frames;
                if (watch->frames - start >= frames) break;
            }
            std::this_thread::yield();
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        (watch->fighting ? inFight : inPreparation)++;

        std::string error;
        static const engine::ManualWallClock readClock(apptest::kStartUtcMillis);
        auto file = host::SqliteSettingsBackend::open(dir.path(), readClock, error);
        ASSERT_TRUE(file) << error;
        std::map<std::string, engine::SettingValue> stored;
        for (auto& [k, v] : file->loadAll()) stored[k] = v;
        auto text = [&](const char* key) {
            auto it = stored.find(key);
            auto* s = it == stored.end() ? nullptr : std::get_if<std::string>(&it->second);
            return s ? *s : std::string();
        };
        auto it = stored.find(kGold);
        int gold = it == stored.end() ? 0 : std::get<int32_t>(it->second);
        uint64_t found = digest(stateText(gold, text(kUserData), piecesOf(text("chess_info"))));
        bool known = watch->inCommit && found == watch->pending.load();
        for (int i = 0; i < watch->commits && !known; ++i) known = watch->committed[i] == found;
        EXPECT_TRUE(known) << "round " << round << ": the file holds coins, prices and a board that the game "
                           << "never had at a frame's end: "
                           << stateText(gold, text(kUserData), piecesOf(text("chess_info")));
        watch->~Watch();
    }
    munmap(shared, sizeof(Watch));
    EXPECT_GT(inPreparation, 0);
    EXPECT_GT(inFight, 0);
}
