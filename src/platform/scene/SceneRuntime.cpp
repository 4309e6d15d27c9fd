/*
 * Keeps the current runtime in one global pointer it doesn't own, null until bound.
 */
#include "platform/scene/SceneRuntime.h"

namespace engine {

namespace {
SceneRuntime* g_runtime = nullptr;
}  // namespace

SceneRuntime* SceneRuntime::currentOrNull() {
    return g_runtime;
}

void SceneRuntime::bind(SceneRuntime* runtime) {
    g_runtime = runtime;
}

}  // namespace engine
