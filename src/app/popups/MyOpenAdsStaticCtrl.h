#pragma once
// The maker's own full-screen ad as a popup of the popup framework: it fetches its picture
// itself (720 x 1280, through the image loader), shows its close control 3 s of game time after
// `initAds` when it may be closed at all, and a tap on the picture closes it (when closable) and
// opens its store link through the device's link opener.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/BasePopup.h"

namespace muster {

class MyOpenAdsStaticCtrl : public GamePlugins::BasePopup {
  public:
    bool isClose = true;
    engine::Handle<engine::GameObject> btCclose;
    engine::Handle<engine::Image> imgBg;
    engine::Handle<engine::Button> btAds;
    std::string _link;

    static constexpr const char* kResourcePath = "Popup/MyOpenAdsStaticCtrl";
    static constexpr double kCloseDelaySeconds = 3;
    static constexpr int kPictureWidth = 720;
    static constexpr int kPictureHeight = 1280;

    void initAds(bool close, const std::string& imgurl, const std::string& linkstore);
    void onClickAds();

    void awake() override;

  private:
    // Rises at every initAds: a picture or a delayed close of an earlier one is dropped.
    int generation_ = 0;
};

}  // namespace muster
