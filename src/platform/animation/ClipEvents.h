#pragma once
// Clip events on their way to the object's components. While a frame advances a clip's playhead,
// every event it passes is gathered with the moment in the frame at which it was passed, so that
// events of several clips, or of several loops of a short clip within one long frame, are told
// in the order they happened. They are sent after the frame's pose is written, as messages to the
// components of the animated object (see GameObject::sendMessage).

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace engine {

class GameObject;

struct PendingEvent {
    float when = 0;  // 0 at the frame's start, 1 at its end
    std::string function;
    std::string argument;
};

// The events passed between `from` and `to` seconds into the clip (to >= from), counted without
// wrapping: a looping clip passes each event once per loop, a clip that does not loop holds at its
// end. `includeFrom` also takes events exactly at `from`, for a clip that has just started.
void collectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                   std::vector<PendingEvent>& out);
// Sends the events in the order they were passed and empties the list. Stops when the object is
// destroyed on the way.
void sendEvents(GameObject& object, std::vector<PendingEvent>& events);

}  // namespace engine
