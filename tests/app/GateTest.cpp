// The start-up gates: which one shows after the splash, how each closes (once), the gate
// interstitial and the hand-over, the age gate's self-close and picker, the language list.
#include <algorithm>
#include <optional>

#include "ads/support/ScriptedAdsInScene.h"
#include "app/ShellFixture.h"
#include "app/gates/ChooseAgeCtr.h"
#include "app/gates/LanguageList.h"
#include "app/gates/WrapperChoiseAge.h"
#include "app/gates/WrapperChoiseLang.h"

using namespace muster;

namespace {

class GateTest : public apptest::ShellFixture {
  protected:
    // Ends the splash with a listener on the hand-over, which counts into `handOvers`.
    void endSplash(SDKManager& sdk) {
        SDKManager::CBFinishShowLanAge().subscribe([this](int flag) {
            ++handOvers;
            lastFlag = flag;
        });
        sdk.onSplashFinishLoding(false);
    }
    int stored(const char* key) { return settings->getInt(key, -999); }
    // The services scene with a test network as the low-floor interstitial adapter, which serves
    // the gate interstitial's image type from a unit of its own (the first ad's splash loads
    // keep the default one busy).
    SDKManager& startGates(std::map<std::string, engine::SettingValue> stored) {
        SDKManager& sdk = start(std::move(stored));
        lines.clear();
        scripted.emplace(*app, *threads);
        adtest::ScriptedAdapter& lowFloor =
            scripted->add(ads(), 10, "admob_low", "full_chooseage,-1,admob_low-gate");
        ads().adsAdmobMyLower = engine::Handle<AdsBase>(&lowFloor);
        return sdk;
    }
    // Loads of the gate interstitial's placement, as the adapter reports them.
    size_t loads() const {
        return size_t(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("mysdk: ads onAdLoad pl=full_chooseage ", 0) == 0;
        }));
    }
    std::optional<adtest::ScriptedAdsInScene> scripted;
    int handOvers = 0;
    int lastFlag = -1;
};

TEST_F(GateTest, TheMaskAndTheMemoryChooseTheGate) {
    struct Case {
        int mask, memory;
        const char* gate;  // the gate's root object, or null
        int storedAfter;
        int handOvers;
    };
    const Case cases[] = {
        {0, 0, nullptr, 2, 1},
        {-3, 0, nullptr, 2, 1},
        {1, 0, "UIChooseLanguage", 1, 0},
        {2, 0, "UIChooseAge", 2, 0},
        {3, 0, "UIChooseLanguage", 1, 0},
        {3, 1, "UIChooseAge", 2, 0},
        {1, 1, nullptr, 1, 1},
        {3, 2, nullptr, 2, 1},
    };
    for (const Case& c : cases) {
        handOvers = 0;
        endSplash(startGates({{"cf_show_langage", c.mask}, {"mem_show_langage", c.memory}}));
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " memory " << c.memory);
        EXPECT_EQ(handOvers, c.handOvers);
        EXPECT_EQ(stored("mem_show_langage"), c.storedAfter);
        if (c.gate) {
            EXPECT_NE(visible(c.gate), nullptr);
            // The gate interstitial is preloaded with the rule's image type (flag 3 - 1): the
            // low-floor interstitial alone.
            EXPECT_EQ(loads(), 1u);
        } else {
            EXPECT_EQ(loads(), 0u);
        }
    }
}

TEST_F(GateTest, BothGatesShowTheInterstitialOnceAtTheEndAndHandOverOnce) {
    SDKManager& sdk = startGates({{"cf_show_langage", 3}});
    endSplash(sdk);
    app->runSeconds(0.3);  // the preloaded gate interstitial arrives
    EXPECT_EQ(sdk.currPlacement, "choose_lang");
    auto* language = visibleComponent<WrapperChoiseLang>();
    ASSERT_NE(language, nullptr);
    ASSERT_TRUE(press("Close"));
    language->onClose();  // a second tap in the same frame does nothing more
    app->step();
    EXPECT_EQ(visible("UIChooseLanguage"), nullptr);
    EXPECT_NE(visible("UIChooseAge"), nullptr);
    EXPECT_EQ(sdk.currPlacement, "choose_age");
    // The launch's first-ad path asks for its own interstitial; none comes between the gates.
    EXPECT_EQ(scripted->shows(), 0u) << "no interstitial between the gates";
    EXPECT_EQ(handOvers, 0);

    auto* age = visibleComponent<WrapperChoiseAge>();
    ASSERT_NE(age, nullptr);
    ASSERT_TRUE(press("Confirm"));
    age->onClose();
    app->step();
    EXPECT_EQ(visible("UIChooseAge"), nullptr);
    EXPECT_EQ(scripted->shows(), 1u) << "the gate interstitial, of the low-floor network";
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(lastFlag, 0);
    EXPECT_EQ(stored("mem_show_langage"), 2);
}

TEST_F(GateTest, ARuleSwitchedOffSkipsPreloadAndAdButStillHandsOver) {
    SDKManager& sdk = startGates({{"cf_show_langage", 1}});
    ads().getCfAdsPlacement("full_chooseage", 0);  // the configuration switched it off
    endSplash(sdk);
    ASSERT_TRUE(press("Done"));
    app->step();
    app->runSeconds(0.3);
    EXPECT_EQ(loads(), 0u);
    EXPECT_EQ(scripted->shows(), 0u);
    EXPECT_EQ(handOvers, 1);
}

TEST_F(GateTest, TheAgeGateClosesItselfOnlyAfterMoreThanFiveSeconds) {
    for (int seconds : {5, 6}) {
        SDKManager& sdk = start({{"cf_show_langage", 2}});
        handOvers = 0;
        endSplash(sdk);
        auto* wrapper = visibleComponent<WrapperChoiseAge>();
        ASSERT_NE(wrapper, nullptr);
        wrapper->TimeAutoClose = seconds;  // set before the gate's first frame
        app->runSeconds(seconds - 0.1);
        EXPECT_EQ(handOvers, 0) << seconds;
        app->runSeconds(0.2);
        EXPECT_EQ(handOvers, seconds == 6 ? 1 : 0) << seconds;
    }
}

TEST_F(GateTest, ThePickerStartsBlankAndClampsToItsLimits) {
    SDKManager& sdk = start({{"cf_show_langage", 2}});
    endSplash(sdk);
    app->step();
    auto* picker = visibleComponent<ChooseAgeCtr>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Agetxt->text, "---");
    ASSERT_TRUE(press("Left"));
    EXPECT_EQ(picker->Agetxt->text, "17");
    picker->minValue = 10;
    picker->maxValue = 60;
    picker->currValue = 60;
    picker->NextClick();
    EXPECT_EQ(picker->currValue, 60);
    picker->currValue = 10;
    picker->PreClick();
    EXPECT_EQ(picker->Agetxt->text, "10");
    EXPECT_TRUE(ChooseAgeCtr::limitsHold(4, 99));
    EXPECT_FALSE(ChooseAgeCtr::limitsHold(19, 99));
}

TEST_F(GateTest, TheDeviceLanguageIsMarkedAndATapSwitchesTheLanguage) {
    sandbox.language = "pt-BR";
    SDKManager& sdk = start({{"cf_show_langage", 1}});
    endSplash(sdk);
    app->step();
    auto* list = visibleComponent<LanguageList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->chosen(), "pt");
    EXPECT_NE(visible("Lang_pt")->transform().find("Tick"), nullptr);
    EXPECT_TRUE(visible("Lang_pt")->transform().find("Tick")->gameObject().activeSelf());
    ASSERT_TRUE(press("Lang_ru"));
    EXPECT_EQ(list->chosen(), "ru");
    EXPECT_EQ(settings->getString("mem_set_lang", ""), "ru");
    EXPECT_FALSE(visible("Lang_pt")->transform().find("Tick")->gameObject().activeSelf());
    EXPECT_EQ(handOvers, 0) << "choosing is not closing";
}

TEST_F(GateTest, AMissingGateTemplateIsLoggedAndStillHandsOver) {
    launch({{"cf_show_langage", 3}});
    content::registerShellTemplates(*app);
    content::registerServicesScene(*app);
    app->loadScene(content::kServicesScene);
    SDKManager& sdk = *SDKManager::Instance();
    sdk.flagShowSplashLoading = 2;
    app->step();
    endSplash(sdk);
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("Popup/UIChooseLanguage") != std::string::npos;
    }));
}

}  // namespace
