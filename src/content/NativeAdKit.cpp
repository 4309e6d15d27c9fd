#include "content/NativeAdKit.h"

#include "ads/core/AdsNativeObject.h"
#include "ads/core/AdsNativeWrapper.h"
#include "content/ScreenKit.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Kit.h"

namespace muster::content {

namespace {

using namespace engine;

constexpr float kPad = 18;
constexpr float kCardRadius = 34;
constexpr float kCardBorder = 5;
constexpr Vec2 kTagSize{76, 44};
constexpr float kTagFont = 30;
constexpr float kHeadlineFont = 40;
constexpr float kSmallFont = 30;
constexpr float kCtaFont = 38;
constexpr Vec2 kCtaSize{210, 86};
constexpr float kStarsHeight = 34;
constexpr float kStarsWidth = kStarsHeight * 5;
constexpr Vec2 kAdChoicesSize{40, 40};

Colour cardColour() {
    return palette::textWhite;
}

Text& cardText(GameObject& parent, const char* name, float font, Vec2 size, TextAlign align) {
    Text& t = kit::label(parent, name, "", font, size);
    t.colour = palette::textDark;
    t.outlineWidth = 0;
    t.align = align;
    return t;
}

// Places `component`'s object by its left-top corner within a parent of `parentSize`.
void atTopLeft(Component& component, Vec2 parentSize, Vec2 size, Vec2 topLeft) {
    kit::rectOf(component).place(
        {0.5f, 0.5f}, size,
        {-parentSize.x / 2 + topLeft.x + size.x / 2, parentSize.y / 2 - topLeft.y - size.y / 2});
}

}  // namespace

AdsNativeWrapper& nativeAdHolder(GameObject& holder, E_PlacementNative placement, Vec2 size,
                                 NativeBoxShape shape, Vec2 offset) {
    GameObject& viewObject = rectChild(holder, kNativeViewName);
    kit::rectOf(*viewObject.getComponent<RectTransform>()).place({0.5f, 0.5f}, size, offset);
    Image& card = viewObject.addComponent<Image>();
    card.colour = cardColour();
    card.gradientBottom = palette::panel;
    card.cornerRadius = kCardRadius;
    card.borderWidth = kCardBorder;
    card.borderColour = palette::adAdmob;
    viewObject.addComponent<BoxCollider>();
    viewObject.addComponent<Button>();
    AdsNativeObject& view = viewObject.addComponent<AdsNativeObject>();

    // The picture (tall boxes) takes the left part; the row's parts share the rest.
    float left = kPad;
    const float inner = size.y - 2 * kPad;
    if (shape == NativeBoxShape::Tall) {
        const Vec2 pictureSize{inner * 2, inner};
        Image& picture = kit::icon(viewObject, "Picture", "", pictureSize);
        picture.preserveAspect = true;
        atTopLeft(picture, size, pictureSize, {left, kPad});
        view.contentImg = Handle<Image>(&picture);
        left += pictureSize.x + kPad;
    } else {
        // A wide box keeps its picture out of sight: there is no room for it beside the icon.
        Image& picture = kit::icon(viewObject, "Picture", "", {1, 1});
        picture.gameObject().setActive(false);
        view.contentImg = Handle<Image>(&picture);
    }
    const float iconSide = shape == NativeBoxShape::Tall ? inner * 0.42f : inner;
    Image& icon = kit::icon(viewObject, "Icon", "", {iconSide, iconSide});
    atTopLeft(icon, size, {iconSide, iconSide}, {left, kPad});
    view.iconImg = Handle<Image>(&icon);

    const float textLeft = left + iconSide + kPad;
    const float textWidth =
        size.x - textLeft - kPad - (shape == NativeBoxShape::Wide ? kCtaSize.x + kPad : 0);
    Text& headline = cardText(viewObject, "Headline", kHeadlineFont, {textWidth, 52}, TextAlign::Left);
    headline.bestFit = true;
    atTopLeft(headline, size, {textWidth, 52}, {textLeft, kPad});
    view.headlineTxt = Handle<Text>(&headline);

    Text& advertiser =
        cardText(viewObject, "Advertiser", kSmallFont, {textWidth - kStarsWidth - 70, 40}, TextAlign::Left);
    atTopLeft(advertiser, size, {textWidth - kStarsWidth - 70, 40}, {textLeft, kPad + 58});
    view.advertiserTxt = Handle<Text>(&advertiser);
    Image& starsBack = kit::icon(viewObject, "StarsBack", "ui/stars-empty.svg", {kStarsWidth, kStarsHeight});
    atTopLeft(starsBack, size, {kStarsWidth, kStarsHeight},
              {textLeft + textWidth - kStarsWidth - 64, kPad + 61});
    Image& stars = kit::icon(viewObject, "Stars", "ui/stars.svg", {kStarsWidth, kStarsHeight});
    stars.fillMethod = FillMethod::Horizontal;
    stars.fillAmount = 0;
    atTopLeft(stars, size, {kStarsWidth, kStarsHeight}, {textLeft + textWidth - kStarsWidth - 64, kPad + 61});
    view.starRatingImg = Handle<Image>(&stars);
    Text& rating = cardText(viewObject, "Rating", kSmallFont, {60, 40}, TextAlign::Right);
    atTopLeft(rating, size, {60, 40}, {textLeft + textWidth - 60, kPad + 58});
    view.starRatingTxt = Handle<Text>(&rating);

    const float bodyTop = kPad + 104;
    const float bodyHeight =
        shape == NativeBoxShape::Tall ? size.y - bodyTop - kCtaSize.y - 2 * kPad : size.y - bodyTop - kPad;
    Text& body = cardText(viewObject, "Body", kSmallFont, {textWidth, bodyHeight}, TextAlign::Left);
    body.wrap = true;
    body.bestFit = true;
    body.valign = TextVAlign::Top;
    atTopLeft(body, size, {textWidth, bodyHeight}, {textLeft, bodyTop});
    view.bodyTxt = Handle<Text>(&body);

    // The call to action: a green pill, on the right of a wide box, at the bottom right of a tall one.
    const kit::ButtonShades& green = kit::shadesOf(kit::ButtonColour::Green);
    Image& pill = kit::panel(viewObject, "CallToAction", kCtaSize);
    pill.colour = green.top;
    pill.gradientBottom = green.bottom;
    pill.borderColour = green.base;
    pill.borderWidth = kCardBorder;
    pill.cornerRadius = kCtaSize.y / 2;
    pill.raycastTarget = false;
    const Vec2 ctaAt = shape == NativeBoxShape::Wide
                           ? Vec2{size.x - kPad - kCtaSize.x, (size.y - kCtaSize.y) / 2}
                           : Vec2{size.x - kPad - kCtaSize.x, size.y - kPad - kCtaSize.y};
    atTopLeft(pill, size, kCtaSize, ctaAt);
    Text& cta =
        kit::label(pill.gameObject(), "Label", AdsNativeObject::kPromoCallToAction, kCtaFont, kCtaSize);
    view.callActionTxt = Handle<Text>(&cta);

    // The "Ad" tag over the card's top-left corner, and the AdChoices mark at the top right.
    Image& tag = kit::panel(viewObject, "AdTag", kTagSize);
    tag.colour = palette::gold;
    tag.gradientBottom = palette::buttonOrangeBottom;
    tag.borderWidth = 3;
    tag.cornerRadius = 14;
    tag.raycastTarget = false;
    atTopLeft(tag, size, kTagSize, {-6, -8});
    Text& tagText = cardText(tag.gameObject(), "Label", kTagFont, kTagSize, TextAlign::Centre);
    tagText.text = "Ad";
    Image& choices = kit::icon(viewObject, "AdChoices", "", kAdChoicesSize);
    atTopLeft(choices, size, kAdChoicesSize, {size.x - kAdChoicesSize.x - 8, 8});
    choices.gameObject().setActive(false);
    view.adChoicesLogoImg = Handle<Image>(&choices);
    for (Image* image : {&icon, &stars, &starsBack, &choices}) image->raycastTarget = false;
    if (shape == NativeBoxShape::Tall) view.contentImg->raycastTarget = false;

    AdsNativeWrapper& wrapper = holder.addComponent<AdsNativeWrapper>();
    wrapper.placement = placement;
    wrapper.adNativeObject = Handle<AdsNativeObject>(&view);
    viewObject.setActive(false);
    return wrapper;
}

}  // namespace muster::content
