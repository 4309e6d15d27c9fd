#pragma once
// How a surface looks: a colour that multiplies the mesh's vertex colours, whose alpha below 1
// draws the surface translucent, and named float properties. The float "_intesity" brightens
// the colour by its factor (1 or unset: as it is; 2: twice as bright, as in a hit flash).
// Materials are shared: every renderer that shows one changes with it. A renderer makes a copy
// of its own when asked for its material (see MeshRenderer). A material is an engine object,
// so tweens on it (MaterialTweens.h) end when the last holder lets it go.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"

namespace engine {

class Texture2D;

class Material : public Object {
  public:
    static constexpr std::string_view kIntensity = "_intesity";

    explicit Material(Colour colour = {1, 1, 1, 1}, std::string name = {})
        : name(std::move(name)), colour(colour) {}
    static std::shared_ptr<Material> create(Colour colour = {1, 1, 1, 1}, std::string name = {}) {
        return std::make_shared<Material>(colour, std::move(name));
    }
    // A new material with the same name, colour and floats.
    std::shared_ptr<Material> clone() const;

    std::string name;
    Colour colour;
    // The picture on the surface, multiplied by the colour; none draws the colour alone.
    std::shared_ptr<Texture2D> mainTexture;
    bool hasTexture() const { return mainTexture != nullptr; }

    bool translucent() const { return colour.a < 1; }
    bool hasFloat(std::string_view property) const;
    float getFloat(std::string_view property, float fallback = 0) const;
    void setFloat(std::string_view property, float value);
    // The colour a renderer multiplies its mesh by: RGB brightened by "_intesity", alpha as set.
    Colour drawColour() const;

  private:
    std::vector<std::pair<std::string, float>> floats_;  // few, so a list beats a map
};

}  // namespace engine
