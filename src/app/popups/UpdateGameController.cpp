/*
 * Wires the popup's two buttons to their handlers when it wakes, fills and shows it on request,
 * and answers the taps. showUpdate stores the status, game id and link that onClickUpdate reads
 * later, so a tap acts on the last call that passed the version check.
 */
#include "app/popups/UpdateGameController.h"

#include "foundation/GameHelper.h"
#include "platform/text/LetterCase.h"

namespace muster {

void UpdateGameController::awake() {
    engine::Handle<UpdateGameController> self(this);
    if (engine::GameObject* close = btClose.get())
        if (auto* button = close->getComponent<engine::Button>())
            button->onClick.addListener([self] {
                if (UpdateGameController* popup = self.get()) popup->onclickClose();
            });
    if (engine::Button* update = btUpdate.get())
        update->onClick.addListener([self] {
            if (UpdateGameController* popup = self.get()) popup->onClickUpdate();
        });
}

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid,
                                      const std::string& link, const std::string& title,
                                      const std::string& des) {
    // A rejected version returns before anything is touched: 20 leaves the popup as it was, 21
    // goes on.
    if (verup <= kIgnoredUpToVersion) return;
    if (engine::GameObject* close = btClose.get()) close->setActive(status != kForced);
    gameObject().setActive(true);
    if (engine::GameObject* parent = gameObject().parent()) parent->setActive(true);
    // A title under four code points, such as "New", leaves the text already in the field; the
    // description below follows the same rule.
    if (engine::codePointCount(title) >= kMinTextLength)
        if (engine::Text* t = txtTitle.get()) t->text = title;
    if (engine::codePointCount(des) >= kMinTextLength)
        if (engine::Text* d = txtDes.get()) d->text = des;
    statusUpdate = status;
    gameidUpdate = gameid;
    linkUpdate = link;
}

void UpdateGameController::onClickUpdate() {
    // Only status 1 closes the popup on this tap. Closing just deactivates objects, so the link
    // and game id are still readable below.
    if (statusUpdate == kOptional) onclickClose();
    GameHelper* device = GameHelper::Instance();
    if (!device) return;
    // Both go through the device's link opener, which takes only web and store links.
    if (engine::codePointCount(linkUpdate) >= kMinTextLength)
        device->gotoLink(linkUpdate);
    else
        device->gotoStore(gameidUpdate);
}

void UpdateGameController::onclickClose() {
    gameObject().setActive(false);
    if (engine::GameObject* parent = gameObject().parent()) parent->setActive(false);
}

}  // namespace muster
