#pragma once
// The tweens the game starts: moves, turns, scales, jumps and paths of a transform, shakes and
// punches, fades and other values reached through a getter and a setter, values with no
// target at all, delayed calls and sequences; and killing them by target or id. Durations are
// seconds, angles degrees, positions world units (local ones for the local forms). Each tween
// starts with the next tween step; its start value is read when its delay is over.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/spline/Curve.h"
#include "platform/tween/Tween.h"

namespace engine {

class Transform;

// How a tween to Euler angles turns.
enum class RotateMode {
    Shortest,   // the shortest way to the end rotation
    Beyond360,  // each angle runs the full way from start to end, more than a half turn if asked
};

// How a shake moves: `vibrato` shakes per second, each turning up to `randomness` degrees
// (0 to 180) from the way back, growing weaker towards the end when `fadeOut` is set.
struct ShakeOptions {
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

namespace tweens {

// ---- transforms ----
Tween move(Transform& transform, Vec3 end, float duration);
Tween moveX(Transform& transform, float end, float duration);
Tween moveY(Transform& transform, float end, float duration);
Tween moveZ(Transform& transform, float end, float duration);
Tween localMove(Transform& transform, Vec3 end, float duration);
Tween localMoveX(Transform& transform, float end, float duration);
Tween localMoveY(Transform& transform, float end, float duration);
Tween localMoveZ(Transform& transform, float end, float duration);

Tween rotate(Transform& transform, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
Tween localRotate(Transform& transform, Vec3 endEuler, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween rotateQuaternion(Transform& transform, Quat end, float duration);
Tween localRotateQuaternion(Transform& transform, Quat end, float duration);

// Local scale.
Tween scale(Transform& transform, Vec3 end, float duration);
Tween scale(Transform& transform, float uniformEnd, float duration);
Tween scaleX(Transform& transform, float end, float duration);
Tween scaleY(Transform& transform, float end, float duration);
Tween scaleZ(Transform& transform, float end, float duration);

// Moves to `end` in `jumps` hops that rise `power` units above the straight line.
Tween jump(Transform& transform, Vec3 end, float power, int jumps, float duration);
Tween localJump(Transform& transform, Vec3 end, float power, int jumps, float duration);

// Moves from the current position through `points` at an even speed. `samplesPerSegment`
// sets how finely curved segments are measured.
Tween path(Transform& transform, std::vector<Vec3> points, float duration, CurveKind kind = CurveKind::Linear,
           int samplesPerSegment = 10);
Tween localPath(Transform& transform, std::vector<Vec3> points, float duration,
                CurveKind kind = CurveKind::Linear, int samplesPerSegment = 10);

// ---- shakes and punches: they end where they began ----
// Shake strength is the largest offset per axis (units, degrees or scale). Shakes draw from the
// engine's random source, so one seed gives one shake.
Tween shakePosition(Transform& transform, float duration, Vec3 strength, ShakeOptions options = {});
Tween shakePosition(Transform& transform, float duration, float strength, ShakeOptions options = {});
Tween shakeRotation(Transform& transform, float duration, Vec3 strength, ShakeOptions options = {});
Tween shakeScale(Transform& transform, float duration, Vec3 strength, ShakeOptions options = {});
// A blow in direction `punch` that springs back `vibrato` times; `elasticity` (0 to 1) is how
// far the spring swings past the start.
Tween punchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchRotation(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// ---- values behind a getter and a setter; the tween dies with `target` ----
Tween to(const Object& target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween to(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
         float duration);
Tween to(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float duration);
Tween to(const Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
         float duration);
// The alpha of anything that has one (a picture, a text, a group, a material colour).
Tween fade(const Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
           float endAlpha, float duration);

// ---- values with no target ----
Tween value(float from, float to, float duration, std::function<void(float)> onValue);
Tween value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue);
// Calls `call` after `delay` seconds of tween time.
Tween delayedCall(float delay, std::function<void()> call);
Sequence sequence();

// ---- by target or id ----
// A transform's tweens are those of its object.
int kill(const Object& target, bool completeFirst = false);
int kill(const Transform& target, bool completeFirst = false);
int killById(std::string_view id, bool completeFirst = false);
int killAll(bool completeFirst = false);
int complete(const Object& target);
int liveCount();

}  // namespace tweens
}  // namespace engine
