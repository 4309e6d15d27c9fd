/*
 * Connects one text component to MutilLanguage over the life of its object. awake() and start()
 * apply the text as their flags ask, start() then registers the binding, and onDestroy() takes it
 * out again. From registration on, a language change reaches the text through setText(). The
 * substitute font, when switched on, is put in place before the text is written.
 */
#include "app/localisation/TextMutil.h"

#include <cmath>
#include <exception>

#include "app/SDKManager.h"
#include "app/localisation/MutilLanguage.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace muster {

void TextMutil::awake() {
    if (setAtCreation) setText();
}

void TextMutil::start() {
    MutilLanguage& language = MutilLanguage::Instance();
    if (language.isChangeFont) changeFont();
    if (setAtFirstFrame) setText();
    // Registered only now, so a language change before the first frame is not pushed to this
    // binding.
    language.add(*this);
}

void TextMutil::onDestroy() {
    // Only an engine whose facade exists can have registered it.
    if (engine::Engine* e = engine::Engine::currentOrNull())
        if (auto* language = e->service<MutilLanguage>()) language->remove(*this);
}

bool TextMutil::setText() {
    // Without a key the text is left exactly as it is, letter case included.
    if (key.empty()) return false;
    try {
        MutilLanguage& language = MutilLanguage::Instance();
        if (language.isChangeFont) changeFont();
        // Other kinds, or an object without a text component, change nothing and still return
        // true.
        if (typeText == TypeText::Text) {
            if (auto* text = getComponent<engine::Text>()) {
                // Without a table entry the key has no words of its own: the text keeps its
                // current ones, in the binding's letter case.
                text->text = language.getStringWithKey(key, stateCap, stateFormat, objectFormat, text->text);
            }
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::info(std::string("mysdk: ex=") + e.what());
        return false;
    }
}

bool TextMutil::setText(const std::string& newKey) {
    // The new key stays even when applying it returns false.
    key = newKey;
    return setText();
}

void TextMutil::Initialized(bool isSetAtFirstFrame, bool isSetAtCreation) {
    // The flags are read in awake() and start(), so they matter only if set before those run.
    setAtFirstFrame = isSetAtFirstFrame;
    setAtCreation = isSetAtCreation;
    if (MutilLanguage::Instance().isChangeFont) changeFont();
}

void TextMutil::changeFont() {
    if (!isChangeFont) return;
    // Used up before the checks below, so the size is never scaled twice: factor 0.5 takes 25 to
    // 12, and a second pass would give 6.
    isChangeFont = false;
    if (typeText != TypeText::Text) return;
    auto* text = getComponent<engine::Text>();
    SDKManager* sdk = SDKManager::Instance();
    if (!text || !sdk) return;
    text->font = sdk->fontReplace;
    text->fontSize = std::trunc(sdk->fontSize * text->fontSize);
}

}  // namespace muster
