/*
 * Builds the tweens for transforms, objects and bare values and hands them to the current
 * TweenDriver. For those that run towards an end value, begin() reads the start and settles a
 * relative end, and apply() then writes the value for the eased progress, so begin() has to come
 * first. Calling makeFrom() before that turns the direction round: the given value is written as
 * the start and the present one becomes the end. Transforms are held as bare pointers, so they are
 * touched only after targetAlive() agrees, which rests on bindTo() having run before start().
 */
#include "platform/tween/Tweens.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenDriver.h"

namespace engine {

namespace {

// a * (1 - t) + b * t gives exactly b at t = 1, which a + (b - a) * t does not.
template <class V>
V mixExact(V a, V b, float t) {
    // `t` is not clamped, so an easing that overshoots carries the value past the end: from 0 to
    // 10 at t = 1.1 gives 11.
    return a * (1 - t) + b * t;
}

// Chosen over the template below for floats, since a plain function wins over an equally good
// template; both serve ValueTween::length().
float distanceOf(float a, float b) {
    return std::abs(b - a);
}
template <class V>
float distanceOf(V a, V b) {
    return glm::length(b - a);
}

// Stores the life token beside the bare address. The address is what kill() hands to the driver to
// name a target; the tween does not own the object.
void bindTo(TweenCore& tween, const Object& target) {
    tween.life = target.lifeToken();
    tween.target = &target;
}

// Binds to the game object, not the transform itself, to agree with kill(const Transform&), which
// passes the game object's address too.
void bindTo(TweenCore& tween, Transform& transform) {
    bindTo(tween, transform.gameObject());
}

// Comes last in the functions that build a tween, once its duration and any target are set.
Tween start(std::shared_ptr<TweenCore> tween) {
    return TweenDriver::current().add(std::move(tween));
}

// A value reached through a getter and a setter.
template <class V>
class ValueTween final : public TweenCore {
  public:
    ValueTween(std::function<V()> get, std::function<void(V)> set, V end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Writes the from value at once and makes the present value the end. With a current value of
    // 10 and a relative 4 it jumps to 14 and then runs back to 10. begin() reads the start through
    // the getter, so the getter has to return what the setter wrote.
    void makeFrom(bool fromIsRelative) override {
        if (!get_ || !set_ || !targetAlive()) return;
        V current = get_();
        V fromValue = (fromIsRelative || relative) ? current + end_ : end_;
        end_ = current;
        // The end is absolute from here on; left set, the flag would make begin() add the start to
        // it a second time.
        relative = false;
        set_(fromValue);
    }

  protected:
    // With a start of 3, a relative end of 2 becomes 5. Clearing the flag keeps a second begin()
    // from adding the start again. Without a getter or a live target, start_ keeps the value it
    // had.
    void begin() override {
        if (get_ && targetAlive()) start_ = get_();
        if (relative) end_ = start_ + end_;
        relative = false;
    }
    void apply(float eased, int loop) override {
        if (!set_ || !targetAlive()) return;
        V v = mixExact(start_, end_, eased);
        // Shifts the whole run by one full way per loop: from 0 to 10, halfway through loop 2,
        // gives 5 + 20 = 25.
        if (loop) v = v + (end_ - start_) * float(loop);
        set_(v);
    }
    float length() const override { return distanceOf(start_, end_); }

  private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    // The braces zero it, so a float is not left undefined when begin() has no getter to read.
    V start_{};
    V end_;
};

// Callers name V outright, because the compiler cannot deduce it from a lambda passed as a
// std::function.
template <class V>
Tween valueOf(Transform& t, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    auto tween = std::make_shared<ValueTween<V>>(std::move(get), std::move(set), end);
    tween->duration = duration;
    bindTo(*tween, t);
    return start(tween);
}

// One axis of a vector property of a transform.
Tween axisOf(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), int axis, float end,
             float duration) {
    // The lambdas keep a bare pointer and do not check it themselves; ValueTween asks
    // targetAlive() before it calls either of them.
    Transform* tr = &t;
    return valueOf<float>(
        t, [tr, get, axis] { return (tr->*get)()[axis]; },
        [tr, get, set, axis](float v) {
            // Reads the vector afresh at each write and changes one axis, so moveX and moveY can
            // run on one transform together. Writing back a vector remembered from the start would
            // undo the other tween's axis.
            Vec3 p = (tr->*get)();
            p[axis] = v;
            (tr->*set)(p);
        },
        end, duration);
}

// Writes all three axes at each step, so it overrides a single-axis tween running on the same
// property.
Tween vectorOf(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
               float duration) {
    Transform* tr = &t;
    return valueOf<Vec3>(
        t, [tr, get] { return (tr->*get)(); }, [tr, set](Vec3 v) { (tr->*set)(v); }, end, duration);
}

// Rotation, to Euler angles or to a quaternion.
class RotateTween final : public TweenCore {
  public:
    RotateTween(Transform& t, bool local, RotateMode mode) : t_(&t), local_(local), mode_(mode) {}
    // Keeps the angles as given. They become a quaternion only in begin(), because a relative end
    // has to be added as angles first.
    void toEuler(Vec3 end) {
        endEuler_ = end;
        quaternion_ = false;
    }
    void toQuaternion(Quat end) {
        endQuat_ = end;
        quaternion_ = true;
    }

    void makeFrom(bool fromIsRelative) override {
        if (!targetAlive()) return;
        Quat current = get();
        bool rel = fromIsRelative || relative;
        if (quaternion_) {
            // Multiplying on the right makes the extra turn about the object's own axes, as it is
            // turned now; begin() uses the same order.
            Quat fromQ = rel ? current * endQuat_ : endQuat_;
            endQuat_ = current;
            set(fromQ);
        } else {
            Vec3 fromE = rel ? eulerFromQuat(current) + endEuler_ : endEuler_;
            endEuler_ = eulerFromQuat(current);
            set(quatFromEuler(fromE));
        }
        relative = false;
    }

  protected:
    // Prepares both forms of the start, and for an Euler end both forms of the end, so that
    // apply() and length() can use either. The relative angles are added before the conversion: a
    // start of 30 degrees and a relative 90 on one axis convert as 120.
    void begin() override {
        if (targetAlive()) startQuat_ = get();
        startEuler_ = eulerFromQuat(startQuat_);
        if (quaternion_) {
            if (relative) endQuat_ = startQuat_ * endQuat_;
        } else {
            if (relative) endEuler_ = startEuler_ + endEuler_;
            endQuat_ = quatFromEuler(endEuler_);
        }
        relative = false;
    }
    void apply(float eased, int loop) override {
        if (!targetAlive()) return;
        // Blends the angles themselves, which keeps whole turns. From 0 to 360 degrees the halfway
        // point is 180, while as quaternions both ends are the same rotation and a slerp would
        // stand still.
        if (!quaternion_ && mode_ == RotateMode::Beyond360) {
            Vec3 e = mixExact(startEuler_, endEuler_, eased) + (endEuler_ - startEuler_) * float(loop);
            set(quatFromEuler(e));
            return;
        }
        // The ends are returned as stored, so the last step lands on the end rotation without
        // rounding. This also holds an overshooting easing at the end, unlike the angle blend
        // above. Between them glm::slerp takes the shorter arc.
        Quat q = eased >= 1 ? endQuat_ : (eased <= 0 ? startQuat_ : glm::slerp(startQuat_, endQuat_, eased));
        if (loop > 0) {
            // The turn that carries the start onto the end, put on once more per loop. From 0 to
            // 90 degrees about one axis, halfway through loop 2, gives 45 + 2 * 90 = 225.
            Quat step = endQuat_ * glm::inverse(startQuat_);
            for (int i = 0; i < loop; ++i) q = step * q;
        }
        set(q);
    }
    // The way in degrees. A quaternion and its negative are the same rotation, hence the absolute
    // value, and the cap at 1 keeps rounding from pushing acos out of its range. For a 90 degree
    // turn the dot product is about 0.707, acos gives 45 degrees, and doubling gives 90.
    float length() const override {
        if (!quaternion_ && mode_ == RotateMode::Beyond360) return glm::length(endEuler_ - startEuler_);
        float d = std::min(1.0f, std::abs(glm::dot(startQuat_, endQuat_)));
        return 2 * std::acos(d) * kRad2Deg;
    }

  private:
    Quat get() const { return local_ ? t_->localRotation() : t_->rotation(); }
    void set(Quat q) const { local_ ? t_->setLocalRotation(q) : t_->setRotation(q); }

    Transform* t_;
    bool local_;
    RotateMode mode_;
    // Tells which end the caller gave: endQuat_ directly, or endEuler_, from which begin() derives
    // endQuat_.
    bool quaternion_ = false;
    Vec3 endEuler_{0};
    Quat endQuat_{1, 0, 0, 0};
    Vec3 startEuler_{0};
    Quat startQuat_{1, 0, 0, 0};
};

// Callers pass one of `euler` and `quat` and null for the other. The value is copied before this
// returns, so the pointers may point at the caller's own parameters.
Tween rotation(Transform& t, bool local, RotateMode mode, const Vec3* euler, const Quat* quat,
               float duration) {
    auto tween = std::make_shared<RotateTween>(t, local, mode);
    if (euler) tween->toEuler(*euler);
    if (quat) tween->toQuaternion(*quat);
    tween->duration = duration;
    bindTo(*tween, t);
    return start(tween);
}

// A straight move with hops above it.
class JumpTween final : public TweenCore {
  public:
    // At least one hop, since with none the move would stay on the straight line whatever `power`
    // is.
    JumpTween(Transform& t, bool local, Vec3 end, float power, int jumps)
        : t_(&t), local_(local), end_(end), power_(power), jumps_(std::max(1, jumps)) {}

  protected:
    void begin() override {
        if (targetAlive()) start_ = local_ ? t_->localPosition() : t_->position();
        if (relative) end_ = start_ + end_;
        relative = false;
    }
    void apply(float eased, int loop) override {
        if (!targetAlive()) return;
        Vec3 p = mixExact(start_, end_, eased) + (end_ - start_) * float(loop);
        // The whole part of `hops` counts finished hops and the fraction is the place within the
        // present one. 4 * w * (1 - w) is 0 at both ends and 1 in the middle, so `power` is the
        // height of the top. With 2 jumps, eased 0.25 gives hops 0.5 and the full height; 0.5 and
        // 1 are back on the line, so the last hop lands on the end.
        float hops = eased * float(jumps_);
        float within = hops - std::floor(hops);
        p.y += power_ * 4 * within * (1 - within);
        local_ ? t_->setLocalPosition(p) : t_->setPosition(p);
    }
    // The straight distance only; the hops add nothing to it.
    float length() const override { return glm::length(end_ - start_); }

  private:
    Transform* t_;
    bool local_;
    Vec3 start_{0};
    Vec3 end_;
    float power_;
    int jumps_;
};

// A move along a curve from the current position through the given points.
class PathTween final : public TweenCore {
  public:
    PathTween(Transform& t, bool local, std::vector<Vec3> points, CurveKind kind, int samples)
        : t_(&t), local_(local), points_(std::move(points)), kind_(kind), samples_(std::max(1, samples)) {}

  protected:
    // Puts the present position in front of the given points and measures the resulting curve.
    // This waits until begin() because the position may change before the tween starts.
    void begin() override {
        std::vector<Vec3> all;
        all.reserve(points_.size() + 1);
        all.push_back(targetAlive() ? (local_ ? t_->localPosition() : t_->position()) : Vec3(0));
        // Relative points count from the start, not from the point before: from x = 1, the points
        // 2 and 5 become 3 and 6.
        for (Vec3 p : points_) all.push_back(relative ? all.front() + p : p);
        relative = false;
        curve_ = Curve(std::move(all), kind_);
        const Curve& c = curve_;
        table_.build([&c](float u) { return c.position(u); }, c.segmentCount(), samples_);
        // Where along the way each given point lies; a Bézier's control points lie on no way.
        waypoints_.clear();
        // The curve's parameter grows by 1 per segment, so a point's distance is looked up at a
        // whole number. For a cubic Bézier only each third point after the start lies on the
        // curve: of six given points, k = 2 (at 3) ends segment 1 and k = 5 (at 6) ends segment 2.
        for (int k = 0; k < int(points_.size()); ++k) {
            int at = k + 1;  // its place in the curve's points, after the start
            if (kind_ != CurveKind::CubicBezier)
                waypoints_.push_back({k, table_.distanceAtParameter(float(at))});
            else if (at % 3 == 0)
                waypoints_.push_back({k, table_.distanceAtParameter(float(at / 3))});
        }
    }
    void apply(float eased, int loop) override {
        // The loop shift below takes the first and last points of the curve, which an empty curve
        // does not have.
        if (!targetAlive() || curve_.points().empty()) return;
        // Progress is turned into a distance and the table turns that into a curve parameter,
        // which keeps the speed even where segments differ in length. On a way of 20, eased 0.25
        // means 5 travelled. Progress is held within the way at both ends, and the end uses the
        // last parameter directly instead of a table lookup.
        float travelled = eased >= 1 ? table_.length() : std::max(0.0f, eased) * table_.length();
        float u = eased >= 1 ? float(curve_.segmentCount()) : table_.parameterAtDistance(travelled);
        Vec3 p = curve_.position(u);
        if (loop) p += (curve_.points().back() - curve_.points().front()) * float(loop);
        local_ ? t_->setLocalPosition(p) : t_->setPosition(p);
        // Runs after the position is set, so a callback finds the transform where it is now. The
        // distance leaves out the loop shift, as the stored waypoint distances do.
        passWaypoints(travelled);
    }
    float length() const override { return table_.length(); }
    void setOnWaypoint(std::function<void(int)> callback) override { onWaypoint_ = std::move(callback); }

  private:
    // Reports waypoints reached since the last step, in order. passed_ counts those already
    // behind: with waypoints at 3, 6 and 9, a step from 2 to 7 raises it from 0 to 2 and makes two
    // calls, so a long step skips none.
    void passWaypoints(float travelled) {
        // Two ways of going back are told apart: the tween's time running backwards, and the
        // distance shrinking while time goes on, as on a Yoyo's return or at the start of a new
        // loop.
        bool backwards = time() < lastTime_;
        bool turnedBack = travelled < lastTravelled_;
        // Both are stored before the returns and callbacks below, so the next step compares
        // against this one however this one ends.
        lastTime_ = time();
        lastTravelled_ = travelled;
        if (backwards || (turnedBack && loopType == LoopType::Yoyo)) {
            // Nothing is reached on the way back; only where it stands now counts.
            passed_ = 0;
            while (passed_ < waypoints_.size() && waypoints_[passed_].second <= travelled) ++passed_;
            return;
        }
        if (turnedBack) passed_ = 0;  // a new loop from the start
        while (passed_ < waypoints_.size() && waypoints_[passed_].second <= travelled) {
            // Counted as passed before the call, so leaving the loop early does not report it
            // again. It moves on without a callback too, so one set later hears only of waypoints
            // still ahead.
            int index = waypoints_[passed_++].first;
            if (!onWaypoint_) continue;
            auto call = onWaypoint_;  // it may kill this tween or set another callback
            Engine::guarded("tween callback", [&] { call(index); });
            // A killed tween reports nothing more, even if this step passed further waypoints.
            if (killed) return;
        }
    }

    Transform* t_;
    bool local_;
    std::vector<Vec3> points_;
    CurveKind kind_;
    int samples_;
    Curve curve_;
    ArcLengthTable table_;
    std::function<void(int)> onWaypoint_;
    std::vector<std::pair<int, float>> waypoints_;  // index given, distance along the way
    size_t passed_ = 0;
    float lastTravelled_ = 0;
    double lastTime_ = 0;
};

Tween pathOf(Transform& t, bool local, std::vector<Vec3> points, float duration, CurveKind kind,
             int samples) {
    auto tween = std::make_shared<PathTween>(t, local, std::move(points), kind, samples);
    tween->duration = duration;
    bindTo(*tween, t);
    return start(tween);
}

// The local property of the transform that an OffsetTween writes.
enum class Channel { Position, Rotation, Scale };

// Writes an offset from the value a shake or punch started at.
class OffsetTween : public TweenCore {
  public:
    OffsetTween(Transform& t, Channel channel) : t_(&t), channel_(channel) {}

  protected:
    // The base is read once and offsets are added to it, not to the current value, so they do not
    // pile up. Other writes to the same property during the run are overwritten.
    void begin() override {
        if (!targetAlive()) return;
        basePosition_ = t_->localPosition();
        baseRotation_ = t_->localRotation();
        baseScale_ = t_->localScale();
    }
    void apply(float eased, int /*loop*/) override {
        if (!targetAlive()) return;
        // At the end the offset is exactly zero, whatever the wave has left through rounding, so
        // the property returns to its base. The loop number is ignored because each loop swings
        // about that same base.
        Vec3 o = eased >= 1 ? Vec3(0) : offset(std::max(0.0f, eased));
        switch (channel_) {
            case Channel::Position:
                t_->setLocalPosition(basePosition_ + o);
                break;
            case Channel::Rotation:
                // The offset is in Euler degrees and, multiplied on the right, turns about the
                // object's own axes.
                t_->setLocalRotation(baseRotation_ * quatFromEuler(o));
                break;
            case Channel::Scale:
                t_->setLocalScale(baseScale_ + o);
                break;
        }
    }
    virtual Vec3 offset(float progress) const = 0;

  private:
    Transform* t_;
    Channel channel_;
    Vec3 basePosition_{0};
    Quat baseRotation_{1, 0, 0, 0};
    Vec3 baseScale_{1};
};

// An even height and an even angle around the axis spread directions evenly over the sphere,
// without crowding at the poles. The max keeps rounding from giving sqrt a negative number.
Vec3 randomUnit(Random& random) {
    float z = random.range(-1.0f, 1.0f);
    float phi = random.range(0.0f, 2 * kPi);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

class ShakeTween final : public OffsetTween {
  public:
    ShakeTween(Transform& t, Channel channel, Vec3 strength, ShakeOptions options)
        : OffsetTween(t, channel), strength_(strength), options_(options) {}

  protected:
    void begin() override {
        OffsetTween::begin();
        // Key offsets at even times: rest, then shakes that turn back and forth, then rest.
        Random& random = Engine::current().random();
        // A vibrato of 10 over 0.5 seconds gives 5 intervals and 6 keys: keys 0 and 5 stay zero
        // and 1 to 4 are shakes. The least is 2 intervals, which leaves one shake in the middle.
        // `duration` therefore has to be set before begin().
        int shakes = std::max(2, int(float(std::max(1, options_.vibrato)) * duration));
        float turn = std::clamp(options_.randomness, 0.0f, 180.0f);
        keys_.assign(size_t(shakes + 1), Vec3(0));
        Vec3 direction = randomUnit(random);
        for (int i = 1; i < shakes; ++i) {
            if (i > 1) {
                // The axis is at right angles to the direction, so the angle drawn below is the
                // full change of direction. Parallel vectors have no such axis, and up stands in.
                Vec3 axis = normalizedOrZero(glm::cross(direction, randomUnit(random)));
                if (axis == Vec3(0)) axis = vec3::up;
                // Turns away from the exact opposite by at most `turn` degrees. With 0 the shake
                // swings back and forth along one line.
                direction = angleAxis(random.range(-turn, turn), axis) * -direction;
            }
            // With 5 intervals the four shakes have the strengths 1, 0.8, 0.6 and 0.4. The
            // direction has length 1, so no axis goes beyond its own strength.
            float fade = options_.fadeOut ? 1 - float(i - 1) / float(shakes) : 1;
            keys_[size_t(i)] = direction * strength_ * fade;
        }
    }
    // Blends linearly between neighbouring keys: with 6 keys, progress 0.5 gives at = 2.5, the
    // mean of keys 2 and 3. The min keeps i + 1 inside the list when progress reaches 1.
    Vec3 offset(float progress) const override {
        if (keys_.size() < 2) return Vec3(0);
        float at = progress * float(keys_.size() - 1);
        size_t i = std::min(size_t(at), keys_.size() - 2);
        float f = at - float(i);
        return keys_[i] * (1 - f) + keys_[i + 1] * f;
    }

  private:
    Vec3 strength_;
    ShakeOptions options_;
    std::vector<Vec3> keys_;
};

class PunchTween final : public OffsetTween {
  public:
    PunchTween(Transform& t, Channel channel, Vec3 punch, int vibrato, float elasticity)
        : OffsetTween(t, channel),
          punch_(punch),
          vibrato_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

  protected:
    // Makes `vibrato` full sine swings that weaken evenly to nothing. With vibrato 1 and
    // elasticity 0.5, progress 0.25 gives 0.75 of the punch, and 0.75 gives -0.125 of it. Only the
    // half beyond the start is scaled by elasticity, so 0 never swings past it.
    Vec3 offset(float progress) const override {
        float wave = std::sin(progress * float(vibrato_) * 2 * kPi);
        if (wave < 0) wave *= elasticity_;
        return punch_ * (1 - progress) * wave;
    }

  private:
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
};

Tween offsetTween(Transform& t, std::shared_ptr<OffsetTween> tween, float duration) {
    tween->duration = duration;
    bindTo(*tween, t);
    return start(tween);
}

// Like valueOf, for any object. The functions run only while `target` lives, so whatever they
// capture should live at least as long as it does.
template <class V>
Tween onObject(const Object& target, std::function<V()> get, std::function<void(V)> set, V end,
               float duration) {
    auto tween = std::make_shared<ValueTween<V>>(std::move(get), std::move(set), end);
    tween->duration = duration;
    bindTo(*tween, target);
    return start(tween);
}

}  // namespace

namespace tweens {

Tween move(Transform& t, Vec3 end, float d) {
    return vectorOf(t, &Transform::position, &Transform::setPosition, end, d);
}
Tween moveX(Transform& t, float end, float d) {
    return axisOf(t, &Transform::position, &Transform::setPosition, 0, end, d);
}
Tween moveY(Transform& t, float end, float d) {
    return axisOf(t, &Transform::position, &Transform::setPosition, 1, end, d);
}
Tween moveZ(Transform& t, float end, float d) {
    return axisOf(t, &Transform::position, &Transform::setPosition, 2, end, d);
}
Tween localMove(Transform& t, Vec3 end, float d) {
    return vectorOf(t, &Transform::localPosition, &Transform::setLocalPosition, end, d);
}
Tween localMoveX(Transform& t, float end, float d) {
    return axisOf(t, &Transform::localPosition, &Transform::setLocalPosition, 0, end, d);
}
Tween localMoveY(Transform& t, float end, float d) {
    return axisOf(t, &Transform::localPosition, &Transform::setLocalPosition, 1, end, d);
}
Tween localMoveZ(Transform& t, float end, float d) {
    return axisOf(t, &Transform::localPosition, &Transform::setLocalPosition, 2, end, d);
}

Tween rotate(Transform& t, Vec3 endEuler, float d, RotateMode mode) {
    return rotation(t, false, mode, &endEuler, nullptr, d);
}
Tween localRotate(Transform& t, Vec3 endEuler, float d, RotateMode mode) {
    return rotation(t, true, mode, &endEuler, nullptr, d);
}
// Takes no mode, since a quaternion cannot say how many whole turns are meant.
Tween rotateQuaternion(Transform& t, Quat end, float d) {
    return rotation(t, false, RotateMode::Shortest, nullptr, &end, d);
}
Tween localRotateQuaternion(Transform& t, Quat end, float d) {
    return rotation(t, true, RotateMode::Shortest, nullptr, &end, d);
}

Tween scale(Transform& t, Vec3 end, float d) {
    return vectorOf(t, &Transform::localScale, &Transform::setLocalScale, end, d);
}
Tween scale(Transform& t, float uniformEnd, float d) {
    return scale(t, Vec3(uniformEnd), d);
}
Tween scaleX(Transform& t, float end, float d) {
    return axisOf(t, &Transform::localScale, &Transform::setLocalScale, 0, end, d);
}
Tween scaleY(Transform& t, float end, float d) {
    return axisOf(t, &Transform::localScale, &Transform::setLocalScale, 1, end, d);
}
Tween scaleZ(Transform& t, float end, float d) {
    return axisOf(t, &Transform::localScale, &Transform::setLocalScale, 2, end, d);
}

Tween jump(Transform& t, Vec3 end, float power, int jumps, float d) {
    auto tween = std::make_shared<JumpTween>(t, false, end, power, jumps);
    tween->duration = d;
    bindTo(*tween, t);
    return start(tween);
}
Tween localJump(Transform& t, Vec3 end, float power, int jumps, float d) {
    auto tween = std::make_shared<JumpTween>(t, true, end, power, jumps);
    tween->duration = d;
    bindTo(*tween, t);
    return start(tween);
}

Tween path(Transform& t, std::vector<Vec3> points, float d, CurveKind kind, int samples) {
    return pathOf(t, false, std::move(points), d, kind, samples);
}
Tween localPath(Transform& t, std::vector<Vec3> points, float d, CurveKind kind, int samples) {
    return pathOf(t, true, std::move(points), d, kind, samples);
}

Tween shakePosition(Transform& t, float d, Vec3 strength, ShakeOptions o) {
    return offsetTween(t, std::make_shared<ShakeTween>(t, Channel::Position, strength, o), d);
}
Tween shakePosition(Transform& t, float d, float strength, ShakeOptions o) {
    return shakePosition(t, d, Vec3(strength), o);
}
Tween shakeRotation(Transform& t, float d, Vec3 strength, ShakeOptions o) {
    return offsetTween(t, std::make_shared<ShakeTween>(t, Channel::Rotation, strength, o), d);
}
Tween shakeScale(Transform& t, float d, Vec3 strength, ShakeOptions o) {
    return offsetTween(t, std::make_shared<ShakeTween>(t, Channel::Scale, strength, o), d);
}
Tween punchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return offsetTween(t, std::make_shared<PunchTween>(t, Channel::Position, punch, vibrato, elasticity), d);
}
Tween punchRotation(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return offsetTween(t, std::make_shared<PunchTween>(t, Channel::Rotation, punch, vibrato, elasticity), d);
}
Tween punchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return offsetTween(t, std::make_shared<PunchTween>(t, Channel::Scale, punch, vibrato, elasticity), d);
}

Tween to(const Object& target, std::function<float()> get, std::function<void(float)> set, float end,
         float d) {
    return onObject<float>(target, std::move(get), std::move(set), end, d);
}
Tween to(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float d) {
    return onObject<Vec2>(target, std::move(get), std::move(set), end, d);
}
Tween to(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float d) {
    return onObject<Vec3>(target, std::move(get), std::move(set), end, d);
}
Tween to(const Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float d) {
    return onObject<Vec4>(target, std::move(get), std::move(set), end, d);
}
Tween fade(const Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
           float endAlpha, float d) {
    return onObject<float>(target, std::move(getAlpha), std::move(setAlpha), endAlpha, d);
}

// The getter returns the fixed `from`, so ValueTween works with no property to read. No object is
// bound, so nothing here ends the tween when something captured by onValue goes away; the caller
// has to see to that.
Tween value(float from, float to, float d, std::function<void(float)> onValue) {
    auto tween = std::make_shared<ValueTween<float>>([from] { return from; }, std::move(onValue), to);
    tween->duration = d;
    return start(tween);
}
Tween value(Vec3 from, Vec3 to, float d, std::function<void(Vec3)> onValue) {
    auto tween = std::make_shared<ValueTween<Vec3>>([from] { return from; }, std::move(onValue), to);
    tween->duration = d;
    return start(tween);
}

// The wait is an interval inside the sequence, with the call placed after it.
Tween delayedCall(float delay, std::function<void()> call) {
    Sequence s = sequence();
    s.appendInterval(delay).appendCallback(std::move(call));
    return s;
}

// The sequence is handed to the driver while still empty; the caller fills it through the returned
// handle.
Sequence sequence() {
    return TweenDriver::current().add(std::make_shared<SequenceCore>());
}

int kill(const Object& target, bool completeFirst) {
    return TweenDriver::current().kill(&target, completeFirst);
}
// Names the game object, as bindTo does, so this also covers tweens started on that object through
// `to` or `fade`.
int kill(const Transform& target, bool completeFirst) {
    return TweenDriver::current().kill(&target.gameObject(), completeFirst);
}
int killById(std::string_view id, bool completeFirst) {
    return TweenDriver::current().killById(id, completeFirst);
}
int killAll(bool completeFirst) {
    return TweenDriver::current().killAll(completeFirst);
}
// A kill that completes first, not a separate operation.
int complete(const Object& target) {
    return TweenDriver::current().kill(&target, true);
}
int liveCount() {
    return TweenDriver::current().liveCount();
}

}  // namespace tweens
}  // namespace engine
