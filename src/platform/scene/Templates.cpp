/*
 * Maps paths to builder functions and turns one into an object tree: the root is made and filled
 * inside a construction scope, then woken once that scope has closed.
 */
#include "platform/scene/Templates.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace engine {

void Templates::registerTemplate(std::string path, TemplateBuilder build) {
    templates_[std::move(path)] = std::move(build);
}

bool Templates::has(std::string_view path) const {
    return templates_.count(std::string(path)) > 0;
}

GameObject* Templates::instantiate(std::string_view path, GameObject* parent,
                                   const std::optional<Pose>& pose) {
    auto it = templates_.find(std::string(path));
    if (it == templates_.end()) {
        Log::error("no template at " + std::string(path));
        return nullptr;
    }
    size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    GameObject* made = nullptr;
    {
        Lifecycle::ConstructionScope building(lifecycle_);
        made = &GameObject::create(name, parent);
        auto build = it->second;  // a builder may register templates
        runGuarded([path] { return "template " + std::string(path); }, [&] { build(*made); });
        // Applied after the builder, so a given pose overrides the position and rotation it gave
        // the root; the scale stays.
        if (pose) {
            made->transform().setPosition(pose->position);
            made->transform().setRotation(pose->rotation);
        }
    }
    // Inside another construction the tree isn't woken here, as the surrounding build is still
    // going on.
    if (!lifecycle_.constructing()) lifecycle_.awakeTree(*made);
    return made;
}

}  // namespace engine
