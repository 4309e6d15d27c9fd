#pragma once
// The world's live drawables, per engine: mesh renderers, blob shadow casters, particle systems,
// 3D text, line and sprite renderers, lights and the cameras they are seen through join the list
// when they go live (their object active, they enabled) and leave it when switched off, hidden or
// destroyed, as the lifecycle tells. The list keeps the order of a walk over the scenes (the
// active scene, then the one that survives loads; parents before children; an object's
// components in their order), which the draw order of translucent things, the particle limit,
// "the first light found" and the main camera rely on, so that building a frame's draw list
// walks only what is drawn.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/LiveListener.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// The listed kind of each drawable component (Component::listedKind).
enum class DrawableKind : int { None, Mesh, Shadow, Particles, Text, Line, Sprite, Light, Camera };

class WorldRegistry final : public LiveListener {
  public:
    // Installs itself as the engine's live listener and takes in what is live already.
    explicit WorldRegistry(Engine& engine);
    ~WorldRegistry() override;
    WorldRegistry(const WorldRegistry&) = delete;
    WorldRegistry& operator=(const WorldRegistry&) = delete;

    // The engine's registry, made on first use.
    static WorldRegistry& of(Engine& engine);

    struct Entry {
        Component* component = nullptr;
        DrawableKind kind = DrawableKind::None;
    };
    // The live drawables in walk order. Valid until the next change to the scenes.
    const std::vector<Entry>& live();
    size_t size() const { return index_.size(); }
    // The live cameras in no particular order, kept apart so that asking for the main camera
    // sorts nothing.
    const std::vector<Component*>& liveCameras() const { return cameras_; }

    void wentLive(Component& component) override;
    void leftLive(Component& component) override;

  private:
    struct Held {
        Entry entry;
        // Where its object stands in a walk: the scene's rank, then the sibling key of each
        // object from the root down; ties (one object) go by the component's attach order.
        std::vector<uint64_t> path;
    };
    void placePath(Held& held) const;
    static bool before(const Held& a, const Held& b);
    void bringUpToDate();

    Engine& engine_;
    std::vector<Held> held_;      // in walk order, with gaps (null components) where one left
    std::vector<Held> arriving_;  // live since the last bringUpToDate, in no order
    std::unordered_map<Component*, size_t> index_;  // where each is held: held_ or arriving_
    std::vector<Entry> live_;
    std::vector<Component*> cameras_;
    uint64_t orderVersion_ = 0;
    bool gaps_ = false;
    bool dirty_ = true;
};

}  // namespace engine
