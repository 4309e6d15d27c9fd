/*
 * Turns the pointer's state, read once per frame, into picking up, carrying and dropping a unit.
 * While the pointer is held, update first selects a tile and from the next frame on moves its unit
 * along the hit point; the frame of the release goes to release, which settles the drop. The
 * selected tile and the touched flag carry the drag between frames, and both are cleared when it
 * ends.
 */
#include "game/board/BoardDrag.h"

#include "game/board/AirSupport.h"
#include "game/board/BattleController.h"
#include "game/board/Tiled.h"
#include "game/crowd/Layers.h"
#include "game/flow/AudioManager.h"
#include "game/screens/BattlePanel.h"
#include "game/units/AICharacter.h"
#include "game/units/AnimatorHandle.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace muster {

namespace {
constexpr const char* kFloating = "IsFloating";

Tiled* tileOf(const engine::RaycastHit& hit) {
    return hit.collider ? hit.collider->gameObject().getComponent<Tiled>() : nullptr;
}
}  // namespace

// Null with hitAny set means that something on the tile layer was hit that has no Tiled component;
// the hit point is still good for moving the unit.
Tiled* BoardDrag::tileUnder(engine::Vec2 screenPoint, engine::Vec3* hitPoint, bool* hitAny) const {
    engine::Camera* camera = board_.cam.get();
    if (!camera) return nullptr;
    engine::Ray ray = engine::Screen::of(engine::Engine::current()).screenPointToRay(*camera, screenPoint);
    auto hit = engine::PhysicsWorld::current().raycast(ray.origin, ray.direction, kRayLength,
                                                       engine::layerBit(layers::kTile));
    if (!hit) return nullptr;
    if (hitPoint) *hitPoint = hit->point;
    if (hitAny) *hitAny = true;
    return tileOf(*hit);
}

bool BoardDrag::movable(const Tiled& tile) const {
    AICharacter* unit = tile.character.get();
    if (!unit) return false;
    // The support unit stays where the plane puts it until it has landed.
    if (unit == board_.characterSupport.get())
        if (AirSupport* plane = board_.airSupport.get(); plane && !plane->complete) return false;
    return true;
}

void BoardDrag::update() {
    BattlePanel* panel = board_.BattlePanel();
    if (GameManager::GameState != GameState::ENDGAME || GameManager::BattleState != BattleState::PREPARE ||
        (panel && panel->isOpenChessInfo))
        return;
    engine::Input* input = engine::Input::currentOrNull();
    if (!input) return;
    // Decided once at the press and kept until the next one, so a finger sliding from a button
    // onto the board does not start a drag.
    if (input->pointerPressedThisFrame()) {
        auto* events = engine::EventSystem::currentOrNull();
        pressOverUi_ = events && events->pressBeganOverUi();
    }
    if (pressOverUi_) return;
    if (input->pointerHeld() && !input->pointerReleasedThisFrame()) {
        Tiled* selected = currentTileSelect_.get();
        // Tried on every held frame, so a press that starts beside the board picks the first tile
        // it slides onto.
        if (!selected) {
            if (Tiled* tile = tileUnder(input->pointerPosition(), nullptr, nullptr))
                currentTileSelect_ = engine::Handle<Tiled>(tile);
            return;
        }
        for (auto& t : board_.gridAlly)
            if (Tiled* tile = t.get()) tile->StopHover();
        // An empty tile is let go again, and the next frame selects whatever is then under the
        // finger. A press on an empty tile can therefore still reach a unit by sliding.
        if (!movable(*selected)) {
            currentTileSelect_.reset();
            return;
        }
        AICharacter* unit = selected->character.get();
        // Runs once per drag, on the first frame that moves the unit.
        if (!isTouched_) {
            if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("collect_chess", 1, 0);
            if (AnimatorHandle* a = unit->animatorHandle.get()) a->SetBool(kFloating, true);
            // A walk still running from the crowd's arrival would pull it back after the drop.
            engine::tweens::kill(unit->transform());
        }
        isTouched_ = true;
        engine::Vec3 point{0};
        bool hit = false;
        Tiled* over = tileUnder(input->pointerPosition(), &point, &hit);
        // Off the tiles the unit stays at its last point instead of jumping.
        if (hit) unit->transform().setPosition({point.x, kFloatHeight, point.z});
        if (over) over->Hover();
        return;
    }
    if (input->pointerReleasedThisFrame()) release();
}

// The selection is cleared before anything else, so each way out leaves the next press with a
// fresh start.
void BoardDrag::release() {
    Tiled* selected = currentTileSelect_.get();
    currentTileSelect_.reset();
    if (!selected || !movable(*selected)) {
        isTouched_ = false;
        return;
    }
    AICharacter* unit = selected->character.get();
    if (isTouched_) {
        if (AnimatorHandle* a = unit->animatorHandle.get()) a->SetBool(kFloating, false);
        isTouched_ = false;
    }
    // Cast from the unit and not from the pointer, so the drop goes to the tile the unit is seen
    // above, even if the finger has left the board.
    auto hit = engine::PhysicsWorld::current().raycast(unit->transform().position(), engine::vec3::down,
                                                       kRayLength, engine::layerBit(layers::kTile));
    Tiled* target = hit ? tileOf(*hit) : nullptr;
    if (!target) {
        selected->ResetCharPosition();
        selected->Hover();
        return;
    }
    target->StopHover();
    if (target == selected) {
        selected->ResetCharPosition();
        return;
    }
    // On success the unit has moved or been merged away, and a merge may have returned it to the
    // pool, so it is not used afterwards. The old tile is emptied before the board is saved.
    if (target->Merge(unit, &board_)) {
        selected->RemoveCharacter();
        board_.SaveInfoChess();
    } else {
        selected->ResetCharPosition();
    }
}

}  // namespace muster
