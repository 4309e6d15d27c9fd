#pragma once
// A 3D model shown inside a UI rectangle, in UI order: the mesh renderers of an object tree,
// drawn by a small camera of the view's own under its own light, lit as the world is. Unit
// cards and prize chests use it. The camera frames the tree's bounds: the model turns by
// `yawDegrees` about its up axis (180 shows its face), the camera looks down by `pitchDegrees`,
// and the model's box fills `fill` of the rect's tighter side. The view's colour (with the
// groups' alpha) tints every mesh, so a dark colour shows a silhouette.
//
// The tree is normally kept inactive, so that neither the world nor the game sees it: its
// root's own active flag is ignored here, while hidden objects below it stay hidden. A model
// that must animate stays active and sits on kUiModelLayer, which the world leaves out.

#include <string_view>

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

class ModelView : public Graphic {
  public:
    ModelView() { raycastTarget = false; }

    float yawDegrees = 200;
    float pitchDegrees = 12;
    float fieldOfView = 30;
    float fill = 0.9f;
    WorldLight light = defaultLight();

    // Shows the tree under `root` (null: nothing); the caller keeps it.
    void setModel(GameObject* root);
    GameObject* model() const { return model_.get(); }
    // Copies the template under a holder of this view and shows the copy, which goes with the
    // view or with the next call. The copy sleeps under a hidden holder; a `live` one (a chest
    // that opens, a unit that cheers) runs under a shown holder, on kUiModelLayer. Null, with
    // nothing shown, when there is no such template; the same path again keeps the copy.
    GameObject* showTemplate(std::string_view path, bool live = false);
    // Puts a whole tree on kUiModelLayer, out of the world's drawing.
    static void moveToUiLayer(GameObject& root);
    // Measures the model again at the next draw (after its parts moved or changed).
    void reframe() { framed_ = false; }

    // The camera and meshes of the next draw, in the rect's pixels; null with no model.
    std::shared_ptr<const UiModel> build(const LayoutFrame& frame, float alpha, const UiResources& resources);
    void emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources& resources) override;

    static WorldLight defaultLight();

  private:
    // The renderers drawn, each with its place relative to the model's root.
    template <class Visit>
    void forEachPart(Visit&& visit) const;
    void measure();

    Handle<GameObject> model_;
    Handle<GameObject> holder_, liveHolder_;
    std::string templatePath_;
    bool live_ = false;
    bool framed_ = false;
    Vec3 boundsLow_{0}, boundsHigh_{0};
    std::shared_ptr<UiModel> scratch_;
};

}  // namespace engine
