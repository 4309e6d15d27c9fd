#pragma once
// The floating numbers of the battle: every hit shows one above the unit it hit, rising for a
// second while it faces the camera. The manager keeps them for reuse: 15 copies of the number
// template are made at its start and more when more are alive at once; the list never shrinks
// and is searched in order for a free one. So that numbers stay legible when many land on one
// unit, each lands a little off the point it was given, and the hits of one frame come out one
// after another, a moment apart. A number that would still cover one already showing when it
// comes out is lifted above it, so that none is drawn over another.

#include <cstdint>
#include <string>
#include <vector>

#include "game/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/math/Math.h"
#include "platform/time/Clocks.h"

namespace engine {
class Camera;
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
    // Seconds it waits, unseen, before its life starts (a later hit of the same frame).
    float delay = 0;

    // Inactive and hidden.
    void Init();
    void Show(const std::string& content, engine::Colour colour, engine::Vec3 position,
              engine::GameObject* cam, float wait = 0);
    void update() override;
};

// The turn of a number at `position` that reads square from a camera at `camera`: it looks at
// the camera and then turns half round, since world text is read looking along its +z.
engine::Quat facingNumber(engine::Vec3 position, engine::Vec3 camera);

// Where a number lands and when it shows: a random point within `kSpread` of the hit across
// the ground and up to `kLift` above it, and, for the n-th number of a frame (from 0), n steps
// of `kStagger` seconds later.
struct NumberPlacement {
    static constexpr float kSpread = 1.4f;
    static constexpr float kLift = 1.2f;
    static constexpr float kStagger = 0.08f;
    engine::Vec3 offset{0};
    float delay = 0;
};
NumberPlacement placeNumber(engine::Random& random, int indexInFrame);

// The box a number covers on a screen of that size, in pixels from the top left: `characters`
// glyphs of the world text's face, `size` units tall, with its outline. Empty (zero) when the
// point is behind the camera.
struct NumberBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const NumberBox& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
NumberBox numberBox(const engine::Camera& camera, int width, int height, engine::Vec3 position,
                    size_t characters, float size);

class DamageDisplayManager : public Singleton<DamageDisplayManager> {
  public:
    static constexpr int kStartCount = 15;
    // The spread's own random source, so that the numbers draw nothing from the game's.
    static constexpr uint64_t kSpreadSeed = 17;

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
    // Where a number to show after `wait` seconds goes so that it clears the others showing then.
    engine::Vec3 clearOfOthers(const DamageDisplay& number, engine::Vec3 position, float wait) const;
    engine::Random spread_{kSpreadSeed};
    int64_t frame_ = -1;  // the frame of the last number, and how many came in it
    int inFrame_ = 0;
};

}  // namespace muster
