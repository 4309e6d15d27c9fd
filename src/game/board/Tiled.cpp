/*
 * Lays out one board tile, shows or hides it, and keeps the link between the tile and the unit on
 * it. That link has two ends, the tile's `character` handle and the unit's `index`, and
 * SetCharacter writes both. Box, borders and mark are reached through handles, so a tile that
 * lacks some of them still works with the rest.
 */
#include "game/board/Tiled.h"

#include "game/board/BattleController.h"
#include "game/units/AICharacter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/sight/Seen.h"

namespace muster {

namespace {
constexpr float kGap = 0.1f;
constexpr float kBorderHeight = 0.15f;
constexpr float kBorderThickness = 0.1f;
const engine::Colour kHover{0, 1, 0, 1};
const engine::Colour kPlain{1, 1, 1, 1};
}  // namespace

void Tiled::SetSize(int size) {
    float s = float(size);
    if (auto* box = coll.get()) box->setSize({s - kGap, (s - kGap) * 0.5f, s - kGap});
    float d = s * 0.5f - 0.05f;
    for (auto& b : borders) {
        auto* r = b.get();
        if (!r) continue;
        engine::Transform& t = r->transform();
        t.setLocalScale({kBorderThickness, s, 1});
        const std::string& name = r->gameObject().name();
        if (name == "L") t.setLocalPosition({-d, kBorderHeight, 0});
        if (name == "R") t.setLocalPosition({d, kBorderHeight, 0});
        if (name == "T") t.setLocalPosition({0, kBorderHeight, d});
        if (name == "B") t.setLocalPosition({0, kBorderHeight, -d});
    }
}

void Tiled::SetVisible(bool status) {
    if (auto* box = coll.get()) box->setEnabled(status);
    for (auto& b : borders)
        if (auto* r = b.get()) r->gameObject().setActive(status);
    if (auto* m = mark.get()) {
        // The label is rewritten on each call, so a changed `index` reaches the mark at the next
        // one.
        m->label = std::to_string(index);
        m->setEnabled(status);
    }
}

void Tiled::Hover() {
    for (auto& b : borders)
        if (auto* r = b.get()) r->tint = kHover;
}

void Tiled::StopHover() {
    for (auto& b : borders)
        if (auto* r = b.get()) r->tint = kPlain;
}

void Tiled::SetCharacter(AICharacter* chess, BattleController* /*board*/) {
    character = engine::Handle<AICharacter>(chess);
    if (chess) chess->index = index;
}

// Clears the tile's end alone; the unit's `index` is left as it was.
void Tiled::RemoveCharacter() {
    character.reset();
}

void Tiled::ResetCharPosition() {
    AICharacter* unit = character.get();
    if (!unit) return;
    unit->transform().setPosition(transform().position());
    unit->transform().setLocalRotation(engine::identityQuat());
}

bool Tiled::Merge(AICharacter* chess, BattleController* board) {
    // Without a board the drop is refused.
    return board && board->DropOnTile(*this, chess);
}

}  // namespace muster
