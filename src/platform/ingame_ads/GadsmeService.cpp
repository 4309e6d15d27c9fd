/*
 * Links each billboard placement to the running engine's service and passes the service's answers
 * on to the placement's subscribers. Enabling or disabling a placement tells its subscribers first
 * and the service second; the backend later calls the raise methods, which run the matching
 * handler of each subscribed set in order of subscription.
 */
#include "platform/ingame_ads/GadsmeService.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {
GadsmeService& nullBackend() {
    static GadsmeService none;
    return none;
}
}  // namespace

GadsmeService& GadsmeService::of(Engine& engine) {
    GadsmeService* found = engine.service<GadsmeService>();
    return found ? *found : nullBackend();
}

GadsmeService& GadsmeService::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? of(*engine) : nullBackend();
}

// The parameters come in another order than the fields of Handlers, which are filled by position:
// enableChange must go before interaction here. An empty handler is allowed, since each raise
// tests it before calling.
void GadsmePlacement::subscribe(ChangeHandler renderChange, Handler interaction, ChangeHandler enableChange,
                                Handler contentFailed, Handler contentLoaded) {
    handlers_.push_back({std::move(renderChange), std::move(enableChange), std::move(interaction),
                         std::move(contentFailed), std::move(contentLoaded)});
}

void GadsmePlacement::clearHandlers() {
    handlers_.clear();
}

void GadsmePlacement::triggerInteraction() {
    GadsmeService::current().triggerInteraction(*this);
}

// The new content and picture are stored before the handlers run, so a handler reading the
// placement sees them. Without a picture argument the old picture is cleared.
void GadsmePlacement::raiseContentLoaded(std::string painted, std::shared_ptr<Texture2D> paintedPicture) {
    content = std::move(painted);
    picture = std::move(paintedPicture);
    for (auto h : handlers_)
        if (h.contentLoaded) h.contentLoaded(*this);
}

// Content and picture from an earlier load stay as they were.
void GadsmePlacement::raiseContentFailed() {
    for (auto h : handlers_)
        if (h.contentFailed) h.contentFailed(*this);
}

void GadsmePlacement::raiseInteraction() {
    for (auto h : handlers_)
        if (h.interaction) h.interaction(*this);
}

void GadsmePlacement::onEnable() {
    for (auto h : handlers_)
        if (h.enableChange) h.enableChange(*this, true);
    GadsmeService::current().placementActive(*this, true);
}

void GadsmePlacement::onDisable() {
    for (auto h : handlers_)
        if (h.enableChange) h.enableChange(*this, false);
    GadsmeService::current().placementActive(*this, false);
}

}  // namespace engine
