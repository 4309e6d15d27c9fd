// The clip player: every show ends in the shown pose, whichever clip the object left with.
#include "ui/UiAnimation.h"

#include "app/AppFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

using namespace muster;

namespace {

class UiAnimationTest : public apptest::AppFixture {};

TEST_F(UiAnimationTest, AShowEndsFullSizeAndOpaqueAfterAnyHide) {
    using Look = UiClip::Look;
    struct Case {
        const char* what;
        Look hide;
        std::optional<Look> show;  // none: a show without a clip
    };
    for (Case c : {Case{"pop out, fade in", Look::PopOut, Look::FadeIn},
                   Case{"pop out, pop in", Look::PopOut, Look::PopIn},
                   Case{"fade out, pop in", Look::FadeOut, Look::PopIn},
                   Case{"pop out, no show clip", Look::PopOut, std::nullopt},
                   Case{"fade out, no show clip", Look::FadeOut, std::nullopt}}) {
        launch();
        auto& object = engine::GameObject::create("View");
        auto& anim = object.addComponent<UiAnimation>();
        anim.addClip({"hide", 0.3f, c.hide});
        if (c.show) anim.addClip({"show", 0.3f, *c.show});
        anim.play("hide");
        app->runSeconds(0.1);  // mid-clip: a show without a clip must also stop it
        if (c.show) {
            anim.play("show");
        } else {
            anim.showPose();
        }
        app->runSeconds(0.5);
        const char* why = c.what;
        EXPECT_FALSE(anim.isPlaying()) << why;
        EXPECT_FLOAT_EQ(object.transform().localScale().x, 1) << why;
        EXPECT_FLOAT_EQ(object.getComponent<engine::CanvasGroup>()->alpha, 1) << why;
    }
}

TEST_F(UiAnimationTest, ARiseComesToRestAtItsPlaceAtFullSizeAndOpacityEvenWhenRestarted) {
    launch();
    auto& object = engine::GameObject::create("Panel");
    object.transform().setLocalPosition({0, 150, 0});
    auto& anim = object.addComponent<UiAnimation>();
    anim.addClip({"rise", 0.3f, UiClip::Look::Rise});
    anim.play("rise");
    EXPECT_LT(object.transform().localPosition().y, 150) << "it starts below its place";
    app->runSeconds(0.1);
    anim.play("rise");     // shown again mid-rise: it still rests where it belongs
    app->setTimeScale(0);  // real time: it rises while the game stands
    app->runSeconds(0.5);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 150);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    EXPECT_EQ(object.getComponent<engine::CanvasGroup>(), nullptr) << "no fade: its texts keep one look";
}

}  // namespace
