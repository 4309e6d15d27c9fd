/*
 * Stores named floats in a list searched from the front, and derives the drawn colour from them.
 */
#include "platform/graphics/Material.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Material> Material::clone() const {
    auto copy = create(colour, name);
    copy->floats_ = floats_;
    // The copy points at the same texture, while its floats are its own.
    copy->mainTexture = mainTexture;
    return copy;
}

bool Material::hasFloat(std::string_view property) const {
    return std::any_of(floats_.begin(), floats_.end(), [&](const auto& f) { return f.first == property; });
}

float Material::getFloat(std::string_view property, float fallback) const {
    for (const auto& [name, value] : floats_)
        if (name == property) return value;
    return fallback;
}

void Material::setFloat(std::string_view property, float value) {
    for (auto& [name, stored] : floats_)
        if (name == property) {
            // Overwriting in place keeps one entry per name.
            stored = value;
            return;
        }
    floats_.emplace_back(std::string(property), value);
}

Colour Material::drawColour() const {
    // A negative factor counts as 0, and alpha stays out of it, so brightening does not change
    // translucency.
    float intensity = std::max(0.0f, getFloat(kIntensity, 1));
    return {colour.r * intensity, colour.g * intensity, colour.b * intensity, colour.a};
}

}  // namespace engine
