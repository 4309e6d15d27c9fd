#pragma once
// The maker's own full-screen ad for one record: its picture over the screen, a tap on it opens
// the advertised game (a web address as a link, else its store page), and a close that can be
// pressed 3 s of game time after each show, a ring filling meanwhile. The show callable hears 1
// when the popup shows and 2, once, when it goes.

#include <functional>

#include "app/popups/MyOpenAdsOb.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace muster {

class PopupMyOpenAds : public engine::Component {
  public:
    MyOpenAdsOb myads;
    engine::Handle<engine::Button> btClose;
    engine::Handle<engine::Image> imgCircle;
    engine::Handle<engine::Image> imgTick;
    engine::Handle<engine::Image> imgContent;
    engine::Handle<engine::Button> btAds;
    std::function<void(int)> _cbShow;

    static constexpr double kCloseLockSeconds = 3;
    static constexpr int kShown = 1;
    static constexpr int kHidden = 2;

    void initAds(const MyOpenAdsOb& ad, std::function<void(int)> cbShow);
    void onclickAds();
    void onClickClose();

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void reportHidden();
    float locked_ = 0;
    // The picture the popup was made with: an ad without a picture of its own shows it, never
    // the picture of the ad before.
    bool keptDefault_ = false;
    std::string defaultPath_;
    std::shared_ptr<engine::Sprite> defaultSprite_;  // game seconds left before the close can be pressed
};

}  // namespace muster
