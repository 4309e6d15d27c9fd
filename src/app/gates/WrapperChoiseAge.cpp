/*
 * Brings the close button and the optional timer together in onClose(), which ends the gates and
 * destroys this one.
 */
#include "app/gates/WrapperChoiseAge.h"

#include "app/SDKManager.h"
#include "app/gates/GateChooser.h"
#include "platform/scene/GameObject.h"

namespace muster {

void WrapperChoiseAge::start() {
    engine::Handle<WrapperChoiseAge> self(this);
    if (engine::Button* close = btClose.get())
        close->onClick.addListener([self] {
            if (WrapperChoiseAge* gate = self.get()) gate->onClose();
        });
    // The limit itself does not count: 5 arms nothing, 6 closes after six seconds.
    if (TimeAutoClose > kMinAutoCloseSeconds) invoke([this] { onClose(); }, TimeAutoClose);
}

void WrapperChoiseAge::onClose() {
    if (isCallAction) return;
    // Set before the hand-over, so a tap and the timer cannot both run it.
    isCallAction = true;
    if (SDKManager* sdk = SDKManager::Instance()) GateChooser::closeWithAd(*sdk, 2);
    engine::GameObject::destroy(&gameObject());
}

}  // namespace muster
