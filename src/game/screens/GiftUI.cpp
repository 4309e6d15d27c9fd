#include "game/screens/GiftUI.h"

#include <algorithm>

#include "game/flow/DataManager.h"
#include "platform/ui/Text.h"

namespace muster {

void GiftUI::addKey() {
    invoke(
        [this] {
            DataManager::KeyGift(std::min(kMaxKeys, DataManager::KeyGift() + 1));
            UpdateDisplay();
        },
        kAddDelay);
}

void GiftUI::UpdateDisplay() {
    if (auto* t = keyText.get())
        t->text = std::to_string(DataManager::KeyGift()) + "/" + std::to_string(kMaxKeys);
}

}  // namespace muster
