/*
 * Builds the standard widgets as small trees of GameObjects and returns the component a caller is
 * most likely to adjust. The builders share a few helpers: one makes the child, one centres its
 * rectangle, one applies the heavy outlined type, and the close button and title are variations on
 * the plain button and label. Colours come from the palette, and many sizes are shares of the
 * widget's height. Some functions depend on the trees built here, finding parts by child name or
 * by component type, so a change to a tree has to be matched there.
 */
#include "platform/ui/Kit.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/BackControl.h"
#include "platform/ui/Canvas.h"

namespace engine::kit {

namespace {

constexpr float kCloseGlyphShare = 0.62f;  // the X's size against the button's
constexpr float kBarInset = 6;             // the fill sits this far inside the track
constexpr float kBarLabelShare = 0.7f;     // the percentage's size against the bar's height
constexpr float kLabelInset = 20;          // labels keep clear of a button's rounded ends

// The parent's tree holds the new object; builders pass back references into it rather than
// handing over an object to keep.
GameObject& child(GameObject& parent, std::string name) {
    return GameObject::create(std::move(name), &parent);
}

RectTransform& centred(GameObject& object, Vec2 size) {
    auto& rect = object.addComponent<RectTransform>();
    rect.place({0.5f, 0.5f}, size);
    return rect;
}

// Outline and minimum size both follow from the font size, so type of size 60 gets an outline of
// 5.4 and may shrink to 30. They are computed once here: code that changes fontSize later has to
// set the outline again, as closeButton does.
Text& outlined(GameObject& object, std::string text, float fontSize) {
    auto& t = object.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.colour = palette::textWhite;
    t.outlineColour = palette::textOutline;
    t.outlineWidth = fontSize * kOutlineShare;
    t.bestFit = true;
    t.minFontSize = fontSize * kMinFitShare;
    return t;
}

}  // namespace

// The shades are function statics, so the returned reference stays valid after the call. Grey
// breaks out of the switch to the final return, which also answers a value outside the enum.
const ButtonShades& shadesOf(ButtonColour colour) {
    static const ButtonShades green{palette::buttonGreen, palette::buttonGreenBottom,
                                    palette::buttonGreenBase};
    static const ButtonShades blue{palette::buttonBlue, palette::buttonBlueBottom, palette::buttonBlueBase};
    static const ButtonShades orange{palette::buttonOrange, palette::buttonOrangeBottom,
                                     palette::buttonOrangeBase};
    static const ButtonShades red{palette::buttonRed, palette::buttonRedBottom, palette::buttonRedBase};
    static const ButtonShades grey{palette::buttonGrey, palette::buttonGreyBottom, palette::buttonGreyBase};
    switch (colour) {
        case ButtonColour::Green:
            return green;
        case ButtonColour::Blue:
            return blue;
        case ButtonColour::Orange:
            return orange;
        case ButtonColour::Red:
            return red;
        case ButtonColour::Grey:
            break;
    }
    return grey;
}

// May change the object: when the component's object has no RectTransform, one is added, so the
// result is always usable.
RectTransform& rectOf(Component& component) {
    auto* rect = component.getComponent<RectTransform>();
    return rect ? *rect : component.gameObject().addComponent<RectTransform>();
}

GameObject& canvas(std::string name, int sortingOrder, GameObject* parent) {
    auto& object = GameObject::create(std::move(name), parent);
    object.addComponent<RectTransform>();
    auto& scaler = object.addComponent<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::Expand;
    auto& c = object.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return object;
}

Image& backdrop(GameObject& parent, std::string name) {
    auto& object = child(parent, std::move(name));
    object.addComponent<RectTransform>().stretch();
    auto& image = object.addComponent<Image>();
    // raycastTarget is left as it is here, unlike in icon or the button's parts, because the
    // backdrop has to catch the taps meant for what lies behind it.
    image.colour = palette::backdrop;
    return image;
}

Image& panel(GameObject& parent, std::string name, Vec2 size) {
    auto& object = child(parent, std::move(name));
    centred(object, size);
    auto& image = object.addComponent<Image>();
    image.colour = palette::panel;
    image.gradientBottom = palette::panelBottom;
    image.cornerRadius = kPanelRadius;
    image.borderWidth = kPanelBorderWidth;
    image.borderColour = palette::panelBorder;
    return image;
}

Text& label(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 size) {
    auto& object = child(parent, std::move(name));
    centred(object, size);
    return outlined(object, std::move(text), fontSize);
}

Text& title(GameObject& parent, std::string name, std::string text, Vec2 size) {
    return label(parent, std::move(name), std::move(text), kTitleFontSize, size);
}

// The object that carries the Button keeps its full size and never moves; only the Face child
// does, taking its label along. Name, text and colour are used while building, so a later change
// goes through the finished parts, for instance the text through labelOf.
Button& button(GameObject& parent, std::string name, std::string text, ButtonColour colour, Vec2 size) {
    const ButtonShades& shades = shadesOf(colour);
    auto& object = child(parent, std::move(name));
    centred(object, size);
    // A clear image over the whole button takes the pointer, so the hit area stays put while
    // the face moves.
    auto& hitArea = object.addComponent<Image>();
    hitArea.colour = Colour(0);
    auto& button = object.addComponent<Button>();

    // The base shows as a darker strip below the face; the held face covers it exactly.
    auto& baseObject = child(object, "Base");
    auto& baseRect = baseObject.addComponent<RectTransform>();
    baseRect.stretch();
    // Base and face are the same height, each inset by kButtonSink at opposite ends. In a button
    // 150 high the base covers 0 to 136 and the face 14 to 150, so a face lowered by 14 lands
    // exactly on the base. Changing one offset without the other, or without sinkDistance, breaks
    // that fit.
    baseRect.setOffsetMax({0, -kButtonSink});
    auto& base = baseObject.addComponent<Image>();
    base.colour = shades.base;
    base.cornerRadius = kButtonRadius;
    base.borderWidth = kBorderWidth;
    base.borderColour = palette::textOutline;
    // Base and face both refuse the pointer, which leaves the clear image on the button's own
    // object to receive it. Were the moving face to take it, the hit area would shift during a
    // press.
    base.raycastTarget = false;

    auto& faceObject = child(object, "Face");
    auto& faceRect = faceObject.addComponent<RectTransform>();
    faceRect.stretch();
    faceRect.setOffsetMin({0, kButtonSink});
    auto& face = faceObject.addComponent<Image>();
    face.colour = shades.top;
    face.gradientBottom = shades.bottom;
    face.cornerRadius = kButtonRadius;
    face.borderWidth = kBorderWidth;
    face.borderColour = palette::textOutline;
    face.raycastTarget = false;

    auto& labelObject = child(faceObject, "Label");
    labelObject.addComponent<RectTransform>().stretch(kLabelInset);
    // The type is half the button's height but at most kButtonFontSize: a button 100 high gets 50,
    // while one 150 high would get 75 and is held to 60.
    auto& labelText = outlined(labelObject, std::move(text), std::min(kButtonFontSize, size.y * 0.5f));

    // The Button moves this rectangle by sinkDistance, so it must be the Face, whose child the
    // label is. The face is the target graphic, and base and label take their tint from the same
    // button so that the three parts change together.
    button.face = Handle<RectTransform>(&faceRect);
    button.sinkDistance = kButtonSink;
    button.setTargetGraphic(&face);
    base.setTintSource(&button);
    labelText.setTintSource(&button);
    return button;
}

// Starts from a finished red button and then overrides its shape and type, so changes to button
// carry over to this one as well.
Button& closeButton(GameObject& parent, std::string name) {
    Button& close = button(parent, std::move(name), "X", ButtonColour::Red, kCloseButtonSize);
    close.gameObject().addComponent<BackControl>();
    const float round = kCloseButtonSize.y / 2;
    // The names must match those given to the children in button. A part that is not found, or has
    // no Image, is skipped and keeps the ordinary corner radius.
    for (auto* part : {close.transform().find("Base"), close.transform().find("Face")})
        if (auto* image = part ? part->gameObject().getComponent<Image>() : nullptr)
            image->cornerRadius = round;
    if (Text* x = labelOf(close)) {
        // The glyph becomes 120 * 0.62 = 74.4, above the 60 that button allows, and the outline is
        // recomputed to match. Stretching the rectangle again without an inset gives the X the
        // room that kLabelInset had taken.
        x->fontSize = kCloseButtonSize.y * kCloseGlyphShare;
        x->outlineWidth = x->fontSize * kOutlineShare;
        rectOf(*x).stretch();
    }
    return close;
}

// The search goes down from the button's object, which holds no Text of its own in a kit button,
// and so reaches the one under Face. A Text added ahead of it in the tree could be returned
// instead.
Text* labelOf(Button& button) {
    return button.gameObject().getComponentInChildren<Text>(true);
}

Image& icon(GameObject& parent, std::string name, std::string sprite, Vec2 size) {
    auto& object = child(parent, std::move(name));
    centred(object, size);
    auto& image = object.addComponent<Image>();
    image.setSprite(std::move(sprite));
    image.preserveAspect = true;
    // Taps on an icon pass to whatever lies beneath, so it can sit on a button without blocking
    // it.
    image.raycastTarget = false;
    return image;
}

void ProgressBar::setValue(float value) {
    // Out-of-range input is clamped before it is stored, so value() may differ from what was
    // passed: 1.3 is kept as 1. The label rounds to the nearest whole percent, so 0.456 shows 46%
    // and 0.996 already shows 100%. An unset fill or label is skipped.
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (auto* f = fill.get()) f->fillAmount = value_;
    if (auto* l = label.get(); l && showPercent)
        l->text = std::to_string(int(std::lround(value_ * 100))) + "%";
}

ProgressBar& progressBar(GameObject& parent, std::string name, Vec2 size) {
    auto& object = child(parent, std::move(name));
    centred(object, size);
    auto& trackImage = object.addComponent<Image>();
    trackImage.colour = palette::progressTrack;
    trackImage.cornerRadius = size.y / 2;
    trackImage.borderWidth = kBorderWidth;
    trackImage.borderColour = palette::textOutline;
    trackImage.raycastTarget = false;

    auto& fillObject = child(object, "Fill");
    fillObject.addComponent<RectTransform>().stretch(kBarInset);
    auto& fillImage = fillObject.addComponent<Image>();
    fillImage.colour = palette::progressFill;
    fillImage.gradientBottom = palette::progressFillBottom;
    // The fill is inset on every side, so its radius shrinks by the same amount to keep its ends
    // parallel to the track's. At a height of 64 the track has radius 32 and the fill, 52 high,
    // has 26.
    fillImage.cornerRadius = size.y / 2 - kBarInset;
    fillImage.fillMethod = FillMethod::Horizontal;
    fillImage.raycastTarget = false;

    auto& labelObject = child(object, "Percent");
    labelObject.addComponent<RectTransform>().stretch();
    auto& percent = outlined(labelObject, "0%", size.y * kBarLabelShare);

    auto& bar = object.addComponent<ProgressBar>();
    // Both handles are set before setValue, which writes through them. That first call also
    // empties the fill, since an Image starts with a fillAmount of 1.
    bar.fill = Handle<Image>(&fillImage);
    bar.label = Handle<Text>(&percent);
    bar.setValue(0);
    return bar;
}

}  // namespace engine::kit
