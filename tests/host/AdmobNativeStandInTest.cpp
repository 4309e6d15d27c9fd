// The sandbox's AdMob test natives: made-up advertisers with their pictures, answers from the
// worker after the network's delay, fill as configured, impression and paid once the click area
// is registered, a click per tap, and the error line for a destroyed ad used again.
#include "host/sandbox/AdmobNativeStandIn.h"

#include <gmock/gmock.h>

#include <mutex>
#include <vector>

#include "app/AppFixture.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "host/desktop/SdlImageCodec.h"
#include "host/sandbox/SandboxThreads.h"

using engine::admob::NativeAdBackendEvent;
using Type = NativeAdBackendEvent::Type;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class AdmobNativeStandInTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(data.path(), MUSTER_ASSET_DIR));
        app->provide<engine::ImageCodec>(std::make_shared<host::SdlImageCodec>());
    }
    host::SandboxConfig config(bool fill) {
        host::SandboxConfig c;
        host::NetworkBehaviour admob;
        admob.fill = fill;
        // The time steps in the tests depend on this: 0.3 s is too early, 0.3 + 0.5 = 0.8 s is
        // past it.
        admob.delayMillis = 600;
        c.networks["admob"] = admob;
        return c;
    }
    // The events heard, on whichever thread.
    struct Heard {
        // Guards events, because the listener may run on a worker while the test reads the list.
        std::mutex mutex;
        std::vector<NativeAdBackendEvent> events;
        // The returned function keeps a pointer to this object, so a Heard must stay alive and in
        // place for as long as events can still arrive.
        host::AdmobNativeStandIn::Listener listener() {
            return [this](const NativeAdBackendEvent& e) {
                std::lock_guard lock(mutex);
                events.push_back(e);
            };
        }
        std::vector<Type> types() {
            std::lock_guard lock(mutex);
            std::vector<Type> out;
            for (auto& e : events) out.push_back(e.type);
            return out;
        }
    };
    host::testing::TempDir data;
};

TEST_F(AdmobNativeStandInTest, ATestNativeComesAfterTheDelayWithItsAdvertiserAndReportsOnceRegistered) {
    host::AdmobNativeStandIn natives(config(true), *threads);
    ASSERT_EQ(natives.advertisers(), 3u);
    Heard heard;
    const auto id = natives.load("unit-1", heard.listener());
    EXPECT_THAT(heard.types(), IsEmpty()) << "never inside the call";
    app->runSeconds(0.3);
    EXPECT_THAT(heard.types(), IsEmpty()) << "not before the delay";
    app->runSeconds(0.5);
    ASSERT_THAT(heard.types(), ElementsAre(Type::Loaded));
    // The assertion above has made sure that there is one event and that it is Loaded, the one
    // expected to carry content.
    const auto& content = *heard.events[0].content;
    EXPECT_EQ(content.headline, "Test ad · admob · native");
    EXPECT_EQ(content.callToAction, "INSTALL");
    EXPECT_EQ(content.starRating, 4.5);
    EXPECT_EQ(content.advertiser, "Pebble Bakery");
    ASSERT_TRUE(content.icon);
    EXPECT_GT(content.icon->width, 0);
    ASSERT_EQ(content.images.size(), 1u);
    ASSERT_TRUE(content.adChoicesLogo) << "the ad-choices mark in its corner";
    EXPECT_GT(content.adChoicesLogo->width, 0);
    EXPECT_EQ(natives.liveAds(), 1u);

    EXPECT_TRUE(natives.registerClickArea(id));
    // Registering again succeeds but must not count a second impression or payment.
    EXPECT_TRUE(natives.registerClickArea(id));
    natives.click(id);
    // The events of the registration and the click are not expected inside those calls, so frames
    // are run before the list is read.
    app->runFrames(2);
    EXPECT_THAT(heard.types(), ElementsAre(Type::Loaded, Type::Impression, Type::Paid, Type::Clicked))
        << "impression and paid once, at the first registration";
    EXPECT_EQ(heard.events[2].paid.valueMicros, 1'500) << "the sandbox's default";

    natives.destroy(id);
    EXPECT_EQ(natives.liveAds(), 0u);
    EXPECT_THAT(errors, IsEmpty());
    // A registration after the destroy returns false and logs an error, and a second destroy logs
    // another, which makes the two lines checked below.
    EXPECT_FALSE(natives.registerClickArea(id));
    natives.destroy(id);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("cannot be registered"));
    EXPECT_THAT(errors[1], HasSubstr("destroyed already"));
    natives.click(id);
    app->runFrames(2);
    EXPECT_EQ(heard.types().size(), 4u) << "a destroyed ad reports nothing more";
}

TEST_F(AdmobNativeStandInTest, WithoutFillALoadFailsAndNoAdIsLeft) {
    host::AdmobNativeStandIn natives(config(false), *threads);
    Heard heard;
    const auto id = natives.load("unit-1", heard.listener());
    app->runSeconds(1);
    ASSERT_THAT(heard.types(), ElementsAre(Type::LoadFailed));
    EXPECT_EQ(heard.events[0].error, "no fill");
    EXPECT_EQ(natives.liveAds(), 0u);
    // The id of a failed load stays without an ad, so registering it is refused.
    EXPECT_FALSE(natives.registerClickArea(id));
}

}  // namespace
