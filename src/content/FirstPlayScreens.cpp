// The first play's language and age screens, and the result screen's subscribe popup, as the
// scene lays them out. Each language shows its flag and its name in its own script; the host
// picks the face that holds the name's letters.
#include "content/MetaScreens.h"
#include "content/ScreenKit.h"
#include "game/screens/ChooseAgeScreen.h"
#include "game/screens/ChooseLanguageScreen.h"
#include "game/screens/EndGame.h"
#include "game/screens/SubcribePopup.h"
#include "game/screens/UIManager.h"
#include "platform/ui/Kit.h"

namespace muster::content {

using namespace engine;

namespace {

// The country flags among the assets, where China's is drawn as plain shapes that every
// rasteriser draws whole.
constexpr const char* kFlagFolder = "Flags/";

struct Language {
    const char* flag;  // the country's file in the flag folder
    const char* name;  // in its own script
};
const Language kLanguages[] = {
    {"gb", "English"},  {"es", "Español"},   {"fr", "Français"}, {"de", "Deutsch"},
    {"it", "Italiano"}, {"br", "Português"}, {"ru", "Русский"},  {"tr", "Türkçe"},
    {"jp", "日本語"},   {"kr", "한국어"},    {"cn", "中文"},     {"id", "Indonesia"},
};
constexpr int kLanguageColumns = 2;
constexpr Vec2 kEntrySize{400, 128};
constexpr Vec2 kNameBox{222, 90};
constexpr Vec2 kFlagSize{112, 84};

Image& header(Image& panel, const char* text, float width) {
    Image& h = kit::panel(panel.gameObject(), "Header", {width, 130});
    h.colour = palette::panelHeader;
    h.gradientBottom = Colour(0);
    kit::rectOf(h).place({0.5f, 1}, {width, 130}, {0, 50});
    kit::title(h.gameObject(), "Title", text, {width - 60, 110});
    return h;
}

LanguageElement& languageEntry(GameObject& parent, const Language& language, Vec2 at) {
    GameObject& entry = GameObject::create("ClickBtn", &parent);
    entry.addComponent<RectTransform>().place({0.5f, 1}, kEntrySize, at);
    Image& frame = entry.addComponent<Image>();
    frame.cornerRadius = 32;
    frame.borderWidth = 5;
    frame.borderColour = palette::panelBorder;
    frame.colour = palette::panelBottom;
    Button& button = entry.addComponent<Button>();
    Image& flag = kit::icon(entry, "Flag", std::string(kFlagFolder) + language.flag + ".svg", kFlagSize);
    flag.preserveAspect = false;
    // Read at the size it is laid out at: the files' own 640x480 would hold over a megabyte of
    // texture a flag, twelve of them, for a picture drawn a few dozen pixels wide.
    flag.pictureSize = kFlagSize;
    kit::rectOf(flag).place({0, 0.5f}, kFlagSize, {22, 0});
    // The name's box stops short of the frame, so that long names shrink clear of its border.
    Text& name = darkText(entry, "Name", language.name, 50, kNameBox);
    name.align = TextAlign::Left;
    kit::rectOf(name).place({0, 0.5f}, kNameBox, {150, 0});
    auto& element = entry.addComponent<LanguageElement>();
    element.ClickBtn = Handle<Button>(&button);
    element.ObjImg = Handle<Image>(&frame);
    return element;
}

}  // namespace

ChooseLanguageScreen& buildLanguageScreen(GameObject& uiRoot) {
    GameObject& s = stretched(uiRoot, "ChooseLanguage");
    kit::backdrop(s);
    Image& card = kit::panel(s, "Card", {920, 1360});
    kit::rectOf(card).place({0.5f, 0.5f}, {920, 1360}, {0, 60});
    header(card, "LANGUAGE", 620);
    GameObject& list = GameObject::create("List", &card.gameObject());
    list.addComponent<RectTransform>().stretch();
    std::vector<Handle<LanguageElement>> elements;
    int i = 0;
    for (const Language& language : kLanguages) {
        float x = (i % kLanguageColumns == 0 ? -1 : 1) * (kEntrySize.x * 0.5f + 12);
        float y = -120 - float(i / kLanguageColumns) * (kEntrySize.y + 22);
        elements.emplace_back(&languageEntry(list, language, {x, y}));
        ++i;
    }
    Button& done = kit::button(card.gameObject(), "DoneBtn", "DONE", kit::ButtonColour::Green, {440, 150});
    kit::rectOf(done).place({0.5f, 0}, {440, 150}, {0, 60});
    Button& cont = kit::button(s, "ContinueBtn", "Continue", kit::ButtonColour::Blue, {440, 130});
    kit::rectOf(cont).place({0.5f, 0}, {440, 130}, {0, 170});
    auto& screen = s.addComponent<ChooseLanguageScreen>();
    screen.screenName = ScreenName::CHOOSELANGUAGE;
    screen.DoneBtn = Handle<Button>(&done);
    screen.ContinueBtn = Handle<Button>(&cont);
    screen.LanguageElements = std::move(elements);
    return screen;
}

ChooseAgeScreen& buildAgeScreen(GameObject& uiRoot) {
    GameObject& s = stretched(uiRoot, "ChooseAge");
    kit::backdrop(s);
    Image& card = kit::panel(s, "Card", {880, 980});
    kit::rectOf(card).place({0.5f, 0.5f}, {880, 980}, {0, 40});
    header(card, "YOUR AGE", 600);
    Text& ask = darkText(card.gameObject(), "Ask", "How old are you?", 60, {760, 110});
    kit::rectOf(ask).place({0.5f, 1}, {760, 110}, {0, -120});
    Image& well = kit::panel(card.gameObject(), "Well", {330, 240});
    well.colour = palette::withAlpha(palette::textOutline, 0.2f);
    well.gradientBottom = Colour(0);
    well.borderWidth = 0;
    kit::rectOf(well).place({0.5f, 0.5f}, {330, 240}, {0, 60});
    Text& age = kit::label(card.gameObject(), "Agetxt", "18", 170, {320, 220});
    kit::rectOf(age).place({0.5f, 0.5f}, {320, 220}, {0, 60});
    Button& left = kit::button(card.gameObject(), "LeftBtn", "-", kit::ButtonColour::Orange, {160, 160});
    kit::rectOf(left).place({0.5f, 0.5f}, {160, 160}, {-280, 60});
    Button& right = kit::button(card.gameObject(), "RightBtn", "+", kit::ButtonColour::Orange, {160, 160});
    kit::rectOf(right).place({0.5f, 0.5f}, {160, 160}, {280, 60});
    for (Button* b : {&left, &right})
        if (Text* l = kit::labelOf(*b)) {
            l->fontSize = 100;
            l->outlineWidth = 100 * kit::kOutlineShare;
            l->bestFit = false;
            kit::rectOf(*l).stretch();
        }
    Text& count = darkText(card.gameObject(), "TimeCountDowntxt", "3", 64, {200, 90});
    kit::rectOf(count).place({0.5f, 0}, {200, 90}, {0, 250});
    Button& confirm =
        kit::button(card.gameObject(), "ConfirmBtn", "CONFIRM", kit::ButtonColour::Green, {460, 150});
    kit::rectOf(confirm).place({0.5f, 0}, {460, 150}, {0, 70});
    auto& screen = s.addComponent<ChooseAgeScreen>();
    screen.screenName = ScreenName::CHOOSEAGE;
    screen.minValue = 4;
    screen.maxValue = 99;
    screen.Agetxt = Handle<Text>(&age);
    screen.TimeCountDowntxt = Handle<Text>(&count);
    screen.ConfirmBtn = Handle<Button>(&confirm);
    screen.LeftBtn = Handle<Button>(&left);
    screen.RightBtn = Handle<Button>(&right);
    return screen;
}

namespace {
constexpr Vec2 kSubscribeCard{960, 1240};
constexpr float kCoverDim = 0.9f;
}  // namespace

void attachSubscribePopup(EndGame& endGame, GameObject* coinTarget) {
    GameObject& root = GameObject::create("SubcribePopup", &endGame.gameObject());
    root.addComponent<RectTransform>().stretch();
    // The popup covers the result card it opens over, its title ribbon and its Continue: a
    // darker dim and a card as big as the result's, so that no second set of controls shows.
    kit::backdrop(root).colour = palette::withAlpha(palette::backdrop, kCoverDim);
    Image& card = kit::panel(root, "Card", kSubscribeCard);
    kit::rectOf(card).place({0.5f, 0.5f}, kSubscribeCard, {0, 40});
    header(card, "SUBSCRIBE", 620);
    Image& screen = kit::panel(card.gameObject(), "Screen", {520, 330});
    screen.colour = palette::hex(0xFF3B3B);
    screen.gradientBottom = palette::hex(0xC81E1E);
    kit::rectOf(screen).place({0.5f, 1}, {520, 330}, {0, -120});
    Image& play = kit::icon(screen.gameObject(), "Play", "ui/ad.svg", {200, 200});
    (void)play;
    Text& note = darkText(card.gameObject(), "Note", "Follow our channel\nand get a gift!", 50, {760, 140});
    kit::rectOf(note).place({0.5f, 0.5f}, {760, 140}, {0, -80});
    Image& coin = kit::icon(card.gameObject(), "StartAnchor", "ui/coin.svg", {100, 100});
    kit::rectOf(coin).place({0.5f, 0.5f}, {100, 100}, {-130, -210});
    Text& gift = kit::label(card.gameObject(), "Gift", "10K", 90, {240, 110});
    gift.colour = palette::textGold;
    kit::rectOf(gift).place({0.5f, 0.5f}, {240, 110}, {60, -210});
    Button& claim = kit::button(card.gameObject(), "ClaimBtn", "CLAIM", kit::ButtonColour::Green, {380, 150});
    kit::rectOf(claim).place({0.5f, 0}, {380, 150}, {-200, 60});
    Button& decline =
        kit::button(card.gameObject(), "NoThankBtn", "NO, THANKS", kit::ButtonColour::Grey, {380, 150});
    kit::rectOf(decline).place({0.5f, 0}, {380, 150}, {200, 60});
    // The popup's own gold label, where the gift's coins fly.
    Image& pill = kit::panel(root, "Gold", {330, 100});
    kit::rectOf(pill).place({1, 1}, {330, 100}, {-40, -60});
    Image& goldIcon = kit::icon(pill.gameObject(), "Icon", "ui/coin.svg", {110, 110});
    kit::rectOf(goldIcon).place({0, 0.5f}, {110, 110}, {0, 0});
    Text& gold = kit::label(pill.gameObject(), "Amount", "0", 60, {220, 90});
    kit::rectOf(gold).place({0.5f, 0.5f}, {220, 90}, {30, 0});
    auto& popup = root.addComponent<SubcribePopup>();
    popup.coinText = Handle<Text>(&gold);
    popup.StartAnchor = Handle<GameObject>(&coin.gameObject());
    popup.endAnchor = Handle<GameObject>(coinTarget ? coinTarget : &goldIcon.gameObject());
    popup.ClaimBtn = Handle<Button>(&claim);
    popup.NoThankBtn = Handle<Button>(&decline);
    popup.endGame = Handle<EndGame>(&endGame);
    root.setActive(false);
    endGame.gameObject().addComponent<SubscribeKey>().popup = Handle<SubcribePopup>(&popup);
}

}  // namespace muster::content
