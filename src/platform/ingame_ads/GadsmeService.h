#pragma once
// The in-game placement service that fills billboard surfaces with its content. The app puts a
// `GadsmePlacement` on each surface, starts the service, tells it the camera and the consent
// string, and hears per placement when content loaded or failed. A backend is installed as the
// engine's service; without one the null backend answers nothing. A backend raises its events on
// the main thread, never inside the call that caused them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class Camera;
class Engine;
class Texture2D;
class GadsmePlacement;

class GadsmeService {
  public:
    virtual ~GadsmeService() = default;
    virtual void init() {}
    virtual void setConsent(std::string_view /*tcString*/) {}
    virtual void setMainCamera(Camera* /*camera*/) {}
    // The service's own tap handling; the app detects taps itself and switches it off.
    virtual void setInteractionHandling(bool /*enabled*/) {}
    // Opens the advertiser's link of the placement.
    virtual void triggerInteraction(GadsmePlacement& /*placement*/) {}
    // A placement's object became active or inactive: the service answers an active one with content.
    virtual void placementActive(GadsmePlacement& /*placement*/, bool /*active*/) {}

    // The engine's backend, or the null one.
    static GadsmeService& of(Engine& engine);
    static GadsmeService& current();
};

// The service's placement on one billboard surface.
class GadsmePlacement : public Component {
  public:
    using Handler = std::function<void(GadsmePlacement&)>;
    using ChangeHandler = std::function<void(GadsmePlacement&, bool)>;

    void subscribe(ChangeHandler renderChange, Handler interaction, ChangeHandler enableChange,
                   Handler contentFailed, Handler contentLoaded);
    void clearHandlers();
    // The picture shown before content arrives (when switched on), or none.
    std::shared_ptr<Texture2D> fallback;
    bool showFallbackWhileLoading = true;
    // What the service painted on the surface (its label and picture), or empty before content.
    std::string content;
    std::shared_ptr<Texture2D> picture;
    void triggerInteraction();

    // The backend's events.
    void raiseContentLoaded(std::string painted, std::shared_ptr<Texture2D> paintedPicture = nullptr);
    void raiseContentFailed();
    void raiseInteraction();

    void onEnable() override;
    void onDisable() override;

  private:
    struct Handlers {
        ChangeHandler renderChange, enableChange;
        Handler interaction, contentFailed, contentLoaded;
    };
    std::vector<Handlers> handlers_;
};

}  // namespace engine
