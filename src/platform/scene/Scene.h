#pragma once
// A scene: an ordered set of root objects. The loader (scene/SceneLoader.h) holds the active
// scene and the scene of objects that survive scene loads; a scene is built by a registered
// function, as an editor would have saved it.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace engine {

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // A new root object in this scene.
    GameObject& createRoot(std::string name);

  private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneLoader;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
