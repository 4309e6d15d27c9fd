// ironSource's start: the age and stored consent become the SDK's metadata and consent, the SDK
// starts once per process with the app key and the device's id, and a consent answer decides
// the consent by its Purpose 1 bit.
#include <gmock/gmock.h>

#include "ads/ironsource/IronFixture.h"
#include "ads/networks/ironsource/IronConsent.h"
#include "foundation/PlayerPrefsBase.h"
#include "host/sandbox/SandboxConfig.h"

using namespace muster;
using namespace muster::irontest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Checks when the adapter starts the ironSource SDK and what it tells it first. The tests store an
// age and a consent or raise a consent answer through the bridge, then compare the fake's calls in
// order. The SDK starts at once when a consent or a shown form is stored, else at an answer that
// allows it or after 30 seconds. Each expected list is built from the metadata and consent calls
// of its case followed by the calls of one SDK start.
const std::string kInit = std::string("init ") + kAppKey + " " + kDevice + " banner,interstitial,rewarded";
// The order counts: init comes last, after the validation and the manual setting.
const std::vector<std::string> kStart = {"validate", "manual true", kInit};

// The consent-to-all string with Purpose 1's bit (bit 152, the first bit of character 25)
// cleared: a refusal as long as a consent.
std::string refusalString() {
    std::string s = host::SandboxConfig::kConsentToAll;
    // Counted from 0, character 25 holds bits 150 to 155, so bit 152 is its third bit, the one
    // that differs between 001111 and 000111. The length stays the same, so a judgement by length
    // would still call this a consent.
    s[25] = 'H';  // "P" (15, 001111) becomes "H" (7, 000111)
    return s;
}

class IronStartTest : public IronFixture {};

TEST_F(IronStartTest, AgeAndStoredConsentGiveTheMetadataAndWhenTheSdkStarts) {
    struct Case {
        // An empty value means that the key is not stored at all.
        std::optional<int> age, consent, formShown;
        std::vector<std::string> calls;  // from the adapter's start, before the SDK's start calls
        bool startsAtOnce;
    };
    const std::string adult = "meta is_child_directed=false";
    // Ages 12 and 13 sit on either side of the child limit, and a missing age counts as adult. A
    // child's consent is first set to false and then to the stored one. Ages 5 and 0 give no age
    // metadata. A stored consent of 1 grants, 0 and 7 refuse, and -1 counts as no answer, so that
    // case waits like the one with nothing stored.
    const std::vector<Case> cases = {
        {{}, 1, {}, {adult, "track true", "consent true"}, true},
        {13, 0, {}, {adult, "track true", "consent false"}, true},
        {12,
         1,
         {},
         {"meta is_child_directed=true", "meta is_deviceid_optout=true", "consent false", "track true",
          "consent true"},
         true},
        {6,
         7,
         {},
         {"meta is_child_directed=true", "meta is_deviceid_optout=true", "consent false", "track true",
          "consent false"},
         true},
        {5, {}, 1, {"track true"}, true},
        {0, {}, 0, {"track true"}, false},
        {14, -1, 0, {adult, "track true"}, false},
    };
    for (const Case& c : cases) {
        Stored stored;
        if (c.age) stored["mem_age_child"] = *c.age;
        if (c.consent) stored["mem_ss_consent_ir"] = *c.consent;
        if (c.formShown) stored["mem_show_CMP"] = *c.formShown;
        start(stored);
        iron->InitAds();
        std::vector<std::string> want = {"meta do_not_sell=false"};
        want.insert(want.end(), c.calls.begin(), c.calls.end());
        if (c.startsAtOnce) want.insert(want.end(), kStart.begin(), kStart.end());
        EXPECT_THAT(fake->take(), ElementsAreArray(want)) << "age " << c.age.value_or(-99);
        if (!c.startsAtOnce) {
            // 29.9 seconds and then 0.2 more bracket the 30-second wait.
            seconds(29.9);
            EXPECT_THAT(fake->take(), IsEmpty());
            seconds(0.2);
            EXPECT_THAT(fake->take(), ElementsAreArray(kStart)) << "30 s later";
        }
        quit();
    }
}

TEST_F(IronStartTest, ConsentAnswersStoreTheConsentAndStart) {
    struct Case {
        int state;
        std::string des;
        std::optional<int> stored;  // "mem_ss_consent_ir" after it
        std::vector<std::string> calls;
    };
    std::vector<std::string> grant = {"consent true"}, refuse = {"consent false"};
    grant.insert(grant.end(), kStart.begin(), kStart.end());
    refuse.insert(refuse.end(), kStart.begin(), kStart.end());
    // State 1 carries an answer: a readable consent string is judged by its Purpose 1 bit, other
    // text by its length, where 6 characters grant and 5 refuse. State 0 starts the SDK only with
    // the text "0" and leaves the consent alone. State 2 does nothing.
    const std::vector<Case> cases = {
        {1, host::SandboxConfig::kConsentToAll, 1, grant},
        {1, refusalString(), 0, refuse},  // long, but Purpose 1 refused
        {1, "abcdef", 1, grant},          // no consent string: 6 characters grant
        {1, "abcde", 0, refuse},
        {1, "", 0, refuse},
        {0, "0", {}, kStart},
        {0, "form on screen", {}, {}},
        {2, "anything", {}, {}},
    };
    for (const Case& c : cases) {
        start();
        iron->InitAds();
        // Drops the calls of the adapter's own start, so that the comparison holds the answer's
        // calls alone.
        fake->take();
        GameAdsHelperBridge::CBRequestGDPR().raise(c.state, c.des);
        // No frame has run since the answer was raised: the adapter acts on it inside the raise.
        EXPECT_THAT(fake->take(), ElementsAreArray(c.calls)) << c.state << " " << c.des;
        // -1 stands for a key that was never written, matching the value_or(-1) below.
        const int stored = PlayerPrefsBase::Instance().getInt("mem_ss_consent_ir", -1);
        EXPECT_EQ(stored, c.stored.value_or(-1)) << c.des;
        quit();
    }
}

TEST_F(IronStartTest, AConsentBeforeTheStartWaitsForItAndTheSdkStartsOnce) {
    registered = false;
    start();
    GameAdsHelperBridge::CBRequestGDPR().raise(1, host::SandboxConfig::kConsentToAll);
    seconds(2);
    EXPECT_THAT(fake->take(), ElementsAre("consent true")) << "no start before the adapter's";
    iron->InitAds();
    seconds(1);
    const std::vector<std::string> calls = fake->take();
    // The early consent and the adapter's start both ask for the SDK's start, and just one init
    // may come of it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kInit), 1);
    EXPECT_EQ(calls.back(), kInit);
    iron->InitAds();
    // This answer starts an SDK that is still waiting, so the empty record shows that the earlier
    // start blocks it.
    GameAdsHelperBridge::CBRequestGDPR().raise(0, "0");
    EXPECT_THAT(fake->take(), IsEmpty()) << "a second start request does nothing";
    EXPECT_TRUE(logged("mysdk: ads iron checkInit isCallInit=True"));
}

TEST_F(IronStartTest, TheStartsAnswerTellsTheOrchestratorOrLeavesEveryLoadFailing) {
    start({{"mem_ss_consent_ir", 1}});
    iron->InitAds();
    fake->started();
    frames(1);
    EXPECT_TRUE(iron->isAdsInited);
    // The adapter knows of the start after one frame, while the orchestrator is told later: one
    // frame is still short of the 0.1 seconds.
    EXPECT_FALSE(helper().isInitSuc);
    seconds(0.15);
    EXPECT_TRUE(helper().isInitSuc) << "0.1 s after the SDK's start";

    start({{"mem_ss_consent_ir", 1}});
    iron->InitAds();
    fake->started(false);
    frames(2);
    EXPECT_TRUE(logged("Initialization error: no network"));
    std::vector<AD_State> heard;
    iron->loadFull("full_default", noting(heard));
    iron->loadGift("gift_default", noting(heard));
    iron->loadBanner("bn_default", noting(heard));
    // The two shows return false and still answer AD_LOAD_FAIL, which with the three loads makes
    // five answers. No frame runs in between, so none of them goes through the queue.
    EXPECT_FALSE(iron->showBanner("bn_default", 1, -1, 0, noting(heard), 0, false));
    EXPECT_FALSE(iron->showFull("full_default", 0, false, noting(heard)));
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL,
                                   AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL))
        << "answered inside the calls";
    // Called after the comparison, so its return value is all that is checked here.
    EXPECT_FALSE(iron->showGift("gift_default", 0, noting(heard)));
}

TEST_F(IronStartTest, ThePauseStateGoesToTheSdk) {
    started();
    app->pause();
    app->resume();
    EXPECT_THAT(fake->take(), ElementsAre("pause true", "pause false"));
}

TEST(IronConsentTest, PurposeOneDecidesAConsentStringAndLengthTheRest) {
    EXPECT_EQ(iron::purposeOneConsented(host::SandboxConfig::kConsentToAll), true);
    EXPECT_EQ(iron::purposeOneConsented(refusalString()), false);
    // A further segment after the dot changes nothing: the bit is read from the first part.
    EXPECT_EQ(
        iron::purposeOneConsented(refusalString() + ".IFoEUQQgAIQwgIwQABAEAAAAOIAACAIAAAAQAIAgEAACEAAAAAgAQBA"
                                                    "AAAAAAGBAAgAAAAAAAAFAAECAAAAAQAAQIAAAAAAAAA"),
        false);
    // The first character holds the version: "C" is 2 and "D" is 3. No value means that the text
    // can't be read as a consent string, which is different from a refusal.
    EXPECT_EQ(iron::purposeOneConsented("DRonQyARonQyAEsABBENCWEsAP_AAEPAACiQH0QAYAAgfQB9EAGAAIH0AAA"),
              std::nullopt)
        << "version 3";
    // These 28 characters do include character 25 with the Purpose 1 bit, but a string this short
    // is still not accepted.
    EXPECT_EQ(iron::purposeOneConsented("CRonQyARonQyAEsABBENCWEsAP_A"), std::nullopt) << "too short";
    // The bad character is the last one, far behind the bit that matters, and it still rules out
    // the whole string.
    EXPECT_EQ(iron::purposeOneConsented("CRonQyARonQyAEsABBENCWEsAP_AAEPAACiQH0QAYAAgfQB9EAGAAIH0AA!"),
              std::nullopt);
}

}  // namespace
