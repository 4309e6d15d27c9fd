#pragma once
// Templates: functions that build an object tree, registered under a resource path, as an
// editor would have saved a prefab. Each instantiation builds a fresh copy; there is no
// reflection and no deep copy. The copy's creation steps come after the whole tree is built.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/GameObject.h"

namespace engine {

class Lifecycle;

class Templates {
  public:
    using TemplateBuilder = std::function<void(GameObject& root)>;

    explicit Templates(Lifecycle& lifecycle) : lifecycle_(lifecycle) {}
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    void registerTemplate(std::string path, TemplateBuilder build);
    bool has(std::string_view path) const;
    // Builds a copy under `parent` (null: a root of the active scene), named after the path's
    // last part. Null, with an error logged, when no template has that path.
    GameObject* instantiate(std::string_view path, GameObject* parent);

  private:
    Lifecycle& lifecycle_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
};

}  // namespace engine
