#pragma once
// The loaded scenes and their builders. The active scene is replaced by a load; the scene of
// objects marked to survive loads stays. A scene is built by a function registered under its
// build index; all creation steps of a built scene come before any first-frame step. A load in
// the background climbs to 0.9 over a set number of frames, holds there until activation is
// allowed, and is activated at the start of a frame.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Scene.h"

namespace engine {

class Lifecycle;

// A background scene load. Progress climbs to 0.9 and holds there until activation is allowed.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneLoader {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit SceneLoader(Lifecycle& lifecycle);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void registerScene(int buildIndex, std::string name, SceneBuilder build);
    // Replaces the active scene: at once, or at the next `advance` when asked during a frame.
    void loadScene(int buildIndex, bool duringFrame);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    void setBackgroundLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    // Moves the loads on by a frame and activates those that are ready (the start of a frame).
    void advance();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Moves the root of `object` into the scene that survives loads.
    void dontDestroyOnLoad(GameObject& object);
    // Every object of both scenes, parents before children.
    void forEachObject(const std::function<void(GameObject&)>& visit) const;
    template <class T>
    T* findObjectOfType(bool includeInactive) const {
        for (Scene* s : {active_.get(), persistent_.get()})
            for (auto& root : s->roots())
                if (auto* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Destroys every object of both scenes with its steps (teardown).
    void destroyAll();

  private:
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    bool knows(int buildIndex) const;
    void activate(int buildIndex);

    Lifecycle& lifecycle_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unordered_map<int, std::pair<std::string, SceneBuilder>> builders_;
    std::vector<PendingLoad> loads_;
    int loadFrames_ = 6;
};

}  // namespace engine
