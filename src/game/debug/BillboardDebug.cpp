/*
 * Finds the billboard slots of the active scene and, on debug keys, fills them or frees all
 * boards. The update step handles the keys, placeAtSlots does the placing, and levelSlots walks
 * the object tree through collect. The slot list is built anew on each call, so it follows the
 * level as it stands.
 */
#include "game/debug/BillboardDebug.h"

#include "ads/ingame/AdCanvasHelper.h"
#include "game/board/BattleController.h"
#include "game/track/ItemMapModel.h"
#include "platform/engine/DebugMode.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace muster {

namespace {
// Walks depth first, parent before children, keeping the two kinds of slot in separate lists
// because they can turn up in any order in the tree.
void collect(engine::GameObject& object, std::vector<engine::GameObject*>& modules,
             std::vector<engine::GameObject*>& board) {
    // An inactive object cuts off its whole subtree, so slots below it are left out.
    if (!object.activeInHierarchy()) return;
    if (auto* model = object.getComponent<ItemMapModel>())
        for (auto& slot : model->adsMixGroup)
            if (slot) modules.push_back(slot.get());
    // Here the children of the group object are the slots, whereas a module lists its slots
    // directly and may hold empty ones.
    if (auto* battle = object.getComponent<BattleController>())
        if (engine::GameObject* group = battle->adsMixGroup.get())
            for (auto& slot : group->children()) board.push_back(slot.get());
    for (auto& child : object.children()) collect(*child, modules, board);
}
}  // namespace

std::vector<engine::GameObject*> BillboardDebug::levelSlots() {
    std::vector<engine::GameObject*> modules, board;
    for (auto& root : engine::Engine::current().activeScene().roots()) collect(*root, modules, board);
    modules.insert(modules.end(), board.begin(), board.end());
    return modules;
}

std::vector<BaseAdCanvasObject*> BillboardDebug::placeAtSlots() {
    std::vector<BaseAdCanvasObject*> placed;
    // There may be no main camera; the boards then get a null target.
    engine::Camera* camera = engine::Camera::main(engine::Engine::current());
    AdCanvasHelper::OnChangeCamera(camera);
    engine::GameObject* target = camera ? &camera->gameObject() : nullptr;
    // One entry is pushed per slot, null answers included, so indexes match levelSlots.
    for (engine::GameObject* slot : levelSlots())
        placed.push_back(AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, slot->transform().position(), false,
                                               slot->transform().forward(), target, 2, false, -1));
    return placed;
}

void BillboardDebug::update() {
    if (!engine::DebugMode::on()) return;
    engine::Input* input = engine::Input::currentOrNull();
    if (!input) return;
    if (input->keyPressedThisFrame(engine::keyFor('b'))) placeAtSlots();
    if (input->keyPressedThisFrame(engine::keyFor('f'))) AdCanvasHelper::FreeAll();
}

}  // namespace muster
