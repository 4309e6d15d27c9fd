/*
 * Shows one ad and counts down until it can be closed. initAds stores the record and the callable
 * and picks the picture, onEnable starts the lock and reports the show, update runs the lock down,
 * and onDisable or onDestroy reports the end. initAds has to come before the popup is enabled, or
 * the new callable misses the show. The button handlers only deactivate the object and leave the
 * hidden report to onDisable.
 */
#include "app/popups/PopupMyOpenAds.h"

#include <algorithm>

#include "foundation/GameHelper.h"
#include "foundation/web/ImageLoader.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace muster {

namespace {
constexpr std::string_view kWebPrefix = "http";
}

void PopupMyOpenAds::awake() {
    engine::Handle<PopupMyOpenAds> self(this);
    if (engine::Button* close = btClose.get())
        close->onClick.addListener([self] {
            if (PopupMyOpenAds* popup = self.get()) popup->onClickClose();
        });
    if (engine::Button* ads = btAds.get())
        ads->onClick.addListener([self] {
            if (PopupMyOpenAds* popup = self.get()) popup->onclickAds();
        });
}

void PopupMyOpenAds::initAds(const MyOpenAdsOb& ad, std::function<void(int)> cbShow) {
    myads = ad;
    // Replaces a callable that is still kept without calling it, so a pending hidden report has to
    // be made before this.
    _cbShow = std::move(cbShow);
    engine::Image* content = imgContent.get();
    if (!content) return;
    // The default is taken once, before the first ad picture is set. Taken on a later call, it
    // could be the picture of the previous ad.
    if (!keptDefault_) {
        keptDefault_ = true;
        defaultPath_ = content->sprite();
        defaultSprite_ = content->spriteObject();
    }
    if (ad.texture) {
        content->setSprite(ImageLoader::CreateSprite(ad.texture));
    } else if (defaultSprite_) {
        content->setSprite(defaultSprite_);
    } else {
        // Without a default sprite object, the previous ad's sprite is cleared first and the path
        // is set if there is one. With neither, the image stays without a sprite.
        content->setSprite(std::shared_ptr<engine::Sprite>());
        if (!defaultPath_.empty()) content->setSprite(defaultPath_);
    }
}

void PopupMyOpenAds::onEnable() {
    locked_ = float(kCloseLockSeconds);
    if (engine::Button* close = btClose.get()) close->setInteractable(false);
    if (engine::Image* tick = imgTick.get()) tick->gameObject().setActive(false);
    if (engine::Image* circle = imgCircle.get()) {
        circle->gameObject().setActive(true);
        circle->fillAmount = 0;
    }
    if (_cbShow) _cbShow(kShown);
}

void PopupMyOpenAds::update() {
    // Zero or less means already unlocked, so the unlocking at the end of this method runs once
    // per show.
    if (locked_ <= 0) return;
    locked_ -= engine::Time::deltaTime();
    // The ring shows the share of the lock that has passed: with 0.75 s left it is 1 - 0.75 / 3 =
    // 0.75. The max stops the last step, which can take locked_ below 0, from filling past 1.
    if (engine::Image* circle = imgCircle.get())
        circle->fillAmount = 1 - std::max(locked_, 0.0f) / float(kCloseLockSeconds);
    if (locked_ > 0) return;
    if (engine::Button* close = btClose.get()) close->setInteractable(true);
    if (engine::Image* circle = imgCircle.get()) circle->gameObject().setActive(false);
    if (engine::Image* tick = imgTick.get()) tick->gameObject().setActive(true);
}

void PopupMyOpenAds::onDisable() {
    reportHidden();
}

void PopupMyOpenAds::onDestroy() {
    reportHidden();
}

void PopupMyOpenAds::reportHidden() {
    // Reported once: the callable is forgotten with it.
    std::function<void(int)> cb = std::move(_cbShow);
    // A moved-from std::function has no specified content, so it is cleared explicitly. Doing this
    // before the call lets the callable store a new one through initAds without losing it.
    _cbShow = nullptr;
    if (cb) cb(kHidden);
}

void PopupMyOpenAds::onclickAds() {
    gameObject().setActive(false);
    if (myads.gameId.empty()) return;
    GameHelper* device = GameHelper::Instance();
    if (!device) return;
    // rfind from position 0 can match only at the start of the text, so an id with "http" further
    // in still goes to the store.
    if (myads.gameId.rfind(kWebPrefix, 0) == 0)
        device->gotoLink(myads.gameId);
    else
        device->gotoStore(myads.gameId);
}

void PopupMyOpenAds::onClickClose() {
    gameObject().setActive(false);
}

}  // namespace muster
