#pragma once
// Switches the picture of its object (a sprite renderer in the world or a UI image) among a list
// of sprites by index, for itself and its direct children at once, tints them, and blinks between
// pictures 1 and 0 every 0.3 s of game time until stopped. Indexes past the end show the last
// picture on a sprite renderer; on a UI image an index outside the list changes nothing and an
// empty entry hides the image.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace muster {

class ImageChange : public engine::Component {
  public:
    static constexpr double kBlinkSeconds = 0.3;

    std::vector<std::shared_ptr<engine::Sprite>> listSprite;
    std::function<void(int)> changeCallBack;
    engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
    engine::Handle<engine::Image> tmp;

    void awake() override;

    void ChangeImage(int index);
    void ChangeImageUI(int index, bool setNativeSize);
    // The same index on this object and on each direct child that has an ImageChange.
    void ChangeAll(int index, bool ui);
    void SetDefautColor();
    void SetColorAll(float r, float g, float b, float a);

    void Fade();
    void FadeIn();
    void FadeOut();
    void StopFade();

  private:
    template <class Visit>
    void forSelfAndChildren(Visit visit);
};

}  // namespace muster
