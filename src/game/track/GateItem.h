#pragma once
// Arithmetic gates come in pairs across the road: the crowd runs through one, which adds,
// subtracts or multiplies runners; then the pair is used up and sinks into the ground. Also the
// gate's label, the theme variants of a gate object and the road key.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace engine {
class MeshRenderer;
class TextMesh;
class Material;
}  // namespace engine

namespace muster {

class CrowdController;

enum class MathType { Add = 0, Sub = 1, Mul = 2 };

class GateItem : public engine::Component, public engine::TriggerListener {
  public:
    // A passed pair drops below the road at once: it would stand in the lower third of the
    // screen while the crowd runs on.
    static constexpr float kSinkDepth = 6;
    static constexpr float kSinkSeconds = 0.3f;

    MathType typeGate = MathType::Add;
    int amount = 1;
    engine::Handle<engine::TextMesh> textMesh;
    // Templates of the characters the gate adds.
    std::array<std::string, 2> allyObj;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    // Panel materials: 0 for adding and multiplying gates, 1 for subtracting ones.
    std::array<std::shared_ptr<engine::Material>, 2> mats;
    engine::Handle<GateItem> otherGate;
    bool disableGate = false;

    // The label a gate shows: "+5", "-10", "X3".
    static std::string labelOf(MathType type, int amount);
    // A label as a track names it: "+", "-", "x" or "X", then a whole number from 1 to
    // kMaxAmount in plain digits. Anything else ("*3", "+abc", "--5", "+0") is no label.
    struct Label {
        MathType type = MathType::Add;
        int amount = 1;
    };
    static constexpr int kMaxAmount = 9999;
    static std::optional<Label> parseLabel(std::string_view label);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void Deactive() { disableGate = true; }
    void Spawn(CrowdController* crowd);
};

class GateCtrl : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> gates;
    void onEnable() override;
};

class ItemGift : public engine::Component, public engine::TriggerListener {
  public:
    bool isTrigged = false;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace muster
