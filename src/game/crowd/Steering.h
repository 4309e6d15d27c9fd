#pragma once
// The rules of sideways steering, as pure functions of the pointer's travel: the pending offset
// is paid out at a lateral speed that ramps up by a fixed increment each frame while the finger
// pushes, faster for a larger offset; the runners lean towards the offset and straighten when
// it is spent. Units are world units, pixels, degrees and seconds.

namespace muster::steering {

constexpr float kDeadZone = 0.005f;      // kcheckzero
constexpr float kReversalPixels = 2;     // kcheckpx
constexpr float kPixelsPerUnit = 45;     // kConvertPxtoWorldUnit
constexpr float kSmallOffset = 0.05f;    // mindxin
constexpr float kLargeOffset = 1;        // maxndxin
constexpr float kSmallLimit = 11;        // minsh
constexpr float kLargeLimit = 16;        // maxsh
constexpr float kSmallIncrement = 0.8f;  // minksh
constexpr float kLargeIncrement = 1.8f;  // maxksh
constexpr float kLeanPerUnit = 60;
constexpr float kMaxLean = 70;
constexpr float kMinLean = 25;
constexpr float kLeanRate = 120;
constexpr float kLeanFlipRate = 360;
constexpr float kLeanDecayRate = 150;

struct Ramp {
    float maxSpeed;   // maxSpeedHori
    float increment;  // kIncreaseSpeedHori
};
// The lateral speed limit and per-frame increment for a pending offset.
Ramp rampFor(float pending);
// The lateral speed after one more steering frame.
float increaseSpeed(float speed, Ramp ramp, float speedFactor);
// The lean the runners turn towards for a pending offset.
float targetLean(float pending);
// The lean after turning towards `target` for one frame.
float changeLean(float current, float target, float dt);
// The lean after straightening for one frame.
float decreaseLean(float current, float dt);

}  // namespace muster::steering
