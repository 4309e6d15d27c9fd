/*
 * Each tween reads and writes the material through a plain pointer held by its callbacks; the
 * material itself is also passed on as the tween's target.
 */
#include "platform/graphics/MaterialTweens.h"

#include "platform/tween/Tweens.h"

namespace engine::tweens {

Tween colour(Material& material, Colour end, float duration) {
    Material* m = &material;
    return to(
        material, [m] { return m->colour; }, [m](Vec4 c) { m->colour = c; }, end, duration);
}

Tween fade(Material& material, float endAlpha, float duration) {
    Material* m = &material;
    return tweens::fade(
        material, [m] { return m->colour.a; }, [m](float a) { m->colour.a = a; }, endAlpha, duration);
}

Tween floatProperty(Material& material, std::string property, float end, float duration) {
    Material* m = &material;
    // This matches the fallback in `Material::drawColour`, so a tween on an unset intensity starts
    // from the brightness already on screen.
    float neutral = property == Material::kIntensity ? 1.0f : 0.0f;
    return to(
        material, [m, property, neutral] { return m->getFloat(property, neutral); },
        [m, property](float v) { m->setFloat(property, v); }, end, duration);
}

}  // namespace engine::tweens
