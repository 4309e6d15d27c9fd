#pragma once
// The key counter of the running screen. When the crowd picks up a road key, the key pieces pop
// up where the crowd is, a key banner slides in, the pieces fly into the next free key slot and
// the stored key count ("KeyGift", at most three) rises by one, after which the banner slides out.
// The count rises on the game's persistent timer, so a screen switched meanwhile loses no key.

#include <string>
#include <vector>

#include "game/screens/Watched.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class GiftUI : public engine::Component {
  public:
    static constexpr int kMaxKeys = 3;
    static constexpr float kBannerIn = 40, kBannerOut = 300, kBannerY = 200;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kAddAfter = 0.6f;  // plus moveTime
    static constexpr float kFlightDelay = 0.4f, kFlightStagger = 0.09f;
    static constexpr float kOutDelay = 0.2f;

    engine::Handle<engine::GameObject> keyBanner;
    std::vector<engine::Handle<engine::GameObject>> endPos;  // the three key slots
    float moveTime = 0.35f;
    float maxDistance = 0.35f;                    // kept for the layout; not used here
    float moveUpDelayTime = 1;                    // kept for the layout; not used here
    engine::Handle<engine::GameObject> PosObj;    // its children are the flying pieces
    engine::Handle<engine::GameObject> posStart;  // where a flight starts
    engine::Vec3 firstPos{0};

    void start() override;
    // The road key was taken: a flight from posStart.
    void addKey();
    void PlayFx1(engine::Vec3 position);
    void AddKey();
    // Repairs a count above three and shows the held keys.
    void checkKey();
    void ResetFx();

    // Shows the held keys again whenever their count changes, spent at the chest too.
    void update() override;

  private:
    void flyToSlot();
    Watched<int> shownKeys_;
};

// A row of key icons showing a count: its children show `keySprite` for held keys and
// `hideKey` for the rest.
class KeyDisplay : public engine::Component {
  public:
    std::string keySprite = "ui/key.svg";
    std::string hideKey = "ui/key_empty.svg";
    void UpdateKeyDisplay(int key);
};

}  // namespace muster
