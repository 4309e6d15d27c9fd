#pragma once
// A promo tile: shows one promoted game's pictures as a small flip-book and opens the game's
// store page when tapped. It loads the game's first picture (showing its placeholder meanwhile),
// then the others, and once all have arrived shows each for 0.3 s, the last for 3.8 s, in a loop
// of game time that stops while the tile is hidden. The tile owns the pictures it loaded and
// lets them all go when it drops them (a re-show, its destruction); it never writes to the game's
// record, which other tiles may share. A picture that arrives after the tile was given another
// game or shown again, or after it was destroyed, is dropped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace muster {

struct PromoGameOb;

class PromoGame : public engine::Component {
  public:
    static constexpr int kPictureSize = 100;
    static constexpr double kFrameSeconds = 0.3;
    static constexpr double kLastFrameExtraSeconds = 3.5;
    static constexpr const char* kCampaign = "cross_promo_campaign";
    // The clip a UiAnimation on the tile plays when a game's picture comes on.
    static constexpr const char* kPopInClip = "show";
    // A second tap this soon after a click (unscaled seconds) is the same tap.
    static constexpr double kDoubleTapSeconds = 0.5;

    std::shared_ptr<PromoGameOb> gameOb;
    engine::Handle<engine::Button> uiBt;
    engine::Handle<engine::Image> uiImg;
    // The placeholder picture, an asset path.
    std::string spDefault;
    int idxImg = 0;
    bool isani = false;
    bool isLoadOk = false;
    // The pictures this tile loaded, in the record's picture order; empty slots are on their way.
    std::vector<std::shared_ptr<engine::Sprite>> ListTT;

    void intitGame(engine::Button* button, engine::Image* image, std::shared_ptr<PromoGameOb> record);
    void intitGame(std::shared_ptr<PromoGameOb> record);
    // Shows the game: with a sprite of its first picture at once, without one its placeholder
    // until the first picture has loaded.
    void show(std::shared_ptr<engine::Sprite> sprite);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void showFirst(std::shared_ptr<engine::Sprite> sprite);
    // Tells the attribution that the tile is seen with its picture.
    void reportImpression();
    void loadOtherPictures();
    void pictureArrived(size_t slot, std::shared_ptr<engine::Sprite> sprite);
    void startAnimationWhenReady();
    // Asks the image loader for the picture; the answer reaches `arrive` only while this tile
    // lives and has not been re-shown.
    void loadPicture(const std::string& url,
                     std::function<void(PromoGame&, std::shared_ptr<engine::Sprite>)> arrive);
    engine::Routine animate();

    uint64_t generation_ = 0;
    double lastClick_ = -1;
    engine::RoutineId animation_ = 0;
};

}  // namespace muster
