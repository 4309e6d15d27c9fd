#include "platform/scene/Scene.h"

namespace engine {

Scene::~Scene() {
    // Children go before parents so that nothing points at a freed parent.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::createRoot(std::string name) {
    roots_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), this)));
    return *roots_.back();
}

}  // namespace engine
