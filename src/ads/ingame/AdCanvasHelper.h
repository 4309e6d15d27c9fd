#pragma once
// The in-world billboard ads: one manager in the services scene (static `Instance`, empty when
// the scene holds none) that owns the billboard networks' components, gives them their start-up,
// per-frame, camera and consent calls, picks the network of each request from a rotation list,
// turns a share of the standard requests into video ones on strong devices, switches taps on
// billboards, takes billboards back, and keeps the default creatives (pictures with a link) that
// remote configuration supplies. The game reaches it through static operations that do nothing
// without a manager. Placing is offered, not used: nothing in normal play calls `GenAd`.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ingame/billboard/AdCanvasTypes.h"
#include "ads/ingame/billboard/TTAdCanvas.h"
#include "platform/core/Handle.h"
#include "platform/graphics/Camera.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace engine {
class Texture2D;
}

namespace muster {

class BaseAdCanvas;
class BaseAdCanvasObject;

class AdCanvasHelper : public engine::Component {
  public:
    static AdCanvasHelper* Instance() { return Registration::get(); }
    // The always-show flag: 1 shows billboards before their network delivers content.
    static inline int cf_adcanvas_alshow = 1;
    // The least consent string passed on to the networks.
    static constexpr size_t kLeastConsent = 6;

    // ---- the game's operations (nothing, or none, without a manager) ----
    static BaseAdCanvasObject* GenAd(AdCanvasSize type, engine::Vec3 pos, bool isDisableObj,
                                     engine::Vec3 forward, engine::GameObject* target, int stateLookat,
                                     bool isFloowY, int typeExcluse);
    static void FreeAd(BaseAdCanvasObject* adrm);
    // Frees every billboard placed on the last track.
    static void FreeAll();
    // Switches taps on billboards on or off; rays reach `rayLength` units and ignore taps over
    // UI objects whose names occur in `ignoreName`.
    static void InitClick(bool enabled, float rayLength, const std::string& ignoreName);
    static void OnChangeCamera(engine::Camera* newCamera);

    // ---- set in the scene ----
    engine::Handle<engine::Camera> mainCam;
    bool useMyDefault = true;
    std::shared_ptr<engine::Texture2D> textureDefault;
    std::vector<BaseAdCanvas*> listAdRes;

    // ---- state ----
    // The registered networks by number, in scene order.
    std::vector<std::pair<int, BaseAdCanvas*>> listAdUse;
    std::vector<int> ListTypeAdUse;
    std::vector<int> listVideo;
    int idxListUse = 0;
    int idxVideo = 0;
    bool isDeviceStrong = false;
    bool isEnableClick = false;
    float lenghtRayClick = 0;
    std::string nameUiObIgnore;
    std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;

    // ---- remote configuration's entry points ----
    // Re-reads the default creatives from the settings.
    void configDefault();
    // The billboard network rotation and the video slots, "," integers.
    void initListAdcanvas(const std::string& text);
    void initListVideo(const std::string& text);

    using DefaultDelivered =
        std::function<void(const std::shared_ptr<TTAdCanvas>&, const std::shared_ptr<engine::Texture2D>&)>;
    // The next default creative of a size class, its main picture delivered to `cb`; none without one.
    std::shared_ptr<TTAdCanvas> getTTDefault(AdCanvasSize type, DefaultDelivered cb);
    BaseAdCanvasObject* genAd(AdCanvasSize type, engine::Vec3 pos, bool isDisableObj, engine::Vec3 forward,
                              engine::GameObject* target, int stateLookat, bool isFloowY, int typeExcluse);
    void onShowCmp(int state, const std::string& des);
    // The registered network of a number, or none.
    BaseAdCanvas* network(int type) const;
    // Billboards placed now, over every network.
    int placedCount() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    using Registration = engine::RegisteredInstance<AdCanvasHelper, engine::SecondInstance::DestroyComponent>;
    int consentListener_ = 0;
    bool started_ = false;
};

}  // namespace muster
