/*
 * Binds the close button to onClose(), which passes control to the age gate or to the hand-over
 * and then destroys this gate.
 */
#include "app/gates/WrapperChoiseLang.h"

#include "app/SDKManager.h"
#include "app/gates/GateChooser.h"
#include "platform/scene/GameObject.h"

namespace muster {

void WrapperChoiseLang::start() {
    if (engine::Button* close = btClose.get()) {
        engine::Handle<WrapperChoiseLang> self(this);
        close->onClick.addListener([self] {
            if (WrapperChoiseLang* gate = self.get()) gate->onClose();
        });
    }
}

void WrapperChoiseLang::onClose() {
    if (isCallAction) return;
    // Set first, so a second tap cannot open another age gate.
    isCallAction = true;
    if (SDKManager* sdk = SDKManager::Instance()) {
        // The result of showAgeGate can be ignored: when it is false, the hand-over has already
        // happened.
        if (GateChooser::ageGateWanted())
            GateChooser::showAgeGate(*sdk);  // the hand-over waits for the age gate
        else
            GateChooser::closeWithAd(*sdk, 1);
    }
    engine::GameObject::destroy(&gameObject());
}

}  // namespace muster
