/*
 * Runs the prize wheel: it fills the pieces, turns the wheel and pays what was won. Initialize
 * builds the piece views and fills them through UpdateRewardWheel. A spin comes from the free
 * button or a rewarded ad; Spin chooses the prize before the wheel moves, the tween only shows it,
 * and CompleteSpin pays it. Spin counts and the next free time live in the stored preferences, and
 * update reads that time to switch the buttons.
 */
#include "game/rewards/LuckySpin.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "foundation/GameKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/ChessRecord.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/FXConnection.h"
#include "game/rewards/LocalTimeText.h"
#include "game/screens/MainMenu.h"
#include "game/screens/UIManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {

constexpr int64_t kMinStoredLength = 4;  // a stored free time shorter than this is unset

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

void play(const char* clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(clip, 1, 0);
}

// The saved board; an unreadable one counts as new, with a warning that keeps its old text.
ChessManager savedBoard(const char* who) {
    const std::string text = PlayerPrefsUtil::chessInfo();
    bool broken = false;
    ChessManager board = parseChessManager(text, [&](const std::string& what) {
        broken = true;
        engine::Log::warning(std::string(who) + ": the saved board " + what);
    });
    // The raw text is logged once, after parsing, however many problems were reported.
    if (broken) engine::Log::warning(std::string(who) + ": the saved board was \"" + text + "\"");
    return board;
}

}  // namespace

// The level is padded to two digits: a ranger of level 3 gives "CardAtlas/Ranger03".
std::string LuckySpin::cardName(ChessType type, int level) {
    return fmt::format("CardAtlas/{}{:02}", type == ChessType::RANGER ? "Ranger" : "Melee", level);
}

std::string LuckySpin::cardSprite(ChessType type) {
    return type == ChessType::RANGER ? "ui/unit-ranger.svg" : "ui/unit-melee.svg";
}

void LuckySpin::Initialize(MainMenu* menu) {
    mainMenu = engine::Handle<MainMenu>(menu);
    engine::Handle<LuckySpin> self(this);
    // Listeners are added on the first call only, while the angles, views and prizes below are set
    // up on each call.
    if (!wired_) {
        wired_ = true;
        auto bind = [&](engine::Button* button, void (LuckySpin::*action)()) {
            if (button)
                button->onClick.addListener([self, action] {
                    if (self) ((*self).*action)();
                });
        };
        bind(spinWithAD.get(), &LuckySpin::SpinWithAD);
        bind(spinFree.get(), &LuckySpin::FreeSpin);
        bind(close.get(), &LuckySpin::Close);
    }
    if (spinWithAD) spinWithAD->gameObject().setActive(false);
    const wheel::Angles angles = wheel::anglesFor(int(wheelPieces.size()));
    pieceAngle = angles.piece;
    halfPieceAngle = angles.half;
    halfPieceAngleWithPaddings = angles.halfWithPaddings;
    CheckResetDay();

    engine::Engine& engine = engine::Engine::current();
    pieces.clear();
    for (size_t i = 0; i < wheelPieces.size(); ++i) {
        // Spin takes the landing angle from this index, so it must match the place the view is
        // turned to below.
        wheelPieces[i].index = int(i);
        engine::GameObject* view =
            pieceHolder ? engine.instantiate(pieceTemplate, pieceHolder.get()) : nullptr;
        Piece* piece = view ? view->getComponent<Piece>() : nullptr;
        // A missing view still takes its slot, which keeps pieces in step with wheelPieces;
        // showPiece skips it.
        pieces.emplace_back(piece);
        if (view) view->transform().setLocalEulerAngles({0, 0, -pieceAngle * float(i)});
        engine::GameObject* line = lineHolder ? engine.instantiate(lineTemplate, lineHolder.get()) : nullptr;
        // Lines sit half a piece beyond the piece's centre, on its border. With a piece of 45
        // degrees, piece 2 is turned to -90 and its line to -112.5.
        if (line) line->transform().setLocalEulerAngles({0, 0, -(halfPieceAngle + pieceAngle * float(i))});
    }
    UpdateRewardWheel();
}

// The stored time marks the day the two spin counters belong to, not the last turn of the wheel:
// Spin raises the counters but does not write it. When no readable time is stored, the counters
// keep their values.
void LuckySpin::CheckResetDay() {
    const int64_t now = localNowMillis();
    auto stored = parseLocalTime(prefs().get(game_keys::kLastSpinTime));
    if (!stored) {
        // Missing, or a text that does not read back: the reference day starts now.
        prefs().set(game_keys::kLastSpinTime, formatLocalTime(now));
        return;
    }
    if (!wheel::newDay(*stored, now)) return;
    prefs().set(game_keys::kSpinAds, 0);
    prefs().set(game_keys::kSpins, 0);
    prefs().set(game_keys::kLastSpinTime, formatLocalTime(now));
}

void LuckySpin::UpdateRewardWheel() {
    engine::Random& random = engine::Engine::current().random();
    // These stay empty when no board is saved, which tells unitLevels that there is no highest
    // level to work from.
    std::optional<int> bestMelee, bestRanger;
    int meleeDrop = 0, rangerDrop = 0;
    if (!PlayerPrefsUtil::chessInfo().empty()) {
        ChessManager board = savedBoard("lucky spin");
        // A stored highest level above the unit table offers no unit the board could stand.
        if (DataManager* data = DataManager::Instance())
            if (const ChessContainerSO* table = data->chessContainer.get())
                clampHighestLevels(board, table->HighestLevel(ChessType::MELEE),
                                   table->HighestLevel(ChessType::RANGER));
        bestMelee = board.highestMeleeLevel;
        bestRanger = board.highestRangerLevel;
        // The upper end is left out, so each drop is 1 or 2, drawn separately for the two unit
        // types.
        meleeDrop = random.range(1, 3);
        rangerDrop = random.range(1, 3);
    }
    const wheel::UnitLevels levels = wheel::unitLevels(bestMelee, bestRanger, meleeDrop, rangerDrop);
    wheel::refresh(wheelPieces, GameRes::GetLevel(Level_type::Normal), levels, random.range(0, 100));
    for (size_t i = 0; i < wheelPieces.size(); ++i) showPiece(i);
}

// Units read as a count, such as "X2", with their level shown; coins read as a gain, such as
// "+500", with the level label hidden.
void LuckySpin::showPiece(size_t i) {
    if (i >= pieces.size() || !pieces[i]) return;
    Piece& view = *pieces[i];
    const WheelPiece& p = wheelPieces[i];
    const bool unit = p.rewardType == RewardType::CHARACTER;
    if (auto* t = view.text.get()) t->text = (unit ? "X" : "+") + std::to_string(p.amount);
    if (auto* icon = view.icon.get()) icon->setSprite(unit ? cardSprite(p.chessType) : p.icon);
    if (auto* level = view.levelText.get()) {
        level->gameObject().setActive(unit);
        level->text = "Lv" + std::to_string(p.level);
    }
}

void LuckySpin::Active() {
    // New prizes wait for the next opening, so the wheel keeps showing what was just won. They
    // must not change during a turn either, because CompleteSpin looks the prize up in wheelPieces
    // by index.
    if (refreshDue_ && !isSpinning) {
        refreshDue_ = false;
        UpdateRewardWheel();
    }
    if (HolderNative) HolderNative->setActive(PlayerPrefsUtil::nativeLuckySpincf() != 0);
    if (auto* menu = mainMenu.get()) menu->ActiveBoxNativeMainMenu(false);
    if (holder) holder->setActive(true);
}

// Refused during a turn, so the player stays to see the prize.
void LuckySpin::Close() {
    if (isSpinning) return;
    if (holder) holder->setActive(false);
    if (auto* menu = mainMenu.get()) menu->ActiveBoxNativeMainMenu(true);
}

// Unlike Close, this hides the wheel even during a turn and leaves the menu's native box as it is.
void LuckySpin::Deactive() {
    if (holder) holder->setActive(false);
}

void LuckySpin::FreeSpin() {
    // Widened to 64 bits before the change from seconds to milliseconds, matching the clock's
    // unit.
    const int64_t next = localNowMillis() + int64_t(wheel::kFreeSpinCooldownSeconds) * 1000;
    // Storing the time is enough to lock the free button and start the countdown, since update
    // reads it back.
    prefs().set(game_keys::kNextFreeSpin, formatLocalTime(next));
    Spin();
}

// Goes through the connection check, then the ad, then the spin. Each step comes back later, so
// the handle is tested again every time in case the wheel is gone.
void LuckySpin::SpinWithAD() {
    engine::Handle<LuckySpin> self(this);
    auto* game = GameManager::Instance();
    if (!game) return;
    game->CheckConnect([self] {
        auto* ads = AdsHelper::Instance();
        if (!self || self->isSpinning || !ads) return;
        ads->showGift(
            "lucky_spin", kAdLevel, false,
            [self](int state) {
                if (state != int(AD_State::AD_REWARD_OK) || !self) return;
                // Counted only for a fully rewarded ad, and before Spin, which reads the count to
                // decide which pieces may be won.
                prefs().set(game_keys::kSpinAds, prefs().get(game_keys::kSpinAds) + 1);
                self->Spin();
            },
            false, true, true);
    });
}

void LuckySpin::setWheelAngle(float degrees) {
    // Kept as the starting angle for a wheel that has no object to read it from.
    angle_ = degrees;
    if (wheelCircle) wheelCircle->transform().setLocalEulerAngles({0, 0, degrees});
}

void LuckySpin::Spin() {
    if (isSpinning) return;
    // The count includes the present spin, so the first one is judged as spin 1.
    const int spins = prefs().get(game_keys::kSpins) + 1;
    prefs().set(game_keys::kSpins, spins);
    const std::vector<int> chosen = wheel::candidates(wheelPieces, spins, prefs().get(game_keys::kSpinAds));
    const int64_t sum = wheel::weightSum(wheelPieces, chosen);
    // Stops before a draw from an empty range. It also comes before isSpinning is set, because
    // only CompleteSpin clears that flag and it would not run.
    if (sum <= 0) {
        engine::Log::warning("lucky spin: no piece can be won");
        return;
    }
    isSpinning = true;
    engine::Random& random = engine::Engine::current().random();
    // The roll covers zero up to one below the sum: weights of 10, 30 and 60 give a roll from 0 to
    // 99.
    const int prize = wheel::pick(wheelPieces, chosen, random.range(0, int(sum)));
    lastPrize_ = prize;
    const wheel::Landing bounds = wheel::landingBounds(
        wheelPieces[size_t(prize)].index, {pieceAngle, halfPieceAngle, halfPieceAngleWithPaddings});
    // The ends are put in order here, so the range is valid whichever of the two is larger. The
    // random point keeps the wheel from stopping at the same spot for the same prize.
    const float landing = random.range(std::min(bounds.low, bounds.high), std::max(bounds.low, bounds.high));
    // The turn starts from the wheel's present angle, read as the transform holds it.
    float start = wheelCircle ? wheelCircle->transform().localEulerAngles().z : angle_;
    setWheelAngle(start);
    // Starts from the same angle as the tween, so the first update does not count a jump as passed
    // pieces.
    ticker_.emplace(start, pieceAngle);
    engine::Handle<LuckySpin> self(this);
    turn_ = engine::tweens::value(start, wheel::turnTarget(landing), wheel::kTurnSeconds,
                                  [self](float v) {
                                      if (!self) return;
                                      self->setWheelAngle(v);
                                      // A fast wheel can pass several pieces in one frame; the
                                      // ticker returns how many, and the clip plays once for each.
                                      int ticks = self->ticker_ ? self->ticker_->update(v) : 0;
                                      for (int i = 0; i < ticks; ++i) play("TickSpin");
                                  })
                .setEase(engine::Ease::InOutCubic)
                .onComplete([self, prize] {
                    if (self) self->CompleteSpin(prize);
                });
}

// Shows the won unit, holds it, then moves and shrinks it together towards coinPos. Child 0 must
// carry the picture and child 1 the count; a card lacking either still flies.
void LuckySpin::showCard(const WheelPiece& prize) {
    engine::GameObject* card = reward.get();
    if (!card) return;
    card->setActive(true);
    // The last flight left the card at the target with scale zero, so both are restored first.
    card->transform().setLocalPosition(engine::Vec3(0));
    card->transform().setLocalScale(engine::Vec3(1));
    const auto& children = card->children();
    if (children.size() > 0)
        if (auto* image = children[0]->getComponent<engine::Image>())
            image->setSprite(cardSprite(prize.chessType));
    if (children.size() > 1)
        if (auto* text = children[1]->getComponent<engine::Text>())
            text->text = "X" + std::to_string(prize.amount);
    // Without coinPos the card shrinks where it stands.
    engine::Vec3 target = coinPos ? coinPos->transform().position() : card->transform().position();
    engine::Handle<engine::GameObject> cardHandle(card);
    engine::tweens::move(card->transform(), target, kCardFlight).setDelay(kCardHold).onComplete([cardHandle] {
        if (cardHandle) cardHandle->setActive(false);
    });
    engine::tweens::scale(card->transform(), 0.0f, kCardFlight).setDelay(kCardHold);
}

void LuckySpin::CompleteSpin(int prize) {
    isSpinning = false;
    ticker_.reset();
    play("collect_item_14");
    if (prize >= 0 && size_t(prize) < wheelPieces.size()) {
        const WheelPiece& p = wheelPieces[size_t(prize)];
        if (p.rewardType == RewardType::CHARACTER) {
            // The board is read afresh, so changes saved while the wheel turned are kept when it
            // is written back.
            ChessManager board = savedBoard("lucky spin");
            // Each unit becomes its own entry: an amount of 2 at level 3 adds two level 3 records.
            for (int i = 0; i < p.amount; ++i) board.reinforcement.push_back({p.chessType, p.level, 0});
            PlayerPrefsUtil::chessInfo(writeChessManager(board));
            showCard(p);
        } else {
            if (auto* data = DataManager::Instance()) data->AddCoin(p.amount, 0.5f, "LuckySpin");
            if (auto* fx = FXConnection::Instance()) fx->PlayFx3(fx->uiPoint(&gameObject()));
        }
    }
    // Only marks the refresh; the next Active carries it out.
    refreshDue_ = true;
}

// Sets the ready look first and replaces it when a free time is stored. With an unset or
// unreadable time it returns early and leaves both buttons as they are.
void LuckySpin::update() {
    if (timeText) timeText->text = "SPIN";
    if (notify) notify->setActive(true);
    const std::string stored = prefs().get(game_keys::kNextFreeSpin);
    if (int64_t(stored.size()) < kMinStoredLength) return;
    auto next = parseLocalTime(stored);
    if (!next) return;  // a text that does not read back counts as unset
    const int64_t now = localNowMillis();
    const int64_t waitMillis = *next - now;
    if (timeText) timeText->text = "FREE IN " + wheel::minutesSeconds(waitMillis / 1000);
    if (spinFree) spinFree->setInteractable(false);
    if (spinWithAD) spinWithAD->gameObject().setActive(true);
    if (notify) notify->setActive(false);
    // Once the time has come, this undoes the waiting look set just above in the same call, so a
    // negative countdown is not left showing. The old time stays stored, and this branch keeps
    // running until FreeSpin writes a new one.
    if (*next <= now) {
        if (spinWithAD) spinWithAD->gameObject().setActive(false);
        if (spinFree) spinFree->setInteractable(true);
        if (timeText) timeText->text = "SPIN";
        if (notify) notify->setActive(true);
    }
}

}  // namespace muster
