#pragma once
// The AdMob adapter in a services scene with the main-thread queue, past its first frame, on the
// simulated clock of AppFixture.

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdsProcessCB.h"
#include "app/AppFixture.h"
#include "platform/scene/GameObject.h"

namespace muster::adtest {

class AdmobAdapterFixture : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        auto& root = engine::GameObject::create("Services");
        root.addComponent<AdsProcessCB>();
        admob = &engine::GameObject::create("AdsAdmobMy", &root).addComponent<AdsAdmobMy>();
        app->step();
    }
    AdsAdmobMy* admob = nullptr;
};

}  // namespace muster::adtest
