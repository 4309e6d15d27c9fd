#pragma once
// Big block letters for the gates' numbers: digits, "+", "-" and "X" built from rounded bars,
// white with a dark outline behind, standing upright and facing the camera (-z).

#include <string>

#include "game/track/GateItem.h"
#include "platform/graphics/DrawList.h"

namespace muster::content {

// The mesh of `text`, centred on the origin, `height` units tall.
engine::MeshData blockTextMesh(const std::string& text, float height);

class BlockLabel : public GateLabel {
  public:
    float height = 2.2f;
    void setText(const std::string& text) override;
};

}  // namespace muster::content
