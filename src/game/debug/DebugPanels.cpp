/*
 * Implements the debug readout and buttons. The components wire their listeners when they start or
 * are enabled, and the callbacks hold handles rather than raw pointers, so a call after the
 * component is gone does nothing. Speed changes go to the engine's one time scale, while level
 * jumps and the reserve are written to the saved preferences.
 */
#include "game/debug/DebugPanels.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/board/ChessRecord.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/device/LinkOpening.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
constexpr float kReadoutHeight = 100;
// A screen 1920 pixels high gives 87.27, floored to 87 pixels.
constexpr float kFontShare = 5.0f / 110.0f;  // of the screen's height
const engine::Colour kReadoutColour{1, 0.9372549f, 0, 1};
// The third normal level in a row of counts switches Next to the other mode.
constexpr int kNormalWinsPerBackward = 3;

// The scale belongs to the engine, so the last button pressed, on either component, decides it.
void setSpeed(int speed) {
    engine::Engine::current().setTimeScale(float(speed));
}
}  // namespace

std::string FPSController::readout(float s) {
    if (s <= 0) return "0.0 ms (0 fps)";
    return fmt::format("{:.1f} ms ({:.0f} fps)", s * 1000.0f, 1.0f / s);
}

// Exponential smoothing: each frame closes a tenth of the gap to the newest step. Starting at 0
// with steady steps of 0.02, it reads 0.002, then 0.0038, so the readout needs some frames to
// settle.
void FPSController::update() {
    deltaTime += (engine::Engine::current().frameTime().unscaledDeltaTime - deltaTime) * kSmoothing;
}

void FPSController::onEnable() {
    engine::Handle<FPSController> self(this);
    // The id is kept so that onDisable can remove this very painter; without that, each enabling
    // would add another.
    painter_ =
        engine::ImmediateGui::of(engine::Engine::current()).addPainter([self](engine::ImmediateGui& gui) {
            if (!self) return;
            const engine::Vec2 screen = gui.screenSize();
            engine::ImmediateTextStyle style;
            style.pixelSize = std::floor(screen.y * kFontShare);
            style.colour = kReadoutColour;
            style.outlineWidth = std::max(1.0f, style.pixelSize * 0.08f);
            gui.label({self->xShow * screen.x, self->yShow * screen.y, screen.x, kReadoutHeight},
                      readout(self->deltaTime), style);
        });
}

void FPSController::onDisable() {
    // The drawing layer may already be gone at shutdown, and an id of 0 means no painter is held.
    if (auto* gui = engine::ImmediateGui::currentOrNull(); gui && painter_) gui->removePainter(painter_);
    painter_ = 0;
}

// Resets the number and its label but leaves the engine's time scale alone until the first Switch.
void SpeedSpeedSpeed::start() {
    speed = 1;
    if (auto* t = display.get()) t->text = "1";
    if (auto* b = getComponent<engine::Button>())
        b->onClick.addListener([self = engine::Handle<SpeedSpeedSpeed>(this)] {
            if (self) self->Switch();
        });
}

void SpeedSpeedSpeed::Switch() {
    speed = speed == 1 ? 2 : 1;
    if (auto* t = display.get()) t->text = std::to_string(speed);
    setSpeed(speed);
}

void TestPanel::start() {
    engine::Handle<TestPanel> self(this);
    // Wires one button to one member function. An unassigned button is skipped, so a panel may
    // carry just some of them.
    auto bind = [&](engine::Button* button, void (TestPanel::*action)()) {
        if (button)
            button->onClick.addListener([self, action] {
                if (self) ((*self).*action)();
            });
    };
    bind(changeSpeed.get(), &TestPanel::ChangeSpeed);
    bind(nextBtn.get(), &TestPanel::Next);
    bind(backBtn.get(), &TestPanel::Back);
    bind(addBtn.get(), &TestPanel::Add);
    timeScale = 1;
    if (auto* t = speedTxt.get()) t->text = "x" + std::to_string(timeScale);
}

void TestPanel::ChangeSpeed() {
    timeScale = timeScale == 1 ? 2 : 1;
    setSpeed(timeScale);
    if (auto* t = speedTxt.get()) t->text = "x" + std::to_string(timeScale);
}

// Moves the saved progress on and rebuilds the level. From normal mode it counts a play: a stored
// count of 1 becomes 2, and a stored 2 reaches 3, which resets it to 0 and selects mode 1. From
// another mode it raises the backward level and returns to mode 0.
void TestPanel::Next() {
    if (GameManager::GameMode != GAMEMODE::NORMAL) {
        GameRes::IncreaseLevel(Level_type::Backward);
        PlayerPrefsUtil::currentModeGame(0);
    } else {
        int played = PlayerPrefsUtil::countPlayNormal() + 1;
        if (played >= kNormalWinsPerBackward) {
            played = 0;
            PlayerPrefsUtil::currentModeGame(1);
        }
        PlayerPrefsUtil::countPlayNormal(played);
    }
    // Runs for both branches, so the normal level rises whichever mode was active.
    GameRes::IncreaseLevel(Level_type::Normal);
    auto* game = GameManager::Instance();
    // The preferences are already updated here, so the jump is kept even when no game manager
    // exists to build it.
    if (!game) return;
    // The old crowd's runners are handed over for despawning before the new level is created.
    if (auto* crowd = CrowdController::Instance()) game->AddToDespawnListRunner(crowd->crowd);
    game->CreateLevel();
}

void TestPanel::Back() {
    // Never goes below 1; at level 1 the same level is built again.
    GameRes::SetLevel(Level_type::Normal, std::max(GameRes::GetLevel(Level_type::Normal) - 1, 1));
    if (auto* game = GameManager::Instance()) game->CreateLevel();
}

// Reads the saved board, extends its reserve and saves it back. The loop adds a melee and a ranged
// unit for each of the 11 levels, so one press adds 22, and pressing again adds 22 more.
void TestPanel::Add() {
    const std::string text = PlayerPrefsUtil::chessInfo();
    bool broken = false;
    ChessManager board = parseChessManager(text, [&](const std::string& what) {
        broken = true;
        engine::Log::warning("test panel: the saved board " + what);
    });
    // The parser's callback may report several problems; the flag lets the full text be logged
    // once, after them.
    if (broken) engine::Log::warning("test panel: the saved board was \"" + text + "\"");
    for (int level = 1; level <= kTopUnitLevel; ++level) {
        board.reinforcement.push_back({ChessType::MELEE, level, 0});
        board.reinforcement.push_back({ChessType::RANGER, level, 0});
    }
    PlayerPrefsUtil::chessInfo(writeChessManager(board));
}

void TestSub::start() {
    if (auto* b = button.get())
        b->onClick.addListener([self = engine::Handle<TestSub>(this)] {
            if (self) self->Open();
        });
}

void TestSub::Open() {
    auto* links = engine::LinkOpening::currentOrNull();
    // One warning covers both a missing link service and a link that failed to open.
    if (!links || !links->open(youtubeChannelURL))
        engine::Log::warning("test sub: the channel link was not opened: " + youtubeChannelURL);
}

}  // namespace muster
