#pragma once
// Templates: functions that build an object tree, registered under a resource path, as an
// editor would have saved a prefab. Each instantiation builds a fresh copy; there is no
// reflection and no deep copy. The copy's creation steps come after the whole tree is built.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/GameObject.h"

namespace engine {

class Lifecycle;

// Where a copy stands in world space.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

class Templates {
  public:
    using TemplateBuilder = std::function<void(GameObject& root)>;

    explicit Templates(Lifecycle& lifecycle) : lifecycle_(lifecycle) {}
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    void registerTemplate(std::string path, TemplateBuilder build);
    bool has(std::string_view path) const;
    // Builds a copy under `parent` (null: a root of the active scene), named after the path's
    // last part, and with a pose, puts it there in world space before its creation steps run.
    // Null, with an error logged, when no template has that path.
    GameObject* instantiate(std::string_view path, GameObject* parent, const std::optional<Pose>& pose = {});

  private:
    Lifecycle& lifecycle_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
};

}  // namespace engine
