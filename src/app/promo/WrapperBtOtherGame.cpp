/*
 * Chooses a promoted game for one tile and shows it, from the file cache when its picture is
 * there. start and onEnable lead to showPromoGame, which picks or keeps a game and hands it to
 * showFromCache or straight to present, where it becomes gameProCurr. Each check raises
 * generation_, so cache answers meant for an earlier check are ignored.
 */
#include "app/promo/WrapperBtOtherGame.h"

#include "app/promo/PromoGame.h"
#include "app/promo/PromoGameOb.h"
#include "foundation/GameHelper.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/FIRhelper.h"
#include "services/promotion/PromoSelection.h"

namespace muster {

namespace {
constexpr int kPictureType = 1;

void logStep(int step) {
    engine::Log::info("mysdk: promo showPromoGame " + std::to_string(step));
}
}  // namespace

void WrapperBtOtherGame::start() {
    showPromoGame();
    isfirst = false;
}

void WrapperBtOtherGame::onEnable() {
    if (!isfirst) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
    logStep(0);
    ++generation_;  // a cached picture still on its way belongs to the check before
    // Hidden first, so every early return below leaves no tile on screen; the tile activates
    // itself once it has a picture.
    if (PromoGame* tile = gameOther.get()) tile->gameObject().setActive(false);
    std::shared_ptr<PromoGameOb> game = gameProCurr;
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    if (timeShoPromogame <= 0) {
        logStep(10);
        game = FIRhelper::getGamePromo();
        if (!game) return;
        logStep(100);
        timeShoPromogame = now;
    } else if (now - timeShoPromogame > kRotateAfterMillis) {
        logStep(11);
        std::shared_ptr<PromoGameOb> next = FIRhelper::nextGamePromo();
        logStep(110);
        if (next) {
            logStep(1100);
            game = next;
            timeShoPromogame = now;
        } else {
            logStep(1101);
        }
    } else {
        logStep(1103);
    }
    if (!game) return;
    logStep(2);
    auto* files = engine::Engine::current().service<engine::Files>();
    if (!files || game->getImg(0).empty()) return;
    if (files->exists(PromoSelection::cachedIconPath(*game))) {
        showFromCache(game, true);
        return;
    }
    // A pick whose icon is not cached yet loads it: the tile shows once the picture arrives,
    // rather than staying hidden until some later check finds it cached.
    present(game, nullptr);
}

void WrapperBtOtherGame::showFromCache(std::shared_ptr<PromoGameOb> game, bool fallBack) {
    ImageLoader* loader = ImageLoader::Instance();
    if (!loader) return;
    const std::string name = ImageLoader::url2nameData(game->getImg(0), kPictureType);
    loader->loadTexttureFromCache(
        name, PromoGame::kPictureSize, PromoGame::kPictureSize,
        [self = engine::Handle<WrapperBtOtherGame>(this), generation = generation_, game,
         fallBack](std::shared_ptr<engine::Texture2D> texture) {
            WrapperBtOtherGame* button = self.get();
            if (!button || button->generation_ != generation) return;
            if (texture) {
                button->present(game, ImageLoader::CreateSprite(std::move(texture)));
                return;
            }
            // The fallback is tried once: the second call passes false, so a second miss ends in
            // present, where the tile loads that other game's picture from its address.
            std::shared_ptr<PromoGameOb> other = fallBack ? FIRhelper::getGameHasIcon() : nullptr;
            if (other)
                button->showFromCache(other, false);
            else
                button->present(game, nullptr);
        });
}

void WrapperBtOtherGame::present(const std::shared_ptr<PromoGameOb>& game,
                                 std::shared_ptr<engine::Sprite> sprite) {
    // Recorded here rather than at the pick, so after a fallback the next check keeps the game
    // actually given to the tile.
    gameProCurr = game;
    PromoGame* tile = gameOther.get();
    if (!tile) return;
    tile->intitGame(game);
    tile->show(std::move(sprite));
}

}  // namespace muster
