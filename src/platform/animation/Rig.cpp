/*
 * Blends weighted clip samples into one local pose per node path. ClipSet numbers the paths in the
 * order its clips bring them, and Rig keeps nodes, rest poses, poses and sums under the same
 * numbers, so a rig must be used with the set it was bound to. Each frame runs beginPose, then
 * beginLayer, addSample and endLayer for each layer, then apply.
 */
#include "platform/animation/Rig.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

int ClipSet::add(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return -1;
    // Compares the clip objects, not their names: two clips of one name both stay, and find gives
    // the earlier.
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].clip == clip) return int(i);
    Entry entry{clip, {}, clip->duration()};
    for (const NodeTrack& track : clip->tracks) {
        auto found = std::find(paths_.begin(), paths_.end(), track.path);
        int index = int(found - paths_.begin());
        if (found == paths_.end()) {
            paths_.push_back(track.path);
            channels_.push_back(0);
        }
        // Masks are merged over all clips: if one keys a node's position and another its rotation,
        // both channels are written whichever clip plays.
        uint8_t& mask = channels_[size_t(index)];
        if (!track.position.empty()) mask |= kChannelPosition;
        if (!track.rotation.empty()) mask |= kChannelRotation;
        if (!track.scale.empty()) mask |= kChannelScale;
        entry.trackPaths.push_back(index);
    }
    clips_.push_back(std::move(entry));
    return int(clips_.size() - 1);
}

int ClipSet::find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].clip->name == name) return int(i);
    return -1;
}

void Rig::bind(Transform& root, const ClipSet& set) {
    // Starts after the paths already bound, so their rest pose is not taken again from nodes that
    // a clip has since moved.
    for (size_t i = nodes_.size(); i < set.paths().size(); ++i) {
        const std::string& path = set.paths()[i];
        Transform* node = path.empty() ? &root : root.find(path);
        // A path without a node still takes an entry, which keeps the numbering equal to the
        // set's.
        nodes_.emplace_back(node ? &node->gameObject() : nullptr);
        NodePose rest;
        if (node) rest = {node->localPosition(), node->localRotation(), node->localScale()};
        rest_.push_back(rest);
    }
    pose_ = rest_;
    sums_.resize(nodes_.size());
}

void Rig::clear() {
    nodes_.clear();
    rest_.clear();
    pose_.clear();
    sums_.clear();
}

void Rig::beginPose() {
    // Starting from rest lets a channel that no playing clip samples return there instead of
    // keeping the last frame's value.
    pose_ = rest_;
}

void Rig::beginLayer() {
    std::fill(sums_.begin(), sums_.end(), Sum{});
}

void Rig::addSample(const ClipSet& set, int clip, float time, float weight) {
    if (weight <= 0 || clip < 0 || clip >= set.size()) return;
    const AnimationClip& c = set.clip(clip);
    const std::vector<int>& paths = set.trackPaths(clip);
    for (size_t t = 0; t < c.tracks.size(); ++t) {
        size_t node = size_t(paths[t]);
        // The path was added after the last bind and has no sum yet.
        if (node >= sums_.size()) continue;
        const NodeTrack& track = c.tracks[t];
        Sum& sum = sums_[node];
        if (!track.position.empty()) {
            sum.position += sampleKeys(track.position, time) * weight;
            sum.positionWeight += weight;
        }
        if (!track.rotation.empty()) {
            Quat q = sampleKeys(track.rotation, time);
            // Summed in the half of the sphere of the pose below, so that q and -q agree.
            if (glm::dot(q, pose_[node].rotation) < 0) q = -q;
            sum.rotation += Vec4(q.x, q.y, q.z, q.w) * weight;
            sum.rotationWeight += weight;
        }
        if (!track.scale.empty()) {
            sum.scale += sampleKeys(track.scale, time) * weight;
            sum.scaleWeight += weight;
        }
    }
}

void Rig::endLayer() {
    // Each channel has its own weight, as a clip may key only some of them. Position 8 at weight
    // 0.25 over 4 gives 2 + 3 = 5; positions 3 and 6 at weights 1 and 0.5 give 6 / 1.5 = 4. The
    // result becomes the pose below the next layer.
    for (size_t i = 0; i < sums_.size(); ++i) {
        const Sum& sum = sums_[i];
        NodePose& pose = pose_[i];
        if (sum.positionWeight > 0) {
            float w = sum.positionWeight;
            pose.position = w >= 1 ? sum.position / w : sum.position + pose.position * (1 - w);
        }
        if (sum.rotationWeight > 0) {
            float w = sum.rotationWeight;
            Vec4 below(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w);
            Vec4 q = w >= 1 ? sum.rotation : sum.rotation + below * (1 - w);
            float length = glm::length(q);
            // Normalising also takes out the total weight, so there is no division by `w`.
            // Rotations that cancel out leave a length near 0, and the pose below is kept.
            if (length > 1e-6f) pose.rotation = Quat(q.w / length, q.x / length, q.y / length, q.z / length);
        }
        if (sum.scaleWeight > 0) {
            float w = sum.scaleWeight;
            pose.scale = w >= 1 ? sum.scale / w : sum.scale + pose.scale * (1 - w);
        }
    }
}

void Rig::write(const ClipSet& set, const std::vector<NodePose>& pose) const {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        GameObject* node = nodes_[i].get();
        // Null both for a path that was never found and for a node destroyed since.
        if (!node) continue;
        uint8_t mask = set.channels(int(i));
        Transform& t = node->transform();
        if (mask & kChannelPosition) t.setLocalPosition(pose[i].position);
        if (mask & kChannelRotation) t.setLocalRotation(pose[i].rotation);
        if (mask & kChannelScale) t.setLocalScale(pose[i].scale);
    }
}

void Rig::apply(const ClipSet& set) const {
    write(set, pose_);
}

void Rig::restore(const ClipSet& set) const {
    write(set, rest_);
}

}  // namespace engine
