#pragma once
// The scenery of a level: its theme (fog, sky, and the ground plane in theme 0) and the ground
// pieces in 25-unit squares around the track, taken from a pool that reuses them by name.

#include <string>
#include <vector>

#include "game/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class WorldLighting;
}

namespace muster {

// Where a ground piece goes and which kind it is.
struct PiecePlacement {
    enum class Kind { Half, Empty, Ordinary };
    Kind kind = Kind::Ordinary;
    engine::Vec3 position{0};
    float yaw = 0;
};
// The pieces for a track ending at (x, z), in placing order.
std::vector<PiecePlacement> sceneryFor(float xSpawn, float zSpawn);

class EnvironmentPooling : public engine::Component {
  public:
    static constexpr const char* kHalfPrefix = "Environment_half";
    static constexpr const char* kEmptyPrefix = "Environment_0";

    // Template paths; each copy is named after its template. 0 the half piece, 1 the empty
    // piece, 2 and up ordinary pieces.
    std::vector<std::string> environmentTemplates;
    int preloadNumb = 20;
    bool preloaded = false;
    std::vector<engine::Handle<engine::GameObject>> usedElements, freeElements;
    int count = 0;

    engine::GameObject* DisplayElement(engine::Vec3 position, engine::Quat rotation, bool isEmpty,
                                       bool isHalf);
    void HideElement(engine::GameObject* element);
    void HideAllElements();
    void Preload();
    engine::GameObject* SpawnNewElement(int elementIndex, engine::Vec3 spawnPos);

  private:
    int randomOrdinary() const;
};

struct SkyColours {
    engine::Colour top, horizon;
};

class EnvironmentController : public Singleton<EnvironmentController> {
  public:
    engine::Handle<EnvironmentPooling> environmentPooling;
    std::vector<engine::Colour> fogColors;
    std::vector<SkyColours> skyBoxs;
    engine::Handle<engine::GameObject> plane;
    engine::Handle<engine::WorldLighting> lighting;

    void DisplayElements(float xSpawn, float zSpawn);
    // The theme in force: "count_theme", read as 0 outside 0-3.
    static int currentTheme();

  private:
    void applyTheme();
};

// Shows exactly the one of its objects that belongs to the current theme, when enabled.
class ThemeController : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> themes;
    void onEnable() override;
};

}  // namespace muster
