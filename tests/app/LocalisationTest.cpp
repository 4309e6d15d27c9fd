// The localisation facade and its text bindings: letter case on the default text, the
// keep-as-is sentinel, a keyed text that keeps its own words, language changes re-applying the
// live bindings, the substitute font, and bindings that go.
#include "app/localisation/MutilLanguage.h"

#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "app/localisation/TextMutil.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using namespace muster;

namespace {

// Each test runs in a launched app, and most bind a text to a key with bound(). A binding applies
// its words on its first frame or when asked, and the facade keeps the list of live ones.
class LocalisationTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
    }
    // A text with a binding, created (and, with `frames`, run) in the active scene.
    TextMutil& bound(const std::string& words, const std::string& key, StateCapText cap, int frames = 1) {
        // The words, key and case are all set before the first frame, which applies them. With the
        // default of one frame the text is already cased on return; with 0 it would still be
        // untouched.
        auto& object = engine::GameObject::create("Label");
        object.addComponent<engine::Text>().text = words;
        auto& binding = object.addComponent<TextMutil>();
        binding.key = key;
        binding.stateCap = cap;
        app->runFrames(frames);
        return binding;
    }
    static std::string textOf(TextMutil& binding) { return binding.getComponent<engine::Text>()->text; }
};

TEST_F(LocalisationTest, LookUpsGiveTheDefaultTextInTheCaseAskedFor) {
    struct Case {
        StateCapText cap;
        const char* text;
        const char* cased;
    };
    // FirstCapOnly lowers the rest of the text, while FirstCap touches the first letter alone. The
    // Cyrillic and Greek rows show that casing goes beyond ASCII, and 9, which is no named case,
    // leaves the text as it is.
    const Case cases[] = {
        {StateCapText::FirstCapOnly, "hELLO wORLD", "Hello world"},
        {StateCapText::FirstCap, "hELLO wORLD", "HELLO wORLD"},
        {StateCapText::FirstCap, "a", "A"},
        {StateCapText::FirstCapOnly, "", ""},
        {StateCapText::AllCap, "Привет мир", "ПРИВЕТ МИР"},
        {StateCapText::AllLow, "ΚΑΛΗΜΈΡΑ", "καλημέρα"},
        {StateCapText::None, "MiXeD", "MiXeD"},
        {StateCapText(9), "MiXeD", "MiXeD"},
    };
    MutilLanguage& language = MutilLanguage::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(language.getStringWithKey("any_key", c.cap, 0, "", c.text), c.cased);
    }
    EXPECT_EQ(language.getStringWithKeyNormal("k", "Keep Me"), "Keep Me");
}

TEST_F(LocalisationTest, SettingATextSkipsTheKeepSentinelAndAMissingText) {
    auto& object = engine::GameObject::create("Label");
    auto& text = object.addComponent<engine::Text>();
    text.text = "before";
    MutilLanguage& language = MutilLanguage::Instance();
    language.setText(&text, MutilLanguage::kKeepText);
    EXPECT_EQ(text.text, "before");
    language.setTextWithKey(&text, "title", "after");
    EXPECT_EQ(text.text, "after");
    // There is nothing to compare here: the call must simply return when given no text.
    language.setText(nullptr, "nothing happens");
}

TEST_F(LocalisationTest, AKeyedTextKeepsItsOwnWordsInItsCaseAndAnEmptyKeyLeavesItAlone) {
    TextMutil& keyed = bound("more games", "more_games", StateCapText::AllCap);
    EXPECT_EQ(textOf(keyed), "MORE GAMES") << "no table entry: its own words, cased";
    // A key without a table entry still counts as applied, and the new key stays in the binding.
    EXPECT_TRUE(keyed.setText("other_key"));
    EXPECT_EQ(keyed.key, "other_key");

    TextMutil& unkeyed = bound("stay as I am", "", StateCapText::AllCap);
    // An empty key ends the call with false before the case is applied, so AllCap has no effect.
    EXPECT_FALSE(unkeyed.setText());
    EXPECT_EQ(textOf(unkeyed), "stay as I am");

    TextMutil& rich = bound("rich text", "k", StateCapText::AllCap);
    rich.typeText = TypeText::RichText;
    // The first frame has already cased this text as a plain one, so it gets fresh lower-case
    // words. Applying the binding again would show as RICH AGAIN.
    rich.getComponent<engine::Text>()->text = "rich again";
    EXPECT_TRUE(rich.setText());
    EXPECT_EQ(textOf(rich), "rich again") << "other kinds are not touched";
}

TEST_F(LocalisationTest, ALanguageChangeIsStoredAndReappliedToTheLiveBindingsOnly) {
    TextMutil& shown = bound("play", "play", StateCapText::None);
    TextMutil& gone = bound("quit", "quit", StateCapText::None);
    EXPECT_EQ(MutilLanguage::Instance().listTxt.size(), 2u);
    engine::GameObject::destroy(&gone.gameObject());
    // destroy() needs this frame to take effect, and the binding leaves the list as it goes. The
    // reference `gone` must not be used after it.
    app->runFrames(1);
    EXPECT_EQ(MutilLanguage::Instance().listTxt.size(), 1u);

    // Writing the field changes nothing on screen. The capitals seen below therefore prove that
    // setLang() went through the live bindings again.
    shown.stateCap = StateCapText::AllCap;
    MutilLanguage::Instance().setLang("vi");
    EXPECT_EQ(settings->getString("mem_set_lang", ""), "vi");
    EXPECT_EQ(textOf(shown), "PLAY");
    EXPECT_TRUE(logged("mysdk: mutil lang initRes 0"));
}

TEST_F(LocalisationTest, ABindingSetAtCreationAppliesAtOnceAndOneNeverRegisteredOnlyLogsWhenItGoes) {
    auto& object = engine::GameObject::create("Label");
    // The object stays inactive while it is built, so its creation step waits until the key, the
    // case and Initialized() are in place.
    object.setActive(false);
    object.addComponent<engine::Text>().text = "early";
    auto& binding = object.addComponent<TextMutil>();
    binding.key = "k";
    binding.stateCap = StateCapText::AllCap;
    binding.Initialized(false, true);
    object.setActive(true);  // creation step, no frame yet
    EXPECT_EQ(textOf(binding), "EARLY");
    MutilLanguage::Instance();  // the facade exists; this binding has not registered
    // Destroyed within the call, so no frame comes in between that could register the binding
    // first.
    engine::GameObject::destroyImmediate(&object);
    EXPECT_TRUE(logged("mysdk: mutil lang remove: text not registered Label"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalisationTest, TheSubstituteFontIsTakenOnceAtTheControllersSize) {
    auto& sdkObject = engine::GameObject::create("SDKManager");
    auto& sdk = sdkObject.addComponent<SDKManager>();
    sdk.flagShowSplashLoading = 3;
    sdk.fontReplace = 4;
    sdk.fontSize = 1.5f;
    MutilLanguage::Instance().isChangeFont = true;
    TextMutil& binding = bound("abc", "k", StateCapText::None);
    auto* text = binding.getComponent<engine::Text>();
    const float sizeBefore = 33;
    text->fontSize = sizeBefore;
    // Set only after bound() has run its frame and the size is 33, so the font change is left to
    // the two calls below.
    binding.isChangeFont = true;
    binding.changeFont();
    binding.changeFont();
    EXPECT_EQ(text->font, 4);
    // 1.5 x 33 = 49.5, cut to 49. A second change would start from 49 and give 73.
    EXPECT_EQ(text->fontSize, 49) << "whole part of 1.5 x 33, once";
}

}  // namespace
