#pragma once
// One billboard: a component on the billboard's root, with its ad surfaces and the board
// objects around them. The rules every network shares live here: preparing, showing and hiding
// the surfaces (their board faces and colliders with them), and following the target in height
// and facing it. A network adds its content events and surface preparation through the hooks.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ingame/billboard/AdCanvasTypes.h"
#include "ads/ingame/billboard/BaseAdInfo.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace muster {

class BaseAdCanvas;
struct TTAdCanvas;

class BaseAdCanvasObject : public engine::Component {
  public:
    // Height change per second while following, and the least pending change that is applied.
    static constexpr float kFollowSpeed = 7.5f;
    static constexpr float kLeastChange = 0.1f;
    // A reference height at or below this stands for the target's current height.
    static constexpr float kTargetHeight = -10000;

    AdCanvasSize adType = AdCanvasSize::Size6x5;
    BaseAdCanvas* adCanvasHelper = nullptr;
    bool disableObj = false;
    engine::Vec3 pos{0};
    // Only recorded: placing never turns a billboard.
    engine::Vec3 forward{0};
    engine::Handle<engine::GameObject> target;
    // 0 or less: no turning; 1: face the target every frame; 2: once, then 0.
    int stateLoockat = 0;

    // Set by the template: the surfaces and the board objects around them.
    std::vector<std::shared_ptr<BaseAdInfo>> listAdInfo;
    std::vector<engine::GameObject*> listObBoard;

    bool isAdLoaded = false;
    bool isFollowY = false;
    float yTagetOrigin = 0;
    float preYtaget = 0;
    float yWillSet = 0;

    // The default-creative state.
    std::shared_ptr<TTAdCanvas> obTTDefault;
    bool isgetAllImg = false;
    int idxAniDf = 0;

    // Where the pool got it: the template's path and its number (0 for the template itself).
    std::string templatePath;
    int serial = 0;

    virtual void initAds(BaseAdCanvas* adhelper, const std::shared_ptr<engine::Texture2D>& ttdf);
    // Per-frame following and facing; the network component calls it for placed billboards.
    virtual void onUpdate();
    virtual bool isLoaded();
    virtual void enableMesh() { yWillSet = 0; }
    virtual void setFollowY(bool isfl, float yTaget);
    virtual void setStatusObj(bool isDisable);

    void showAds();
    void hideAds();
    bool shown() const { return shown_; }
    bool hasSurfaceTable() const { return surfaceTable_; }
    // The surface whose mesh sits on this object, or none.
    BaseAdInfo* surfaceOn(const engine::GameObject* object) const;
    // Puts a network's picture on one surface.
    static void showOnSurface(BaseAdInfo& info, const std::shared_ptr<engine::Texture2D>& picture);
    // Puts the default creative's current picture on every surface whose material has one.
    void showDefaultPicture(const std::shared_ptr<engine::Texture2D>& picture);
    // Asks the manager for a default creative per surface and shows it (Gadsme and Adverty).
    void setTextDefault();

    void onDestroy() override;

  protected:
    // Network steps inside preparing and showing.
    virtual void attachSurfaceEvents() {}
    virtual void prepareSurfaces(const std::shared_ptr<engine::Texture2D>& /*ttdf*/) {}
    virtual void afterShow() {}
    // The last step of preparing: whether it shows (the always-show rule, by default).
    virtual void settleShown();
    // Whether the surfaces' default meshes are switched with them.
    virtual bool switchesDefaultMeshes() const { return true; }

    void setSurfaceShown(BaseAdInfo& info, bool on, bool defaultOn);
    bool anySurfaceLoaded() const;
    std::vector<std::pair<engine::GameObject*, BaseAdInfo*>> dicAds;
    bool surfaceTable_ = false;

  private:
    void cyclePictures();
    bool shown_ = false;
};

}  // namespace muster
