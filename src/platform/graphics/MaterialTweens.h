#pragma once
// Tweens on a material: its colour, its alpha alone, or one of its named floats. Like every
// tween they run on game time by default and end, silently, when the material is gone.

#include <string>

#include "platform/graphics/Material.h"
#include "platform/tween/Tween.h"

namespace engine::tweens {

Tween colour(Material& material, Colour end, float duration);
Tween fade(Material& material, float endAlpha, float duration);
// A float that the material lacks starts from 0, or from 1 for "_intesity" (its neutral value).
Tween floatProperty(Material& material, std::string property, float end, float duration);

}  // namespace engine::tweens
