/*
 * Builds the parts that the gates and popups share, directly on the game objects it is given, and
 * keeps no state of its own. A template calls popupFrame first, then hangs pictures, buttons and
 * texts on the returned panel and places them with at.
 */
#include "content/ShellPopupKit.h"

#include "app/localisation/TextMutil.h"
#include "app/popups/PopIn.h"
#include "platform/ui/Kit.h"
#include "platform/ui/RectTransform.h"

namespace muster::content::shellkit {

using namespace engine;

PopupFrame popupFrame(GameObject& root, Vec2 panelSize, float panelY, bool opaque) {
    root.addComponent<RectTransform>().stretch();
    Image& backdrop = root.addComponent<Image>();
    if (opaque) {
        backdrop.colour = palette::panelHeader;
        backdrop.gradientBottom = palette::splashBottom;
    } else {
        backdrop.colour = palette::backdrop;
    }
    GameObject& frame = GameObject::create("Frame", &root);
    frame.addComponent<RectTransform>().stretch();
    Image& panel = kit::panel(frame, "Panel", panelSize);
    kit::rectOf(panel).setAnchoredPosition(Vec2(0, panelY));
    // The component sits on the root, but the animation is prepared on the panel, so the backdrop
    // does not pop with it.
    root.addComponent<PopIn>().panel = Handle<UiAnimation>(&PopIn::prepare(panel.gameObject()));
    return {frame, panel};
}

Image& icon(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size) {
    Image& image = kit::icon(parent, name, sprite, size);
    image.pictureSize = size;
    return image;
}

Image& badge(Image& panel, const std::string& sprite, float size) {
    Image& picture = icon(panel.gameObject(), "Badge", sprite, Vec2(size));
    const float top = kit::rectOf(panel).sizeDelta.y / 2;
    // The centre lies a tenth of the size below the edge. On a panel 860 tall a badge of 220 is
    // centred at 430 - 22 = 408 and rises 88 above the panel.
    at(picture, Vec2(0, top - size * 0.1f));
    return picture;
}

std::string iconPath(const std::string& name) {
    return "ui/shell/" + name + ".svg";
}

Button& iconButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                   float iconSize) {
    Button& button = kit::button(parent, name, "", kit::ButtonColour::Blue, size);
    // A button without a Face child is returned with no picture.
    if (Transform* face = button.transform().find("Face")) {
        icon(face->gameObject(), "Icon", sprite, Vec2(iconSize));
    }
    return button;
}

void at(Component& element, Vec2 position) {
    kit::rectOf(element).setAnchoredPosition(position);
}

engine::Text& localised(engine::Text& label, const std::string& key) {
    // Each call adds a component, so bind a label once.
    label.gameObject().addComponent<TextMutil>().key = key;
    return label;
}

}  // namespace muster::content::shellkit
