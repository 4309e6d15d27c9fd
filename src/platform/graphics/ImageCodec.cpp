/*
 * Looks up the codec service of the current engine, as a plain pointer or a shared one; both are
 * null without an engine.
 */
#include "platform/graphics/ImageCodec.h"

#include "platform/engine/Engine.h"

namespace engine {

const ImageCodec* ImageCodec::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<ImageCodec>() : nullptr;
}

std::shared_ptr<const ImageCodec> ImageCodec::currentShared() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->sharedService<ImageCodec>() : nullptr;
}

}  // namespace engine
