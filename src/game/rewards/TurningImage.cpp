/*
 * Lets the base image emit its commands, then turns those by the object's local z angle.
 */
#include "game/rewards/TurningImage.h"

#include "platform/scene/Transform.h"

namespace muster {

void TurningImage::emit(engine::UiDrawList& out, const engine::LayoutFrame& frame, float alpha,
                        const engine::UiResources& resources) {
    // Marks where this image's commands begin, so entries already in the list stay untouched.
    size_t first = out.commands.size();
    Image::emit(out, frame, alpha, resources);
    float degrees = transform().localEulerAngles().z;
    for (size_t i = first; i < out.commands.size(); ++i)
        if (out.commands[i].rotationDegrees == 0) out.commands[i].rotationDegrees = degrees;
}

}  // namespace muster
