/*
 * Plays the pick-up of a road key and keeps the key slots in step with the stored count. addKey
 * starts PlayFx1, which resets the pieces and slides the banner in; the end of that slide starts
 * the flight, while a separate timer raises the count through AddKey. The two run independently,
 * so a flight that cannot start costs no key. Slots are redrawn by checkKey after a pick-up and by
 * update after a change made elsewhere.
 */
#include "game/screens/GiftUI.h"

#include <algorithm>

#include "game/Helper.h"
#include "game/flow/DataManager.h"
#include "game/screens/UiPoints.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace muster {

void GiftUI::start() {
    // The first piece's place becomes the resting place of all the pieces, so it has to be read
    // before any flight moves them.
    if (engine::Transform* pieces = PosObj ? &PosObj->transform() : nullptr)
        if (engine::Transform* first = pieces->child(0)) firstPos = first->localPosition();
    checkKey();
}

void GiftUI::addKey() {
    engine::Transform* from = posStart ? &posStart->transform() : nullptr;
    PlayFx1(from ? from->localPosition() : engine::Vec3(0));
}

void GiftUI::ResetFx() {
    if (engine::Transform* pieces = PosObj ? &PosObj->transform() : nullptr)
        for (int i = 0; i < pieces->childCount(); ++i)
            if (engine::Transform* piece = pieces->child(int(i))) {
                // An earlier flight or pop still running would go on moving the piece after the
                // reset.
                engine::tweens::kill(*piece);
                piece->setLocalPosition(firstPos);
                piece->setLocalScale(engine::vec3::zero);
            }
    if (engine::Transform* banner = keyBanner ? &keyBanner->transform() : nullptr) {
        engine::tweens::kill(*banner);
        banner->setLocalPosition({kBannerOut, kBannerY, 0});
    }
    checkKey();
}

void GiftUI::PlayFx1(engine::Vec3 position) {
    if (engine::Transform* pieces = PosObj ? &PosObj->transform() : nullptr)
        pieces->setLocalPosition(position);
    // This has to come before the new tweens, because it kills those on the banner and the pieces.
    ResetFx();
    engine::Handle<GiftUI> self(this);
    if (engine::Transform* banner = keyBanner ? &keyBanner->transform() : nullptr)
        engine::tweens::localMoveX(*banner, kBannerIn, kSlideSeconds).onComplete([self] {
            if (self) self->flyToSlot();
        });
    else
        flyToSlot();
    if (engine::Transform* pieces = PosObj ? &PosObj->transform() : nullptr)
        for (int i = 0; i < pieces->childCount(); ++i)
            if (engine::Transform* piece = pieces->child(int(i)))
                engine::tweens::scale(*piece, 1.0f, kPopSeconds);
    // On the persistent timer: the key is counted even when this screen is gone by then.
    Helper::Delay(kAddAfter + moveTime, [self] {
        if (self) {
            self->AddKey();
        } else {
            // No checkKey follows on this path, so the limit is applied here: two becomes three,
            // three stays three.
            DataManager::KeyGift(std::min(kMaxKeys, DataManager::KeyGift() + 1));
        }
    });
}

void GiftUI::flyToSlot() {
    engine::Transform* pieces = PosObj ? &PosObj->transform() : nullptr;
    if (!pieces || endPos.empty()) return;
    // The next free slot; with every slot full the flight ends on the last.
    int k = std::clamp(DataManager::KeyGift(), 0, int(endPos.size()) - 1);
    // With one key held k is 1, the second slot. The count is read as the banner arrives, at 0.2
    // s, well before the timer raises it at 0.6 + 0.35 = 0.95 s; read after that, it would point
    // one slot too far.
    engine::GameObject* slotObject = endPos[size_t(k)].get();
    engine::Transform* slot = slotObject ? &slotObject->transform() : nullptr;
    auto* space = pieces->gameObject().getComponent<engine::RectTransform>();
    auto* target = slot ? slot->gameObject().getComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 goal;
    // The pieces move in local coordinates of their parent, while the slot may hang elsewhere in
    // the tree, so its centre goes through screen space. When that fails the pieces do not fly.
    if (!space || !target || !uipoints::localPoint(*space, uipoints::screenCentre(*target), goal)) return;
    engine::Handle<GiftUI> self(this);
    for (int i = 0; i < pieces->childCount(); ++i) {
        engine::Transform* piece = pieces->child(int(i));
        if (!piece) continue;
        // Pieces leave one after another: the third waits 0.4 + 2 * 0.09 = 0.58 s. The first lands
        // 0.75 s after the flight is set up, which is when the default timing raises the count.
        engine::tweens::localMove(*piece, {goal.x, goal.y, 0}, moveTime)
            .setEase(engine::Ease::InOutCubic)
            .setDelay(kFlightDelay + kFlightStagger * float(i))
            .onComplete([self] {
                // The first landing already scales every piece to zero, so those still on their
                // way vanish with it.
                engine::Transform* all = self && self->PosObj ? &self->PosObj->transform() : nullptr;
                if (!all) return;
                for (int j = 0; j < all->childCount(); ++j)
                    if (engine::Transform* p = all->child(int(j))) {
                        p->setLocalPosition(self->firstPos);
                        p->setLocalScale(engine::vec3::zero);
                    }
            });
    }
}

void GiftUI::AddKey() {
    // With three keys held this stores four for a moment, and checkKey at once brings it back to
    // three.
    DataManager::KeyGift(DataManager::KeyGift() + 1);
    checkKey();
    if (engine::Transform* banner = keyBanner ? &keyBanner->transform() : nullptr)
        engine::tweens::localMoveX(*banner, kBannerOut, kSlideSeconds).setDelay(kOutDelay);
}

void GiftUI::update() {
    if (!shownKeys_.changed(DataManager::KeyGift())) return;
    checkKey();
    // checkKey only ever shows slots; keys spent since leave theirs empty.
    int keys = std::clamp(DataManager::KeyGift(), 0, kMaxKeys);
    for (size_t i = 0; i < endPos.size(); ++i)
        if (engine::GameObject* slot = endPos[i].get(); slot && int(i) >= keys) slot->setActive(false);
}

// At zero all slots are hidden; otherwise the first ones are shown and the others left as they
// are. Going from three keys to one, slots two and three stay visible until update hides them.
void GiftUI::checkKey() {
    int keys = DataManager::KeyGift();
    if (keys > kMaxKeys - 1) {
        keys = kMaxKeys;
        if (DataManager::KeyGift() != keys) DataManager::KeyGift(keys);
    }
    for (size_t i = 0; i < endPos.size(); ++i)
        if (engine::GameObject* slot = endPos[i].get()) {
            if (keys <= 0)
                slot->setActive(false);
            else if (int(i) < keys)
                slot->setActive(true);
        }
}

// A count at or above the number of children fills them all, and zero or less empties them all.
void KeyDisplay::UpdateKeyDisplay(int key) {
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (engine::Transform* child = t.child(int(i)))
            if (auto* icon = child->gameObject().getComponent<engine::Image>())
                icon->setSprite(int(i) < key ? keySprite : hideKey);
}

}  // namespace muster
