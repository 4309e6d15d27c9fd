#pragma once
// A backward level of the game scene: launched in the backward mode with the shipped tables, so
// that the first backward track, its waves and its ending are built.

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/chase/EndingDefend.h"
#include "game/chase/EnemyChaser.h"
#include "game/chase/EnemyFactory.h"
#include "game/crowd/AllyShooter.h"
#include "platform/pool/PoolManager.h"

namespace gametest {

class BackwardFixture : public GameFixture {
  protected:
    void startBackward(int level = 1) {
        start({{"check_firstplay", 1}, {"current_game_mode", 1}, {"game_res_lv_backward", level}});
    }
    muster::EnemyFactory& factory() { return *muster::EnemyFactory::Instance(); }
    muster::EndingDefend* defence() {
        return engine::Engine::current().findObjectOfType<muster::EndingDefend>();
    }
    // A chaser of `level` from the pool, facing `yaw` at `at`, set going as the factory would.
    muster::EnemyChaser& chaser(engine::Vec3 at, float yaw = 180, int level = 1) {
        engine::GameObject* made =
            engine::PoolManager::current()
                .pool("Character")
                .spawn("Chasers/Chaser0" + std::to_string(level), at, engine::quatFromEuler({0, yaw, 0}));
        auto* c = made->getComponent<muster::EnemyChaser>();
        c->Initialize(&factory(), &crowd());
        factory().chasers->emplace_back(c);
        return *c;
    }
    std::vector<muster::AllyRunner*> members() {
        std::vector<muster::AllyRunner*> out;
        for (auto& h : *crowd().crowd)
            if (auto* r = h.get()) out.push_back(r);
        return out;
    }
    int living() { return int(factory().chasers->size()); }
};

}  // namespace gametest
