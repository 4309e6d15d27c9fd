#pragma once
// Binds a UI text on the same object to a localisation key: at creation (when asked) and at its
// first frame it re-applies its text through MutilLanguage in its letter case, and it registers
// for language changes. With no string table the text keeps its own words, cased as asked. It can
// also switch the text to the start-up controller's substitute font, once.

#include <string>

#include "app/localisation/StateCapText.h"
#include "platform/scene/Component.h"

namespace muster {

class TextMutil : public engine::Component {
  public:
    std::string key;
    TypeText typeText = TypeText::Text;
    StateCapText stateCap = StateCapText::None;
    bool isView = false;
    bool setAtFirstFrame = true;
    bool setAtCreation = false;
    int stateFormat = 0;
    std::string objectFormat;
    // The font may still be changed (once).
    bool isChangeFont = true;

    // Re-applies the text; false for an empty key or a failure (logged).
    bool setText();
    bool setText(const std::string& newKey);
    void Initialized(bool isSetAtFirstFrame, bool isSetAtCreation);
    // Switches a plain text to the substitute font at the start-up controller's size factor.
    void changeFont();

    void awake() override;
    void start() override;
    void onEnable() override { isView = true; }
    void onDisable() override { isView = false; }
    void onDestroy() override;
};

}  // namespace muster
