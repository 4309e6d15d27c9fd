#pragma once
// An animation clip: keyframes of the local pose (position, rotation, scale) of named nodes of a
// figure, and events at given times. Figures are rigs of rigid parts, so a clip moves whole
// parts and never bends a mesh. A node is named by its path below the animated object ("" for
// the object itself, "Body/ArmL" for a grandchild). Times are seconds from the clip's start;
// keys are linear in between (rotations by the shorter arc) and held before the first and after
// the last. Events name a handler that the object's components receive as a message (see
// GameObject::sendMessage), with an optional text argument.
//
// Clips are data: build them in code, or read them from JSON:
//   {"name": "Run", "loop": true, "length": 0.5,
//    "nodes": {"ArmL": {"rotation": [[0, [40, 0, 0]], [0.25, [-40, 0, 0]], [0.5, [40, 0, 0]]],
//                       "position": [[0, [0.3, 1, 0]]], "scale": [[0, [1, 1, 1]]]}},
//    "events": [{"time": 0.25, "function": "Step", "argument": "left"}]}
// Rotations are Euler angles in degrees; "length" defaults to the last key's or event's time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

class Json;

template <class T>
struct Key {
    float time = 0;
    T value{};
};

struct NodeTrack {
    std::string path;
    std::vector<Key<Vec3>> position;
    std::vector<Key<Quat>> rotation;
    std::vector<Key<Vec3>> scale;
};

struct ClipEvent {
    float time = 0;
    std::string function;
    std::string argument;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; 0 or less: the last key's or event's time
    bool loop = false;
    std::vector<NodeTrack> tracks;
    std::vector<ClipEvent> events;

    // The clip's length in seconds, never 0 (a clip of one pose lasts a frame's worth).
    float duration() const;
    // The track of a node, added when missing: `clip.node("ArmL").rotation.push_back(...)`.
    NodeTrack& node(std::string_view path);
    // Adds an event, keeping the list in time order (equal times in the order added).
    void addEvent(float time, std::string function, std::string argument = {});
};

// A rotation key from Euler angles in degrees.
inline Key<Quat> eulerKey(float time, Vec3 degrees) {
    return {time, quatFromEuler(degrees)};
}

Vec3 sampleKeys(const std::vector<Key<Vec3>>& keys, float time);
Quat sampleKeys(const std::vector<Key<Quat>>& keys, float time);

// A clip from its JSON form (text, or parsed); on a mistake, nothing and `error` says what and
// where.
std::optional<AnimationClip> readClip(const Json& json, std::string& error);
std::optional<AnimationClip> parseClip(std::string_view text, std::string& error);

}  // namespace engine
