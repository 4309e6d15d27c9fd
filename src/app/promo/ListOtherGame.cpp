/*
 * Builds a row of tiles once and refills it with promoted games each time it is shown. awake fills
 * listGames, with the template itself as tile 0; start and onEnable both lead to fill, and isStart
 * holds back an enable that comes before start.
 */
#include "app/promo/ListOtherGame.h"

#include "app/promo/PromoGame.h"
#include "app/promo/PromoGameOb.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

void ListOtherGame::awake() {
    PromoGame* first = obPref.get();
    if (!first) return;
    listGames.clear();
    listGames.emplace_back(first);
    engine::GameObject* parent = first->gameObject().parent();
    auto* templateRect = first->getComponent<engine::RectTransform>();
    // Counting starts at 1 because the template is already in the list: numOfItem 3 makes two
    // copies. A copy that fails is skipped, so listGames can be shorter than numOfItem, and fill
    // goes by its real size.
    for (int i = 1; i < numOfItem; ++i) {
        engine::GameObject* copy = engine::Engine::current().instantiate(prefResource, parent);
        PromoGame* tile = copy ? copy->getComponent<PromoGame>() : nullptr;
        if (!tile) continue;
        if (auto* rect = copy->getComponent<engine::RectTransform>(); rect && templateRect)
            rect->setAnchoredPosition(templateRect->anchoredPosition());
        listGames.emplace_back(tile);
    }
    for (auto& handle : listGames) {
        PromoGame* tile = handle.get();
        if (!tile) continue;
        auto& children = tile->gameObject().children();
        if (children.empty()) continue;
        engine::GameObject& frame = *children[0];
        if (auto* rect = frame.getComponent<engine::RectTransform>()) {
            // With a zero sizeDelta the frame follows its anchors alone: in a tile 100 wide it
            // runs from 6.875 to 93.125.
            rect->anchorMin = {kIconLeft, kIconBottom};
            rect->anchorMax = {kIconRight, kIconTop};
            rect->sizeDelta = {0, 0};
            rect->setAnchoredPosition({0, 0});
        }
        if (!frame.children().empty())
            if (auto* icon = frame.children()[0]->getComponent<engine::Image>()) icon->setSprite(spGameDef);
        if (children.size() > 1) children[1]->transform().setSiblingIndex(1);
    }
}

void ListOtherGame::start() {
    fill();
    isStart = true;
}

void ListOtherGame::onEnable() {
    if (isStart) fill();
}

void ListOtherGame::fill() {
    std::vector<std::shared_ptr<PromoGameOb>> games = FIRhelper::getListGamePromo(numOfItem);
    engine::GameObject* list = obList.get();
    if (games.empty()) {
        if (list) list->setActive(false);
        return;
    }
    if (list) list->setActive(true);
    for (size_t i = 0; i < listGames.size(); ++i) {
        PromoGame* tile = listGames[i].get();
        if (!tile) continue;
        if (i < games.size()) {
            // Binding the record comes first: it clears isLoadOk, so an enable caused by setActive
            // reports no impression before the new game's picture is there.
            tile->intitGame(games[i]);
            tile->gameObject().setActive(true);
            tile->show(nullptr);
        } else {
            tile->gameObject().setActive(false);
        }
    }
}

}  // namespace muster
