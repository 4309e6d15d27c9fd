#pragma once
// What clips act on. A ClipSet gathers the clips one animator (or clip player) plays and the node
// paths they move, with the channels each node has keyed somewhere. A Rig binds those paths to
// the descendants of one object, remembers their rest pose, blends weighted clip samples into a
// pose layer by layer, and writes it to the nodes. Only channels that some clip keys are
// written, so a node's other channels stay free for code (a head that a tween moves while a clip
// turns it). Paths that lead nowhere are skipped; a node destroyed later is passed over.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Handle.h"

namespace engine {

class GameObject;
class Transform;

enum ClipChannel : uint8_t { kChannelPosition = 1, kChannelRotation = 2, kChannelScale = 4 };

class ClipSet {
  public:
    // The clip's index in the set; a clip already in it keeps its index.
    int add(std::shared_ptr<const AnimationClip> clip);
    // The first clip of that name, or -1.
    int find(std::string_view name) const;
    const AnimationClip& clip(int index) const { return *clips_[size_t(index)].clip; }
    // The clip's length in seconds, taken when it was added.
    float duration(int index) const { return clips_[size_t(index)].duration; }
    int size() const { return int(clips_.size()); }
    const std::vector<std::string>& paths() const { return paths_; }
    uint8_t channels(int path) const { return channels_[size_t(path)]; }
    // For each track of the clip, the index of its node's path.
    const std::vector<int>& trackPaths(int clip) const { return clips_[size_t(clip)].trackPaths; }

  private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> trackPaths;
        float duration = 0;
    };
    std::vector<Entry> clips_;
    std::vector<std::string> paths_;
    std::vector<uint8_t> channels_;
};

struct NodePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

class Rig {
  public:
    // Binds the set's paths below `root` and takes their present local pose as the rest pose.
    // Paths added to the set since an earlier bind are bound on the next call; the others keep
    // their rest pose.
    void bind(Transform& root, const ClipSet& set);
    void clear();
    int boundPaths() const { return int(nodes_.size()); }
    // Whether every node the binding found is still there.
    bool intact() const {
        for (const auto& node : nodes_)
            if (node.rawPointer() && !node) return false;
        return true;
    }

    // A frame's pose: start from the rest pose, then for each layer add samples and end it.
    void beginPose();
    void beginLayer();
    // The clip sampled at `time` seconds (clamped to it), counting with `weight`.
    void addSample(const ClipSet& set, int clip, float time, float weight);
    // Blends the layer's samples over the pose so far: where the weights add up to less than 1,
    // the pose below makes up the rest.
    void endLayer();
    // Writes the pose to the nodes.
    void apply(const ClipSet& set) const;
    // Puts the nodes back into their rest pose.
    void restore(const ClipSet& set) const;

  private:
    struct Sum {
        Vec3 position{0};
        Vec4 rotation{0};
        Vec3 scale{0};
        float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
    };
    void write(const ClipSet& set, const std::vector<NodePose>& pose) const;

    std::vector<Handle<GameObject>> nodes_;
    std::vector<NodePose> rest_;
    std::vector<NodePose> pose_;
    std::vector<Sum> sums_;
};

}  // namespace engine
