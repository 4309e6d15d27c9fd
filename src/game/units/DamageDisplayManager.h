#pragma once
// The floating numbers of the battle: every hit shows one above the unit it hit, rising for a
// second while it faces the camera. The manager keeps them for reuse: 15 copies of the number
// template are made at its start and more when more are alive at once; the list never shrinks
// and is searched in order for a free one.

#include <string>
#include <vector>

#include "game/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/math/Math.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace muster {

class DamageDisplay : public engine::Component {
  public:
    static constexpr float kLifeSeconds = 1;

    engine::Handle<engine::TextMesh> text;
    bool isActive = false;
    float lifeTime = 0;
    // Rise in world units per second.
    float speed = 3;
    engine::Handle<engine::GameObject> targetLookAt;

    // Inactive and hidden.
    void Init();
    void Show(const std::string& content, engine::Colour colour, engine::Vec3 position,
              engine::GameObject* cam);
    void update() override;
};

// The turn of a number at `position` that reads square from a camera at `camera`: it looks at
// the camera and then turns half round, since world text is read looking along its +z.
engine::Quat facingNumber(engine::Vec3 position, engine::Vec3 camera);

class DamageDisplayManager : public Singleton<DamageDisplayManager> {
  public:
    static constexpr int kStartCount = 15;

    engine::Handle<engine::GameObject> cameraTarget;
    // The template of one number; its root carries a `DamageDisplay`.
    std::string damageDisplay;
    std::vector<engine::Handle<DamageDisplay>> container;

    void Initialize();
    // Shows a number, reusing the first free one.
    DamageDisplay* Add(const std::string& content, engine::Colour colour, engine::Vec3 position);

    void start() override { Initialize(); }

  private:
    DamageDisplay* make();
};

}  // namespace muster
