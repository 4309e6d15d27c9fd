#include "platform/animation/ClipEvents.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// A frame can pass a short looping clip many times; beyond this many loops the rest are dropped.
constexpr int kMaxLoopsPerFrame = 64;
}  // namespace

void collectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                   std::vector<PendingEvent>& out) {
    if (clip.events.empty() || to < from) return;
    const double length = clip.duration();
    const double span = to - from;
    // `at` is the playhead's unwrapped time when it passes the event.
    auto add = [&](const ClipEvent& e, double at, double low, double high) {
        if (at < low || at > high || (at == low && !includeFrom)) return;
        out.push_back({span > 0 ? float((at - from) / span) : 0.0f, e.function, e.argument});
    };
    if (!clip.loop) {
        // The playhead stops at the end: what lies beyond it is never passed again.
        double low = std::clamp(from, 0.0, length), high = std::clamp(to, 0.0, length);
        if (high == low && !(includeFrom && low == from)) return;
        for (const ClipEvent& e : clip.events) add(e, std::clamp(double(e.time), 0.0, length), low, high);
        return;
    }
    long first = long(std::floor(from / length));
    long last = std::min(long(std::floor(to / length)), first + kMaxLoopsPerFrame);
    for (long loop = first; loop <= last; ++loop)
        for (const ClipEvent& e : clip.events)
            add(e, double(loop) * length + std::fmod(double(e.time), length), from, to);
}

void sendEvents(GameObject& object, std::vector<PendingEvent>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.when < b.when; });
    std::vector<PendingEvent> sending;
    sending.swap(events);  // a handler may make the animator gather again
    Handle<GameObject> alive(&object);
    for (const PendingEvent& e : sending) {
        if (!alive) break;
        object.sendMessage(e.function, e.argument);
    }
}

}  // namespace engine
