/*
 * Fills the title and message, falling back to defaults, and hides itself on OK. show sets layout
 * and texts but does not activate the object, so the caller has to do that.
 */
#include "app/popups/PopupNoConnectionCtr.h"

#include "platform/scene/GameObject.h"
#include "platform/text/LetterCase.h"
#include "platform/ui/RectTransform.h"

namespace muster {

void PopupNoConnectionCtr::awake() {
    engine::Handle<PopupNoConnectionCtr> self(this);
    if (engine::Button* ok = btOk.get())
        ok->onClick.addListener([self] {
            if (PopupNoConnectionCtr* popup = self.get()) popup->onClickOk();
        });
}

void PopupNoConnectionCtr::show(const std::string& titleText, const std::string& msg) {
    if (auto* rect = getComponent<engine::RectTransform>()) rect->stretch(0);
    // Length is counted in code points, so multi-byte letters count once. "Error" has 5 and
    // becomes the default; "Failed" has 6 and is kept.
    if (engine::Text* t = title.get())
        t->text = engine::codePointCount(titleText) < kMinTextLength ? kDefaultTitle : titleText;
    if (engine::Text* m = msgtxt.get())
        m->text = engine::codePointCount(msg) < kMinTextLength ? kDefaultMessage : msg;
}

void PopupNoConnectionCtr::onClickOk() {
    gameObject().setActive(false);
}

}  // namespace muster
