#pragma once
// The figures of the run and their effects, as templates by resource path: the two runners
// (the level-1 melee and ranged allies, blue rigs of rigid parts), the red zombie and creeper,
// and the bursts for deaths, explosions and gates.

namespace engine {
class Engine;
}

namespace muster::content {

constexpr const char* kMeleeRunner = "Characters/AllyMelee01";
constexpr const char* kRangedRunner = "Characters/AllyRanger01";
constexpr const char* kZombie = "Enemies/Zombie";
constexpr const char* kCreeper = "Enemies/Creeper";

void registerFigures(engine::Engine& engine);

}  // namespace muster::content
