/*
 * Fills a placeholder on the track with one pooled character at its first frame, readies it and
 * hides the test cube.
 */
#include "game/crowd/AllySpawner.h"

#include "game/crowd/AllyRunner.h"
#include "game/units/AICharacter.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

namespace muster {

void AllySpawner::start() {
    // isRandom overrides isMelee. The index must be 0 or 1, since aiCharacters holds two paths.
    int index = isRandom ? engine::Engine::current().random().range(0, 2) : (isMelee ? 0 : 1);
    engine::GameObject* made = engine::PoolManager::current()
                                   .pool(AICharacter::kCharacterPool)
                                   .spawn(aiCharacters[size_t(index)], &gameObject());
    if (made) {
        if (auto* unit = made->getComponent<AICharacter>()) unit->Initialize();
        if (auto* runner = made->getComponent<AllyRunner>()) runner->Initialize();
        made->transform().setLocalPosition(engine::vec3::zero);
        made->transform().setLocalRotation(engine::identityQuat());
    }
    // Runs even if the pool gave nothing, so the cube is hidden either way.
    if (cubeTest) cubeTest->setActive(false);
}

}  // namespace muster
