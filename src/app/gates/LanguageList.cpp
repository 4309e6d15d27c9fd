/*
 * Marks one tile when the list starts and turns each tap into a language change. start() only
 * paints, taking its code from the settings or the device, while choose() also hands the code to
 * MutilLanguage, which stores it and re-applies the live texts. Both go through mark(), which
 * repaints the whole list.
 */
#include "app/gates/LanguageList.h"

#include "app/ShellKeys.h"
#include "app/gates/Languages.h"
#include "app/localisation/MutilLanguage.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Kit.h"

namespace muster {

namespace {
// A marked tile wears the green kit shades, the others the blue.
void paint(engine::Button& button, bool marked) {
    const auto& shades =
        engine::kit::shadesOf(marked ? engine::kit::ButtonColour::Green : engine::kit::ButtonColour::Blue);
    if (auto* face = button.transform().find("Face"))
        if (auto* image = face->gameObject().getComponent<engine::Image>()) {
            image->colour = shades.top;
            image->gradientBottom = shades.bottom;
        }
    if (auto* base = button.transform().find("Base"))
        if (auto* image = base->gameObject().getComponent<engine::Image>()) image->colour = shades.base;
    if (auto* tick = button.transform().find("Tick")) tick->gameObject().setActive(marked);
}
}  // namespace

void LanguageList::start() {
    // Each listener holds a handle and its own copy of the code, so a tap after the list is gone
    // finds null and does nothing.
    engine::Handle<LanguageList> self(this);
    for (Tile& tile : tiles)
        if (engine::Button* button = tile.button.get())
            button->onClick.addListener([self, code = tile.code] {
                if (LanguageList* list = self.get()) list->choose(code);
            });
    // The stored language wins over the device's. With neither, the empty code makes languageFor
    // give the first entry, "en".
    std::string current = PlayerPrefsBase::Instance().get(shell_keys::kLanguage);
    if (current.empty())
        if (GameHelper* device = GameHelper::Instance()) current = device->languageCode;
    // Tiles are matched by exact code, so a device's "pt-br" has to become "pt" first. Nothing is
    // stored here.
    mark(std::string(languageFor(current).code));
}

void LanguageList::choose(const std::string& code) {
    mark(code);
    MutilLanguage::Instance().setLang(code);
}

void LanguageList::mark(const std::string& code) {
    // A code that no tile carries is still kept as chosen, with every tile painted blue.
    chosen_ = code;
    for (Tile& tile : tiles)
        if (engine::Button* button = tile.button.get()) paint(*button, tile.code == code);
}

}  // namespace muster
