/*
 * Wires the two buttons once, then on each initAds starts a picture load and, for a closable ad, a
 * delayed reveal of the close control. Both finish later in callbacks that carry a handle to the
 * popup and the generation they began with, so they act only on a popup that still exists and
 * still shows the same ad.
 */
#include "app/popups/MyOpenAdsStaticCtrl.h"

#include "foundation/GameHelper.h"
#include "foundation/web/ImageLoader.h"

namespace muster {

void MyOpenAdsStaticCtrl::awake() {
    BasePopup::awake();
    engine::Handle<MyOpenAdsStaticCtrl> self(this);
    if (engine::Button* ads = btAds.get())
        ads->onClick.addListener([self] {
            if (MyOpenAdsStaticCtrl* popup = self.get()) popup->onClickAds();
        });
    if (engine::GameObject* close = btCclose.get())
        if (auto* button = close->getComponent<engine::Button>())
            button->onClick.addListener([self] {
                if (MyOpenAdsStaticCtrl* popup = self.get()) popup->OnCloseClick();
            });
}

void MyOpenAdsStaticCtrl::initAds(bool close, const std::string& imgurl, const std::string& linkstore) {
    // A second initAds raises the number from 1 to 2, so a callback that captured 1 returns
    // without touching the newer ad.
    const int generation = ++generation_;
    _link = linkstore;
    // Hidden on every call, which also undoes the reveal of an earlier ad. With close false no
    // reveal is scheduled.
    if (engine::GameObject* closeControl = btCclose.get()) closeControl->setActive(false);
    engine::Handle<MyOpenAdsStaticCtrl> self(this);
    if (close)
        invoke(
            [self, generation] {
                MyOpenAdsStaticCtrl* popup = self.get();
                if (!popup || popup->generation_ != generation) return;
                if (engine::GameObject* closeControl = popup->btCclose.get()) closeControl->setActive(true);
            },
            kCloseDelaySeconds);
    ImageLoader::loadImageTexture(imgurl, kPictureWidth, kPictureHeight,
                                  [self, generation](std::shared_ptr<engine::Texture2D> texture) {
                                      MyOpenAdsStaticCtrl* popup = self.get();
                                      // A load that gives no texture leaves the current picture in
                                      // place.
                                      if (!popup || popup->generation_ != generation || !texture) return;
                                      if (engine::Image* bg = popup->imgBg.get())
                                          bg->setSprite(ImageLoader::CreateSprite(texture));
                                  });
}

void MyOpenAdsStaticCtrl::onClickAds() {
    if (isClose) OnCloseClick();
    // The device's opener takes only web and store links; anything else stays closed.
    if (GameHelper* device = GameHelper::Instance()) device->gotoLink(_link);
}

}  // namespace muster
