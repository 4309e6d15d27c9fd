/*
 * Builds, reads and samples keyframe clips. Text goes through parseClip to readClip, which fills
 * tracks by way of node and readKeys and events by way of addEvent, and gives up on the first
 * mistake. Sampling and duration rely on keys and events being in time order: the JSON path sorts
 * them, while code that pushes keys into a track itself must push them in order.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/math/Smoothing.h"
#include "platform/text/Json.h"

namespace engine {

namespace {
// The floor for a length worked out from keys, so that a single pose at time 0 does not give a
// length of zero to divide by.
constexpr float kShortestClip = 1.0f / 60;

template <class T, class Mix>
T sampleWith(const std::vector<Key<T>>& keys, float time, T fallback, Mix mix) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Clips carry few keys per node: a scan is as quick as a search.
    size_t i = 1;
    while (keys[i].time < time) ++i;
    // Two keys at the same time make a jump: at exactly that time the first one's value holds, and
    // just after it the blend starts from the second.
    const Key<T>& a = keys[i - 1];
    const Key<T>& b = keys[i];
    float span = b.time - a.time;
    return span > 0 ? mix(a.value, b.value, (time - a.time) / span) : b.value;
}

template <class T>
void sortKeys(std::vector<Key<T>>& keys) {
    // Stable, because the order of keys with equal times decides which way a jump goes.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
}

// Takes exactly three numbers. On failure out may be partly written, so the caller must not use
// it.
bool readVec3(const Json& value, Vec3& out) {
    if (!value.isList() || value.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!value[i].isNumber()) return false;
        out[i] = float(value[i].asDouble());
    }
    return true;
}

// Appends the keys to out, passing each vector through convert so that rotations can share the
// code with positions and scales. After a failure out keeps the keys read so far and is left
// unsorted; readClip then drops the whole clip.
template <class T, class Convert>
bool readKeys(const Json& list, std::vector<Key<T>>& out, Convert convert, std::string& error,
              const std::string& where) {
    if (!list.isList()) {
        error = where + ": a list of [time, [x, y, z]] keys is expected";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& key = list[i];
        Vec3 v;
        if (!key.isList() || key.size() != 2 || !key[0].isNumber() || !readVec3(key[1], v)) {
            error = where + " key " + std::to_string(i) + ": [time, [x, y, z]] is expected";
            return false;
        }
        out.push_back({float(key[0].asDouble()), convert(v)});
    }
    sortKeys(out);
    return true;
}
}  // namespace

// A positive length wins even when keys or events lie beyond it. Otherwise the latest time counts:
// a last key at 0.5 and an event at 0.75 give 0.75. Only the back of each list is looked at, which
// is why they must be in order.
float AnimationClip::duration() const {
    if (length > 0) return length;
    float last = 0;
    for (const NodeTrack& t : tracks) {
        if (!t.position.empty()) last = std::max(last, t.position.back().time);
        if (!t.rotation.empty()) last = std::max(last, t.rotation.back().time);
        if (!t.scale.empty()) last = std::max(last, t.scale.back().time);
    }
    if (!events.empty()) last = std::max(last, events.back().time);
    return std::max(last, kShortestClip);
}

// The reference points into the tracks vector, so adding another node may leave it dangling. Use
// it before the next call.
NodeTrack& AnimationClip::node(std::string_view path) {
    for (NodeTrack& t : tracks)
        if (t.path == path) return t;
    tracks.push_back({std::string(path), {}, {}, {}});
    return tracks.back();
}

void AnimationClip::addEvent(float time, std::string function, std::string argument) {
    // The upper bound lies past all equal times, so an event added at 0.3 follows those already at
    // 0.3.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events.insert(at, {time, std::move(function), std::move(argument)});
}

// Serves positions and scales alike, and an empty list gives zero. For a scale that would be a
// collapsed part, so check for keys before sampling one.
Vec3 sampleKeys(const std::vector<Key<Vec3>>& keys, float time) {
    return sampleWith(keys, time, Vec3(0), [](Vec3 a, Vec3 b, float t) { return a + (b - a) * t; });
}

Quat sampleKeys(const std::vector<Key<Quat>>& keys, float time) {
    // Normalised blending: the keys of a clip lie close enough for it to follow the arc, at a
    // fraction of the cost of a true spherical blend.
    return sampleWith(keys, time, identityQuat(),
                      [](Quat a, Quat b, float t) { return lerpUnclamped(a, b, t); });
}

std::optional<AnimationClip> readClip(const Json& json, std::string& error) {
    if (!json.isDict()) {
        error = "a clip must be an object";
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = json["name"].asText();
    std::string where = "clip \"" + clip.name + "\"";
    clip.loop = json["loop"].asBool(false);
    // A length of zero, also the default, or a negative one makes duration() work it out.
    clip.length = float(json["length"].asDouble(0));
    if (const Json::Dict* nodes = json["nodes"].asDict()) {
        for (const auto& [path, channels] : *nodes) {
            NodeTrack& track = clip.node(path);
            std::string at = where + " node \"" + path + "\"";
            if (!channels.isDict()) {
                error = at + ": an object of channels is expected";
                return std::nullopt;
            }
            for (const auto& [channel, keys] : *channels.asDict()) {
                bool ok = true;
                if (channel == "position")
                    ok = readKeys(
                        keys, track.position, [](Vec3 v) { return v; }, error, at + " position");
                else if (channel == "rotation")
                    ok = readKeys(
                        keys, track.rotation, [](Vec3 v) { return quatFromEuler(v); }, error,
                        at + " rotation");
                else if (channel == "scale")
                    ok = readKeys(
                        keys, track.scale, [](Vec3 v) { return v; }, error, at + " scale");
                else {
                    error = at + ": unknown channel \"" + channel + "\"";
                    ok = false;
                }
                if (!ok) return std::nullopt;
            }
        }
    } else if (json.contains("nodes")) {
        error = where + ": \"nodes\" must be an object";
        return std::nullopt;
    }
    const Json& events = json["events"];
    for (size_t i = 0; i < events.size(); ++i) {
        const Json& e = events[i];
        if (!e["time"].isNumber() || !e["function"].isText() || e["function"].text().empty()) {
            error = where + " event " + std::to_string(i) + ": a time and a function are expected";
            return std::nullopt;
        }
        // Events may stand in any order in the JSON, as addEvent puts each in its place.
        clip.addEvent(float(e["time"].asDouble()), e["function"].asText(), e["argument"].asText());
    }
    return clip;
}

std::optional<AnimationClip> parseClip(std::string_view text, std::string& error) {
    auto json = Json::parse(text);
    if (!json) {
        error = "a clip is not valid JSON";
        return std::nullopt;
    }
    return readClip(*json, error);
}

}  // namespace engine
