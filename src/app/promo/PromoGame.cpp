/*
 * Takes a promo tile from record to flip-book. intitGame binds a record and the tap, show obtains
 * the first picture, showFirst puts it on screen and requests the others, and pictureArrived fills
 * their slots until startAnimationWhenReady can start animate. generation_ ties each load to the
 * show that asked for it, and isLoadOk records that the bound game has had its first picture. A
 * record must be bound before show, which otherwise returns at once.
 */
#include "app/promo/PromoGame.h"

#include <algorithm>

#include "app/SDKManager.h"
#include "app/promo/PromoGameOb.h"
#include "foundation/device/StoreLinks.h"
#include "foundation/web/ImageLoader.h"
#include "platform/analytics/Attribution.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/analytics/FIRhelper.h"
#include "ui/UiAnimation.h"

namespace muster {

void PromoGame::intitGame(engine::Button* button, engine::Image* image, std::shared_ptr<PromoGameOb> record) {
    uiBt = engine::Handle<engine::Button>(button);
    uiImg = engine::Handle<engine::Image>(image);
    intitGame(std::move(record));
}

void PromoGame::intitGame(std::shared_ptr<PromoGameOb> record) {
    gameOb = std::move(record);
    idxImg = 0;
    isLoadOk = false;
    ++generation_;  // pictures on their way belong to the game before
    if (engine::Button* button = uiBt.get()) {
        // Tiles are bound again on every refill, so without this each binding would add another
        // listener. It also drops listeners that other code put on the button.
        button->onClick.removeAllListeners();
        button->onClick.addListener([self = engine::Handle<PromoGame>(this)] {
            if (!self || !self->gameOb) return;
            // A double tap opens the store once.
            const double now = engine::Time::unscaledTime();
            // The initial -1 means no click yet, so the first tap counts. After a tap at 10.0, one
            // at 10.4 is dropped and one at 10.5 counts; a dropped tap does not move lastClick_,
            // so the window is not extended.
            if (self->lastClick_ >= 0 && now - self->lastClick_ < kDoubleTapSeconds) return;
            self->lastClick_ = now;
            FIRhelper::onClickPromoGame(self->gameOb);
            if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
        });
    }
}

void PromoGame::show(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = uiImg.get();
    if (!image || !gameOb || gameOb->listImgs.empty()) return;
    ++generation_;
    if (sprite) {
        showFirst(std::move(sprite));
        return;
    }
    image->setSprite(spDefault);
    loadPicture(gameOb->listImgs[0], [](PromoGame& tile, std::shared_ptr<engine::Sprite> first) {
        // This must come before showFirst: the loads it starts capture generation_, and raising
        // the number afterwards would make all of them stale.
        ++tile.generation_;
        tile.showFirst(std::move(first));
    });
}

void PromoGame::showFirst(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = uiImg.get();
    if (!image) return;
    // The pictures of the last show go; the one on screen goes once the new one replaces it.
    ListTT.clear();
    // A tile already on screen (a list shows its tiles before their pictures come) is shown
    // with its picture now: that is its impression, as a tile made visible has in its enable.
    const bool alreadyShown = isActiveAndEnabled();
    // Set before setActive, because activating the tile can run onEnable, which reports the
    // impression only when this is true. A tile that was already enabled gets no such call, so it
    // reports below instead.
    isLoadOk = true;
    image->setSprite(sprite);
    ListTT.push_back(std::move(sprite));
    gameObject().setActive(true);
    if (alreadyShown) reportImpression();
    if (auto* pop = getComponent<UiAnimation>()) pop->play(kPopInClip);
    loadOtherPictures();
}

void PromoGame::loadOtherPictures() {
    isani = false;
    if (animation_) stopRoutine(animation_);
    animation_ = 0;
    if (!gameOb || gameOb->listImgs.size() < 2) return;
    for (size_t i = 1; i < gameOb->listImgs.size(); ++i) {
        // The empty slot is added before its load is requested, so pictures may arrive in any
        // order and still land at their index in the record.
        ListTT.emplace_back();
        loadPicture(gameOb->listImgs[i], [i](PromoGame& tile, std::shared_ptr<engine::Sprite> picture) {
            tile.pictureArrived(i, std::move(picture));
        });
    }
}

void PromoGame::pictureArrived(size_t slot, std::shared_ptr<engine::Sprite> sprite) {
    if (slot < ListTT.size())
        ListTT[slot] = std::move(sprite);
    else
        ListTT.push_back(std::move(sprite));
    startAnimationWhenReady();
}

void PromoGame::startAnimationWhenReady() {
    // A failed load leaves its slot null, so with one of three pictures missing the flip-book does
    // not start and the first picture stays.
    const bool allThere = ListTT.size() >= 2 && std::all_of(ListTT.begin(), ListTT.end(),
                                                            [](const auto& s) { return s != nullptr; });
    // A hidden tile starts nothing here; onEnable asks again. isani prevents a second routine from
    // advancing the same index.
    if (!allThere || isani || !isActiveAndEnabled()) return;
    isani = true;
    idxImg = 0;
    animation_ = startRoutine(animate());
}

void PromoGame::loadPicture(const std::string& url,
                            std::function<void(PromoGame&, std::shared_ptr<engine::Sprite>)> arrive) {
    ImageLoader::loadImageTexture(url, kPictureSize, kPictureSize,
                                  [self = engine::Handle<PromoGame>(this), generation = generation_,
                                   arrive = std::move(arrive)](std::shared_ptr<engine::Texture2D> texture) {
                                      PromoGame* tile = self.get();
                                      if (!tile || tile->generation_ != generation || !texture)
                                          return;  // dropped: it frees itself
                                      arrive(*tile, ImageLoader::CreateSprite(std::move(texture)));
                                  });
}

engine::Routine PromoGame::animate() {
    while (!ListTT.empty()) {
        if (size_t(idxImg) >= ListTT.size()) idxImg = 0;
        if (engine::Image* image = uiImg.get()) image->setSprite(ListTT[size_t(idxImg)]);
        co_await engine::seconds(kFrameSeconds);
        ++idxImg;
        // With three pictures, they come on at 0, 0.3 and 0.6 s, and the last stays 0.3 + 3.5 s,
        // so the loop begins again at 4.4 s.
        if (size_t(idxImg) >= ListTT.size()) {
            idxImg = 0;
            co_await engine::seconds(kLastFrameExtraSeconds);
        }
    }
}

void PromoGame::reportImpression() {
    if (!gameOb) return;
    if (auto* attribution = engine::Attribution::currentOrNull())
        attribution->crossPromotionImpression(gameOb->appid, kCampaign,
                                              {{"af_promo_appid", StoreLinks::packageId()}});
}

void PromoGame::onEnable() {
    if (!isLoadOk || !gameOb) return;
    reportImpression();
    // Shown again with all its pictures: the flip-book goes on from its first picture.
    startAnimationWhenReady();
}

void PromoGame::onDisable() {
    // The flip-book's routine ends with the tile's hiding; the next show starts it again.
    isani = false;
    // Forgetting the id keeps loadOtherPictures from stopping a routine that has already ended.
    animation_ = 0;
}

void PromoGame::onDestroy() {
    if (!isLoadOk) return;
    isLoadOk = false;
    ListTT.clear();
    if (engine::Image* image = uiImg.get()) image->setSprite(std::shared_ptr<engine::Sprite>());
}

}  // namespace muster
