#pragma once
// The game scene running on its own: a launched engine with the shipped track table, the game
// scene loaded and the hand-over raised, so that the first level is built.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "content/Content.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/GameManager.h"
#include "game/track/GateItem.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"

namespace gametest {

class GameFixture : public apptest::AppFixture {
  protected:
    // Launches with `stored` settings and builds the first level.
    void start(std::map<std::string, engine::SettingValue> stored = {}) {
        launch(std::move(stored));
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(data_.path(), MUSTER_ASSET_DIR));
        muster::content::registerGameScene(*app);
        app->loadScene(muster::content::kGameScene);
        app->step();
        muster::SDKManager::CBFinishShowLanAge().raise(0);
        app->step();
    }
    muster::GameManager& game() { return *muster::GameManager::Instance(); }
    muster::CrowdController& crowd() { return *muster::CrowdController::Instance(); }
    // Runs the level (the menu's Play) and lets the track's splines be collected.
    void play() {
        game().StartLevel();
        app->runFrames(2);
    }
    int runners() { return crowd().count(); }
    // A gate of the given operation beside the crowd, not touched by any runner.
    muster::GateItem& gate(muster::MathType type, int amount) {
        engine::GameObject& o = engine::GameObject::create("TestGate");
        o.transform().setPosition({50, 0, 0});
        auto& g = o.addComponent<muster::GateItem>();
        g.typeGate = type;
        g.amount = amount;
        g.allyObj = {"Characters/AllyMelee01", "Characters/AllyRanger01"};
        return g;
    }
    // Runs `check` once at each screen shape the game is looked at (9:16, 9:20 and 3:4), each on
    // a fresh engine that `check` starts itself, given the shape's width and height.
    template <class Check>
    void atEveryScreenShape(Check check) {
        for (auto [w, h] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            TearDown();
            SetUp();
            check(w, h);
        }
    }
    void grow(int to) {
        while (runners() < to) gate(muster::MathType::Add, 1).Spawn(&crowd());
    }

  private:
    host::testing::TempDir data_;
};

}  // namespace gametest
