// Templates of the app shell's popups: no connection, rate, update, purchase not supported, and
// the maker's own open-ad popups. Each is a kit panel over a backdrop that takes every tap, with a
// drawn picture across its top edge, and can be left (bar the forced update).
#include "app/popups/MyOpenAdsStaticCtrl.h"
#include "app/popups/PopIn.h"
#include "app/popups/PopupMyOpenAds.h"
#include "app/popups/PopupNoConnectionCtr.h"
#include "app/popups/PopupRateCtl.h"
#include "app/popups/ShellPopups.h"
#include "app/popups/UpdateGameController.h"
#include "content/Content.h"
#include "content/ShellPopupKit.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Kit.h"
#include "platform/ui/RectTransform.h"

namespace muster::content {

namespace {
using namespace engine;
using shellkit::at;

constexpr float kBadgeSize = 220;
constexpr Vec2 kPanel{920, 860};
constexpr Vec2 kTitleSize{780, 110};
constexpr float kTitleY = 250;
constexpr Vec2 kMessageSize{780, 300};
constexpr float kMessageY = 30;
constexpr float kButtonY = -290;
// 75 in from the right and top edges of kPanel: 460 - 385 and 430 - 355. A panel of another size
// needs its own offset, as the rate popup shows.
constexpr Vec2 kCloseAt{385, 355};

// A panel's title in the kit's heavy type, and a body text in the panel's ink, wrapped.
Text& titleOf(GameObject& panel, const std::string& key, const std::string& text) {
    Text& title = kit::title(panel, "Title", text, kTitleSize);
    at(title, Vec2(0, kTitleY));
    return shellkit::localised(title, key);
}

// The default box covers y from -120 to 180, just under the title's lower edge at 195. Wrapping
// and bestFit together keep longer translations inside the box, so a caller with less room passes
// a smaller size and its own y.
Text& messageOf(GameObject& panel, const std::string& key, const std::string& text, Vec2 size = kMessageSize,
                float y = kMessageY) {
    Text& message = kit::label(panel, "Message", text, kit::kBodyFontSize, size);
    message.colour = palette::panelBorder;
    message.outlineWidth = 0;
    message.wrap = true;
    message.bestFit = true;
    at(message, Vec2(0, y));
    return shellkit::localised(message, key);
}

Button& bottomButton(GameObject& panel, const std::string& name, const std::string& label,
                     kit::ButtonColour colour, float x = 0) {
    Button& button = kit::button(panel, name, label, colour);
    at(button, Vec2(x, kButtonY));
    return button;
}

// OK is the one button here, so the controller needs its handle for the popup to be left. The
// first texts are the controller's own default constants, which keeps the wording in one place,
// and it also holds both labels.
void buildNoConnection(GameObject& root) {
    auto [frame, panel] = shellkit::popupFrame(root, kPanel, 0, false);
    GameObject& p = panel.gameObject();
    shellkit::badge(panel, shellkit::iconPath("no_connection"), kBadgeSize);
    Text& title = titleOf(p, "no_connection_title", PopupNoConnectionCtr::kDefaultTitle);
    Text& message = messageOf(p, "no_connection_message", PopupNoConnectionCtr::kDefaultMessage);
    Button& ok = bottomButton(p, "OK", "OK", kit::ButtonColour::Green);
    PopupNoConnectionCtr& ctr = root.addComponent<PopupNoConnectionCtr>();
    ctr.title = Handle<Text>(&title);
    ctr.msgtxt = Handle<Text>(&message);
    ctr.btOk = Handle<Button>(&ok);
}

// ---- rate ----
constexpr Vec2 kRatePanel{940, 900};
constexpr Vec2 kStarSize{150, 150};
// Stars 150 wide stand 15 apart. Five of them reach from -405 to 405, which leaves 65 on each side
// of a panel 940 wide.
constexpr float kStarStep = 165;
constexpr float kStarsY = -20;
constexpr Vec2 kRateMessageSize{800, 120};
constexpr float kRateMessageY = 150;
constexpr float kRateButtonY = -300;

void buildRate(GameObject& root) {
    auto [frame, panel] = shellkit::popupFrame(root, kRatePanel, 0, false);
    GameObject& p = panel.gameObject();
    shellkit::badge(panel, shellkit::iconPath("star"), kBadgeSize);
    // titleOf is not used, because this panel is 40 taller than kPanel and its top edge is
    // therefore 20 higher. Adding 20 keeps the title 180 below the edge, and the X moves by 10 and
    // 20 for the same reason.
    Text& title = shellkit::localised(kit::title(p, "Title", "Enjoying Muster?", kTitleSize), "rate_title");
    at(title, Vec2(0, kTitleY + 20));
    messageOf(p, "rate_message", "Tap the stars to rate the game", kRateMessageSize, kRateMessageY);
    Button& close = kit::closeButton(p, "Close");
    at(close, Vec2(kCloseAt.x + 10, kCloseAt.y + 20));

    PopupRateCtl& ctr = root.addComponent<PopupRateCtl>();
    // Maps the loop index to the controller's separately named button fields, while the lit
    // pictures go into its indexed array. The table and the i - 2 below are both written for five
    // stars, so a change of kStars has to change them too.
    Handle<Button>* buttons[PopupRateCtl::kStars] = {&ctr.star1, &ctr.star2, &ctr.star3, &ctr.star4,
                                                     &ctr.star5};
    for (int i = 0; i < PopupRateCtl::kStars; ++i) {
        GameObject& slot = GameObject::create("Star" + std::to_string(i + 1), &p);
        RectTransform& rect = slot.addComponent<RectTransform>();
        // i - 2 centres the row on the middle star: the first is at 165 * -2 = -330, the third at
        // 0 and the fifth at 330.
        rect.place(Vec2(0.5f), kStarSize, Vec2(kStarStep * float(i - 2), kStarsY));
        // The slot's own image gives the button an area to hit over the full 150 by 150 box,
        // whichever of the two star pictures is showing.
        Image& hit = slot.addComponent<Image>();
        hit.colour = Colour(0);
        Button& button = slot.addComponent<Button>();
        shellkit::icon(slot, "Empty", shellkit::iconPath("star_empty"), kStarSize);
        // Made after Empty, at the same size and place, so a lit star covers the empty one. Only
        // this picture is prepared for the bounce.
        Image& lit = shellkit::icon(slot, "Lit", shellkit::iconPath("star"), kStarSize);
        PopIn::prepareBounce(lit.gameObject());
        ctr.stars[size_t(i)] = Handle<Image>(&lit);
        *buttons[i] = Handle<Button>(&button);
    }
    ctr.Rate = Handle<Button>(&bottomButton(p, "Rate", "Rate", kit::ButtonColour::Green));
    // bottomButton has already put it at kButtonY; this moves it 10 lower for the taller panel.
    kit::rectOf(*ctr.Rate).setAnchoredPosition(Vec2(0, kRateButtonY));
    ctr.Close = Handle<Button>(&close);
}

// ---- update ----
void buildUpdate(GameObject& root) {
    auto [frame, panel] = shellkit::popupFrame(root, kPanel, 0, false);
    GameObject& p = panel.gameObject();
    shellkit::badge(panel, shellkit::iconPath("update"), kBadgeSize);
    Text& title = titleOf(p, "update_popup_title", "New version!");
    Text& message =
        messageOf(p, "update_message", "A new version of Muster is ready, with new levels and fixes.");
    Button& update = bottomButton(p, "Update", "Update", kit::ButtonColour::Green);
    Button& close = kit::closeButton(p, "Close");
    at(close, kCloseAt);
    UpdateGameController& ctr = root.addComponent<UpdateGameController>();
    ctr.txtTitle = Handle<Text>(&title);
    ctr.txtDes = Handle<Text>(&message);
    // The controller gets the X as a whole object, not as a button, so switching it off removes
    // the picture and the tap area together.
    ctr.btClose = Handle<GameObject>(&close.gameObject());
    ctr.btUpdate = Handle<Button>(&update);
}

// ---- purchase not supported ----
void buildNotSupportIAP(GameObject& root) {
    auto [frame, panel] = shellkit::popupFrame(root, kPanel, 0, false);
    GameObject& p = panel.gameObject();
    shellkit::badge(panel, shellkit::iconPath("shop_off"), kBadgeSize);
    titleOf(p, "shop_closed_title", "Shop closed");
    messageOf(p, "shop_closed_message", "Purchases are not available on this device.");
    Button& ok = bottomButton(p, "OK", "OK", kit::ButtonColour::Green);
    Handle<GameObject> popup(&root);
    ok.onClick.addListener([popup] {
        if (GameObject* o = popup.get()) o->setActive(false);
    });
}

// ---- the maker's own open ads ----
constexpr Vec2 kAdCloseSize{110, 110};
// Measured from the screen's corner to the button's centre. With a half size of 55, the X stays 25
// from the right edge and 45 from the top.
constexpr Vec2 kAdCloseMargin{80, 100};
constexpr float kCountdownSize = 110;
constexpr float kAdPictureMargin = 60;

// The close corner of a full-screen ad, at the top right, below a top cut-out.
Button& adClose(GameObject& root) {
    Button& close = kit::closeButton(root, "Close");
    RectTransform& rect = kit::rectOf(close);
    // Both anchors sit in the top right corner, so the negative offsets below run left and down
    // from it whatever the screen's size.
    rect.anchorMin = rect.anchorMax = Vec2(1, 1);
    rect.pivot = Vec2(0.5f);
    rect.sizeDelta = kAdCloseSize;
    rect.setAnchoredPosition(Vec2(-kAdCloseMargin.x, -kAdCloseMargin.y));
    return close;
}

// Returns the image and hands back the button on the same object through tapArea, which is set on
// each call, so callers may take its address without a null check. The image gets no sprite here;
// each controller receives it by handle.
Image& adPicture(GameObject& root, Button*& tapArea) {
    GameObject& picture = GameObject::create("Picture", &root);
    picture.addComponent<RectTransform>().stretch(kAdPictureMargin);
    Image& image = picture.addComponent<Image>();
    image.preserveAspect = true;
    image.colour = Colour(1, 1, 1, 1);
    tapArea = &picture.addComponent<Button>();
    return image;
}

// The picture takes the place of the kit panel, so popupFrame is not used. It is made first
// because it reaches to 60 from the screen's edges and runs under the close corner; the X and the
// ring have to come later to lie over it.
void buildMyOpenAds(GameObject& root) {
    root.addComponent<RectTransform>().stretch();
    Image& backdrop = root.addComponent<Image>();
    backdrop.colour = palette::textOutline;
    Button* tap = nullptr;
    Image& picture = adPicture(root, tap);
    Button& close = adClose(root);
    // The ring has the X's size, 110, and its offsets, so it runs around the button. A change to
    // kAdCloseSize needs the same change in kCountdownSize.
    Image& ring = shellkit::icon(root, "Countdown", shellkit::iconPath("ring"), Vec2(kCountdownSize));
    RectTransform& ringRect = kit::rectOf(ring);
    ringRect.anchorMin = ringRect.anchorMax = Vec2(1, 1);
    ringRect.setAnchoredPosition(Vec2(-kAdCloseMargin.x, -kAdCloseMargin.y));
    // Radial fill lets the ring be drawn as an arc, so that a countdown can show as a shrinking or
    // growing part of the circle.
    ring.fillMethod = FillMethod::Radial360;
    ring.colour = palette::textGold;
    PopupMyOpenAds& ctr = root.addComponent<PopupMyOpenAds>();
    ctr.btClose = Handle<Button>(&close);
    ctr.imgCircle = Handle<Image>(&ring);
    ctr.imgContent = Handle<Image>(&picture);
    ctr.btAds = Handle<Button>(tap);
    // Only the picture pops in; the X, the ring and the backdrop stay still.
    root.addComponent<PopIn>().panel = Handle<UiAnimation>(&PopIn::prepare(picture.gameObject()));
}

void buildMyOpenAdsStatic(GameObject& root) {
    root.addComponent<RectTransform>().stretch();
    Image& backdrop = root.addComponent<Image>();
    backdrop.colour = palette::textOutline;
    Button* tap = nullptr;
    Image& picture = adPicture(root, tap);
    Button& close = adClose(root);
    MyOpenAdsStaticCtrl& ctr = root.addComponent<MyOpenAdsStaticCtrl>();
    ctr.btCclose = Handle<GameObject>(&close.gameObject());
    ctr.imgBg = Handle<Image>(&picture);
    ctr.btAds = Handle<Button>(tap);
    // Unlike the popup above, the animation is prepared on the root, so backdrop, picture and X
    // move as one. No PopIn component is added: the controller gets the animation and the clip,
    // which takes PopIn's name and length with the Rise look.
    UiAnimation& animation = PopIn::prepare(root);
    ctr.popAnimation = Handle<UiAnimation>(&animation);
    ctr.showAnimationClip = UiClip{PopIn::kClipName, PopIn::kClipSeconds, UiClip::Look::Rise};
}
}  // namespace

// Ties each builder to the name its popup is asked for by. The static ad uses its controller's
// resource path, the others the ShellPopups names; a new popup needs a line here, as the builders
// are not visible outside.
void registerShellPopupTemplates(engine::Engine& engine) {
    engine.registerTemplate(ShellPopups::kNoConnection, buildNoConnection);
    engine.registerTemplate(ShellPopups::kRate, buildRate);
    engine.registerTemplate(ShellPopups::kUpdate, buildUpdate);
    engine.registerTemplate(ShellPopups::kNotSupportIAP, buildNotSupportIAP);
    engine.registerTemplate(ShellPopups::kMyOpenAds, buildMyOpenAds);
    engine.registerTemplate(MyOpenAdsStaticCtrl::kResourcePath, buildMyOpenAdsStatic);
}

}  // namespace muster::content
