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
constexpr float kStarsHeight = 30;
constexpr float kStarsWidth = kStarsHeight * 5;
constexpr Vec2 kAdChoicesSize{40, 40};
constexpr float kTallPictureAspect = 1.45f;
constexpr float kTallIcon = 100;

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

    // The picture (tall boxes) takes the left part; the row's parts share the rest. A wide box
    // has the icon, then the headline over the advertiser and its stars, then the body; a tall
    // one the icon beside the headline and the advertiser, the stars under them, then the body.
    const bool tall = shape == NativeBoxShape::Tall;
    float left = kPad;
    const float inner = size.y - 2 * kPad;
    if (tall) {
        const Vec2 pictureSize{inner * kTallPictureAspect, inner};
        Image& picture = kit::icon(viewObject, "Picture", "", pictureSize);
        atTopLeft(picture, size, pictureSize, {left, kPad});
        view.contentImg = Handle<Image>(&picture);
        left += pictureSize.x + kPad;
    } else {
        // A wide box keeps its picture out of sight: there is no room for it beside the icon.
        Image& picture = kit::icon(viewObject, "Picture", "", {1, 1});
        picture.gameObject().setActive(false);
        view.contentImg = Handle<Image>(&picture);
    }
    const float iconSide = tall ? kTallIcon : inner;
    Image& icon = kit::icon(viewObject, "Icon", "", {iconSide, iconSide});
    atTopLeft(icon, size, {iconSide, iconSide}, {left, kPad});
    view.iconImg = Handle<Image>(&icon);

    const float textLeft = left + iconSide + kPad;
    const float ctaRoom = tall ? 0 : kCtaSize.x + kPad;
    const float textWidth = size.x - textLeft - kPad - ctaRoom;
    Text& headline = cardText(viewObject, "Headline", kHeadlineFont, {textWidth, 52}, TextAlign::Left);
    headline.bestFit = true;
    atTopLeft(headline, size, {textWidth, 52}, {textLeft, kPad});
    view.headlineTxt = Handle<Text>(&headline);

    // The advertiser has the second row; the stars a row of their own, under it (wide) or under
    // the icon (tall).
    const float rowTop = kPad + 54;
    const float starsTop = tall ? kPad + iconSide + 12 : rowTop + 38;
    const float starsLeft = tall ? left : textLeft;
    const float advertiserWidth = textWidth;
    Text& advertiser = cardText(viewObject, "Advertiser", kSmallFont, {advertiserWidth, 40}, TextAlign::Left);
    advertiser.bestFit = true;
    atTopLeft(advertiser, size, {advertiserWidth, 40}, {textLeft, rowTop});
    view.advertiserTxt = Handle<Text>(&advertiser);
    Image& starsBack = kit::icon(viewObject, "StarsBack", "ui/stars-empty.svg", {kStarsWidth, kStarsHeight});
    atTopLeft(starsBack, size, {kStarsWidth, kStarsHeight}, {starsLeft, starsTop});
    Image& stars = kit::icon(viewObject, "Stars", "ui/stars.svg", {kStarsWidth, kStarsHeight});
    stars.fillMethod = FillMethod::Horizontal;
    stars.fillAmount = 0;
    atTopLeft(stars, size, {kStarsWidth, kStarsHeight}, {starsLeft, starsTop});
    view.starRatingImg = Handle<Image>(&stars);
    Text& rating = cardText(viewObject, "Rating", kSmallFont, {60, 40}, TextAlign::Left);
    atTopLeft(rating, size, {60, 40}, {starsLeft + kStarsWidth + 6, starsTop - 3});
    view.starRatingTxt = Handle<Text>(&rating);

    const float bodyTop = starsTop + kStarsHeight + 6;
    const float bodyLeft = tall ? left : textLeft;
    const float bodyWidth = tall ? size.x - left - kPad : textWidth;
    const float bodyHeight = tall ? size.y - bodyTop - kCtaSize.y - 2 * kPad : size.y - bodyTop - kPad;
    Text& body = cardText(viewObject, "Body", kSmallFont, {bodyWidth, bodyHeight}, TextAlign::Left);
    body.wrap = true;
    body.bestFit = true;
    body.valign = TextVAlign::Top;
    atTopLeft(body, size, {bodyWidth, bodyHeight}, {bodyLeft, bodyTop});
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
    view.contentImg->raycastTarget = false;

    AdsNativeWrapper& wrapper = holder.addComponent<AdsNativeWrapper>();
    wrapper.placement = placement;
    wrapper.adNativeObject = Handle<AdsNativeObject>(&view);
    viewObject.setActive(false);
    return wrapper;
}

}  // namespace muster::content
