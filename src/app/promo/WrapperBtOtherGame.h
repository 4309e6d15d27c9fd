#pragma once
// The rotating promo button of the game's menu: one tile that shows a promoted game whose first
// picture is already in the file cache, and changes to the next game when it is shown again at
// least 90 s (device clock) after it picked the current one. Until a picture is cached it shows
// nothing. Its checks run at its first frame and whenever it is shown again.

#include <cstdint>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
struct Sprite;
}

namespace muster {

class PromoGame;
struct PromoGameOb;

class WrapperBtOtherGame : public engine::Component {
  public:
    static constexpr int64_t kRotateAfterMillis = 89'999;  // a new game once more than this passed

    // Device local milliseconds when the current game was picked; 0 while none was.
    int64_t timeShoPromogame = 0;
    engine::Handle<PromoGame> gameOther;
    std::shared_ptr<PromoGameOb> gameProCurr;
    bool isfirst = true;

    void start() override;
    void onEnable() override;

    void showPromoGame();

  private:
    void showFromCache(std::shared_ptr<PromoGameOb> game, bool fallBack);
    void present(const std::shared_ptr<PromoGameOb>& game, std::shared_ptr<engine::Sprite> sprite);
    uint64_t generation_ = 0;
};

}  // namespace muster
