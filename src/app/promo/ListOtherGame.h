#pragma once
// A row of promo tiles for the maker's other games. At creation it makes its tiles from the
// template tile (which is tile 0) and gives each its placeholder; at its first frame, and each
// time it is shown again, it asks the cross-promotion selection for as many games as it has
// tiles and shows them, hiding the tiles left over and the whole list when there is no game.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class PromoGame;

class ListOtherGame : public engine::Component {
  public:
    // Where the icon sits in a tile's first child, as fractions of the tile (from the lower left).
    static constexpr float kIconLeft = 0.06875f;
    static constexpr float kIconBottom = 0.09375f;
    static constexpr float kIconRight = 0.93125f;
    static constexpr float kIconTop = 0.93125f;

    engine::Handle<engine::GameObject> obList;
    // The default picture, an asset path.
    std::string spGameDef;
    int numOfItem = 3;
    // The template tile, and the resource the further tiles are made from.
    engine::Handle<PromoGame> obPref;
    std::string prefResource;
    bool isStart = false;
    std::vector<engine::Handle<PromoGame>> listGames;

    void awake() override;
    void start() override;
    void onEnable() override;

    void fill();
};

}  // namespace muster
