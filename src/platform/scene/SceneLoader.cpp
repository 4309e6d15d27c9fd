/*
 * Holds the active scene and the one that survives loads, and replaces the active one with a scene
 * made by its registered builder. A load either runs at once or waits in a queue that advance()
 * works through. Both ways end in activate(), which destroys the old roots, builds the new ones
 * and only then wakes them.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace engine {

SceneLoader::SceneLoader(Lifecycle& lifecycle)
    : lifecycle_(lifecycle),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

void SceneLoader::registerScene(int buildIndex, std::string name, SceneBuilder build) {
    builders_[buildIndex] = {std::move(name), std::move(build)};
}

bool SceneLoader::knows(int buildIndex) const {
    if (builders_.count(buildIndex)) return true;
    Log::error("no scene with build index " + std::to_string(buildIndex));
    return false;
}

void SceneLoader::loadScene(int buildIndex, bool duringFrame) {
    if (!duringFrame) {
        activate(buildIndex);
        return;
    }
    if (!knows(buildIndex)) return;
    // With no frames to wait, it is ready at the next advance().
    loads_.push_back({buildIndex, std::make_shared<AsyncOperation>(), 0});
}

std::shared_ptr<AsyncOperation> SceneLoader::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    // An unknown index still gives an operation, never null, but queues nothing.
    if (!knows(buildIndex)) return op;
    loads_.push_back({buildIndex, op, loadFrames_});
    return op;
}

void SceneLoader::advance() {
    for (size_t i = 0; i < loads_.size();) {
        PendingLoad& load = loads_[i];
        if (load.framesLeft > 0) {
            --load.framesLeft;
            // If loadFrames_ were 3, progress would read 0.3, 0.6, 0.9, and stay at 0.9 until
            // activation is allowed.
            load.op->progress = 0.9f * float(loadFrames_ - load.framesLeft) / float(loadFrames_);
        }
        if (load.framesLeft == 0 && load.op->allowSceneActivation) {
            // Copied out because `load` refers into the vector, which the erase shifts and a load
            // queued during activation may reallocate.
            auto op = load.op;
            int index = load.buildIndex;
            loads_.erase(loads_.begin() + long(i));
            activate(index);
            op->progress = 1;
            op->isDone = true;
            // No increment, as the next load has slid into place i; loads queued during activation
            // are reached in this same pass.
            continue;
        }
        ++i;
    }
}

void SceneLoader::activate(int buildIndex) {
    if (!knows(buildIndex)) return;
    // Copies: a builder may register scenes again.
    auto [name, build] = builders_.at(buildIndex);
    // Must come before active_ is replaced: destroying a root looks up its list through its scene
    // pointer.
    lifecycle_.destroyRoots(*active_);
    active_ = std::make_unique<Scene>(name, buildIndex);
    {
        // While this lives, attach() holds back creation steps; it ends before the wake loop, so
        // components added by those steps wake at once.
        Lifecycle::ConstructionScope building(lifecycle_);
        runGuarded([&name] { return "scene " + name; }, [&] { build(*active_); });
    }
    // All creation steps of the scene come before any first-frame step. Over a snapshot: a
    // creation step may move its root out of the scene (to survive loads).
    std::vector<Handle<GameObject>> built;
    for (auto& root : active_->roots_) built.emplace_back(root.get());
    for (auto& root : built)
        if (GameObject* o = root.get()) lifecycle_.awakeTree(*o);
}

void SceneLoader::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    // Leaves its place alone, and ensures that the two lists below differ, so the push cannot
    // invalidate `it`.
    if (root->scene_ == persistent_.get()) return;
    auto& list = root->scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == root) {
            persistent_->roots_.push_back(std::move(*it));
            list.erase(it);
            // Its old key could be smaller than those of roots already there.
            root->takeLastPlace();
            break;
        }
    root->setSceneRecursive(persistent_.get());
}

void SceneLoader::forEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // The visitor must leave `o` alive, as its children are read next; it may add children,
        // hence the index loops.
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (Scene* s : {active_.get(), persistent_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
}

void SceneLoader::destroyAll() {
    for (Scene* s : {active_.get(), persistent_.get()}) lifecycle_.destroyRoots(*s);
}

}  // namespace engine
