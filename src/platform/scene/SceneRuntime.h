#pragma once
// What scene objects reach of the running engine without knowing it: the lifecycle that runs
// their steps (and through it the scheduler of their routines) and the loader that holds the
// scenes. The engine binds one for its lifetime; with none bound, objects are plain data whose
// steps do not run.

namespace engine {

class Lifecycle;
class SceneLoader;

struct SceneRuntime {
    Lifecycle& lifecycle;
    SceneLoader& scenes;

    // The bound one, or null.
    static SceneRuntime* currentOrNull();
    // Makes `runtime` the current one (null: none).
    static void bind(SceneRuntime* runtime);
};

}  // namespace engine
