/*
 * Swaps sprites by index on a sprite renderer or a UI image, and can pass the same change on to
 * direct children. The two targets treat a bad index differently: the renderer path clamps it, the
 * image path ignores it. Blinking is a chain of delayed calls in which FadeIn and FadeOut schedule
 * each other until StopFade cancels the pending one.
 */
#include "ui/ImageChange.h"

#include <algorithm>

#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace muster {

namespace {
constexpr int kBlinkOn = 1;
constexpr int kBlinkOff = 0;
}  // namespace

void ImageChange::awake() {
    if (!tmp) tmp = engine::Handle<engine::Image>(getComponent<engine::Image>());
    if (!mSpriteRenderer)
        mSpriteRenderer = engine::Handle<engine::SpriteRenderer>(getComponent<engine::SpriteRenderer>());
}

void ImageChange::ChangeImage(int index) {
    engine::SpriteRenderer* renderer = mSpriteRenderer.get();
    // The empty check must precede the clamp, whose upper bound would otherwise be -1, below its
    // lower bound.
    if (!renderer || listSprite.empty()) return;
    index = std::clamp(index, 0, int(listSprite.size()) - 1);
    renderer->sprite = listSprite[size_t(index)];
    // The callback gets the clamped index: with three sprites, a request for 7 reports 2.
    if (changeCallBack) changeCallBack(index);
}

void ImageChange::ChangeImageUI(int index, bool setNativeSize) {
    if (!tmp) tmp = engine::Handle<engine::Image>(getComponent<engine::Image>());
    engine::Image* image = tmp.get();
    if (!image || index < 0 || size_t(index) >= listSprite.size()) return;
    const std::shared_ptr<engine::Sprite>& sprite = listSprite[size_t(index)];
    // An empty entry hides the image and returns early, so the callback does not run; the next
    // valid entry enables the image again.
    if (!sprite) {
        image->setEnabled(false);
        return;
    }
    image->setEnabled(true);
    image->setSprite(sprite);
    if (changeCallBack) changeCallBack(index);
    if (setNativeSize)
        if (auto* rect = image->getComponent<engine::RectTransform>())
            rect->sizeDelta = {sprite->width, sprite->height};
}

template <class Visit>
void ImageChange::forSelfAndChildren(Visit visit) {
    // Visits go one level deep; grandchildren are not reached.
    visit(*this);
    for (auto& child : gameObject().children())
        if (auto* other = child->getComponent<ImageChange>()) visit(*other);
}

void ImageChange::ChangeAll(int index, bool ui) {
    forSelfAndChildren([&](ImageChange& each) {
        if (ui)
            each.ChangeImageUI(index, false);
        else
            each.ChangeImage(index);
    });
}

void ImageChange::SetDefautColor() {
    SetColorAll(1, 1, 1, 1);
}

void ImageChange::SetColorAll(float r, float g, float b, float a) {
    // Only sprite renderers are tinted; an object that has just a UI image keeps its colour.
    forSelfAndChildren([&](ImageChange& each) {
        if (auto* renderer = each.mSpriteRenderer.get()) renderer->colour = {r, g, b, a};
    });
}

void ImageChange::Fade() {
    FadeIn();
}

void ImageChange::FadeIn() {
    // With a single sprite the clamp turns index 1 into 0, so both halves of the blink show the
    // same picture.
    ChangeImage(kBlinkOn);
    invoke([this] { FadeOut(); }, kBlinkSeconds);
}

void ImageChange::FadeOut() {
    ChangeImage(kBlinkOff);
    invoke([this] { FadeIn(); }, kBlinkSeconds);
}

// Whichever picture is showing at that moment stays.
void ImageChange::StopFade() {
    cancelInvoke();
}

}  // namespace muster
