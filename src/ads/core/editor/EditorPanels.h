#pragma once
// The plain panels that stand where an interstitial, a rewarded ad or a rectangle banner would
// appear in a build without ad networks: `AdsEditorCtr` shows and hides them; the interstitial and
// rewarded panels are only their scene parts. The scene sets every reference; nothing in the app
// calls them, and their operations are public so that scene controls can.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace muster {

class LoadingAdsCtr;

// The interstitial panel: a button, a picture and a text.
class FullEditorCtr : public engine::Component {
  public:
    engine::Handle<engine::Button> bt;
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Text> txt;
};

// The rewarded panel: a text.
class GiftEditorCtr : public engine::Component {
  public:
    engine::Handle<engine::Text> txt;
};

class AdsEditorCtr : public engine::Component {
  public:
    // AD_BANNER_POS: the top position; every other position places the panel at the bottom.
    static constexpr int kTopPosition = 0;

    engine::Handle<engine::GameObject> adsEditor;  // the panels' root
    engine::Handle<FullEditorCtr> fullEditor;
    engine::Handle<GiftEditorCtr> giftEditor;
    engine::Handle<LoadingAdsCtr> loadingAdsCtr;
    engine::Handle<engine::RectTransform> rectEditor;
    // The child that holds a UI event system, switched on when the app has none.
    engine::Handle<engine::GameObject> eventSystemHolder;

    // The panels' load states: nothing sets them.
    bool isFullEditorLoaded() const { return false; }
    bool isFullEditorLoading() const { return false; }
    bool isGiftEditorLoaded() const { return false; }
    bool isGiftEditorLoading() const { return false; }

    void loadFullEditor() {}
    void showFullEditor();
    void loadGiftEditor() {}
    void showGiftEditor();
    // The rectangle panel: 300 × 250 dp scaled by 1.5, at the top or the bottom, its anchored
    // position (screen width × `dxCenter`, screen height × `dyVertical`) in pixels. `width` and
    // `maxH` are not used.
    void showRect(int location, float width, int maxH, float dxCenter, float dyVertical);
    void hideRect();

    void start() override;
};

}  // namespace muster
