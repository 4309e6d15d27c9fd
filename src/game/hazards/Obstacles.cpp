/*
 * Supplies the phase tables of the looping hazards, and the code of the traps and spinners that
 * need no table. ObstacleLoop::start builds the table from the fields, sets where later cycles
 * resume and whether there are any, then hands over to PhaseLoop::Begin. Moves and TurnBy turns
 * are relative to where the object is when the phase starts. Their amounts must therefore add up
 * to zero over a repeating cycle, or the hazard would creep away from its place.
 */
#include "game/hazards/Obstacles.h"

#include "game/crowd/Utilities.h"
#include "game/flow/AudioManager.h"
#include "game/units/AnimatorHandle.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {

using engine::Ease;
using K = Phase::Kind;
using U = Utilities;

constexpr int kX = 0, kY = 1, kZ = 2;
constexpr float kTrapSoundDelay = 1.1f;

// The meaning of `amount` depends on the kind: a distance for moves, degrees for TurnBy, and the
// final value for ScaleAxisTo.
Phase move(K kind, int axis, float amount, float time, float stall, Ease ease) {
    Phase p;
    p.kind = kind;
    p.axis = axis;
    p.amount = amount;
    p.time = time;
    p.stall = stall;
    p.ease = ease;
    return p;
}
Phase local(int axis, float amount, float time, float stall, Ease ease) {
    return move(K::MoveLocal, axis, amount, time, stall, ease);
}
Phase world(int axis, float amount, float time, float stall, Ease ease) {
    return move(K::MoveWorld, axis, amount, time, stall, ease);
}
Phase turnBy(int axis, float amount, float time, float stall, Ease ease) {
    return move(K::TurnBy, axis, amount, time, stall, ease);
}
// Turns to absolute angles, so the axis and amount stay 0 and unread. Part 0 is the hazard itself;
// 1 and up count through `parts`.
Phase turnTo(K kind, engine::Vec3 euler, float time, float stall, Ease ease, int part = 0) {
    Phase p = move(kind, 0, 0, time, stall, ease);
    p.euler = euler;
    p.part = part;
    return p;
}
Phase scaleTo(engine::Vec3 scale, float time, float stall, Ease ease) {
    Phase p = move(K::ScaleTo, 0, 0, time, stall, ease);
    p.scale = scale;
    return p;
}
Phase scaleAxis(int axis, float value, float time, float stall, Ease ease) {
    return move(K::ScaleAxisTo, axis, value, time, stall, ease);
}

}  // namespace

// The fields are read here once: changing one later has no effect until start runs again. An empty
// table makes Begin return at once, which leaves the hazard still.
void ObstacleLoop::start() {
    phases = table();
    loopFrom = cycleStart();
    repeat = repeats();
    Begin();
}

std::vector<Phase> Obs_Moving::table() const {
    Phase right = local(kX, offset, duration, delay, Ease::Linear);
    Phase left = local(kX, -offset, duration, delay, Ease::Linear);
    return isRight ? std::vector<Phase>{right, left} : std::vector<Phase>{left, right};
}

std::vector<Phase> Obs_Pendulum::table() const {
    Phase toRight = turnTo(K::TurnLocalTo, {0, 0, rightAngleLimit}, speed, delay, Ease::Linear);
    Phase toLeft = turnTo(K::TurnLocalTo, {0, 0, leftAngleLimit}, speed, delay, Ease::Linear);
    // A half swing to one limit first, then full swings between the two.
    Phase half = isRight ? toLeft : toRight;
    // From an angle of 0 the way to a limit is half the arc, so half the time keeps the pace: with
    // limits of 60 either side and speed 1.5 (in seconds), 60 degrees take 0.75 s and each full
    // swing of 120 takes 1.5 s. cycleStart is 1, so this phase is not repeated.
    half.time = speed * 0.5f;
    return isRight ? std::vector<Phase>{half, toRight, toLeft} : std::vector<Phase>{half, toLeft, toRight};
}

std::vector<Phase> Obstacle1_MovingLongBox::table() const {
    if (!moving) return {};
    return {
        local(kX, -U::OBS1_LONG_BOX_MOVEMENT_RANGE, movingTime, U::OBS1_LONG_BOX_STALL_TIME, Ease::InOutSine),
        local(kX, U::OBS1_LONG_BOX_MOVEMENT_RANGE, movingTime, U::OBS1_LONG_BOX_STALL_TIME, Ease::InOutSine)};
}

std::vector<Phase> Obstacle1_MovingPanel::table() const {
    if (horizontalMove) {
        // The flag names the side the panel starts from, so starting at the left means moving
        // towards positive x first.
        float range = movingFromLeft ? U::OBS1_MOVING_PANEL_HORIZONTAL_MOVEMENT_RANGE
                                     : -U::OBS1_MOVING_PANEL_HORIZONTAL_MOVEMENT_RANGE;
        float time = U::OBS1_MOVING_PANEL_HORIZONTAL_MOVING_TIME;
        float stall = U::OBS1_MOVING_PANEL_HORIZONTAL_STALL_TIME;
        return {local(kX, range, time, stall, Ease::InOutCubic),
                local(kX, -range, time, stall, Ease::InOutCubic)};
    }
    // Starting from the top means going down first, here along the world's y axis rather than the
    // local one.
    float range = movingFromTop ? -U::OBS1_MOVING_PANEL_VERTICAL_MOVEMENT_RANGE
                                : U::OBS1_MOVING_PANEL_VERTICAL_MOVEMENT_RANGE;
    float stall = U::OBS1_MOVING_PANEL_VERTICAL_STALL_TIME;
    return {world(kY, range, verticalMovingTime, stall, Ease::InOutCubic),
            world(kY, -range, verticalMovingTime, stall, Ease::InOutCubic)};
}

std::vector<Phase> Obstacle2_MobileSphere::table() const {
    float height = U::OBS2_MOBILE_SPHERE_JUMPING_HEIGHT;
    float time = U::OBS2_MOBILE_SPHERE_JUMPING_TIME;
    Phase down = world(kY, -height, time, 0, Ease::InCubic);
    Phase squash =
        scaleTo({U::OBS2_MOBILE_SPHERE_SHRINKING_X_SCALE, U::OBS2_MOBILE_SPHERE_SHRINKING_Y_SCALE, 1},
                time * 0.25f, 0, engine::kDefaultEase);
    Phase stretch = scaleTo(engine::vec3::one, time * 0.25f, 0, engine::kDefaultEase);
    // The stretch back to full scale starts together with the rise, and the rise, being the
    // longer, carries the cycle on.
    stretch.withNext = true;
    Phase up = world(kY, height, time, 0, Ease::OutCubic);
    // Both orders are the same cycle entered at different points. In the second one the stretch
    // comes last, and its withNext wraps round to start the rise at the head of the table.
    if (initOnAir) return {down, squash, stretch, up};
    return {up, down, squash, stretch};
}

std::vector<Phase> Obstacle3_ImmobileSphere::table() const {
    float time = U::OBS3_IMMOBILE_SPHERE_SCALING_TIME;
    // These are absolute scales, so the object's own scale is left behind after the first phase.
    return {scaleTo(engine::Vec3(1.5f), time, 0, Ease::InOutElastic),
            scaleTo(engine::Vec3(0.6f), time, 0, Ease::InOutElastic)};
}

std::vector<Phase> Obstacle4_Springs_Bounce::table() const {
    float stall = U::OBS4_SPRINGS_STALL_TIME;
    return {scaleAxis(kX, 1.5f, U::OBS4_SPRINGS_BOUNCING_TIME, stall, Ease::OutElastic),
            scaleAxis(kX, 0.5f, U::OBS4_SPRINGS_SHRINKING_TIME, stall, Ease::OutCubic)};
}

std::vector<Phase> Obstacle5_Saw_Horizontal_Movement::table() const {
    if (!moving) return {};
    Phase right = local(kX, movementRange, U::OBS5_SAW_MOVING_TIME, U::OBS5_SAW_STALL_TIME, Ease::InOutQuad);
    Phase left = local(kX, -movementRange, U::OBS5_SAW_MOVING_TIME, U::OBS5_SAW_STALL_TIME, Ease::InOutQuad);
    return moveFromLeft ? std::vector<Phase>{right, left} : std::vector<Phase>{left, right};
}

std::vector<Phase> Obstacle8_SlamHammer::table() const {
    return {turnBy(kZ, -45, U::OBS8_SLAMMING_TIME, U::OBS8_STALL_TIME, Ease::OutBounce),
            turnBy(kZ, 45, U::OBS8_SLAMMING_TIME, U::OBS8_STALL_TIME, Ease::InCubic)};
}

std::vector<Phase> Obstacle9_Axe::table() const {
    // Absolute limits keep the swing from drifting. From an angle of 0 the first swing covers 45
    // degrees in the time that later ones take for 90.
    return {turnTo(K::TurnLocalTo, {0, 0, 45}, U::OBS9_AXE_SLIDE_TIME, 0, Ease::InOutSine),
            turnTo(K::TurnLocalTo, {0, 0, -45}, U::OBS9_AXE_SLIDE_TIME, 0, Ease::InOutSine)};
}

std::vector<Phase> Obstacle11_SpikeWall_Stab::table() const {
    // The first retract uses the range as set; a wall on the right side then turns it round.
    float later = leftSide ? movementRange : -movementRange;
    // The first retract lies outside the cycle, since cycleStart is 1. With leftSide and a range
    // of 2.7 the offsets from the start run -2.7, 0, -2.7, 0 and so on.
    return {local(kX, -movementRange, U::OBS11_SHRINKING_TIME, 0, Ease::OutCirc),
            local(kX, later, U::OBS11_STABBING_TIME, U::OBS11_STALL_TIME, Ease::OutBounce),
            local(kX, -later, U::OBS11_SHRINKING_TIME, 0, Ease::OutCirc)};
}

std::vector<Phase> Obstacle13_SpikePit::table() const {
    float range = U::OBS13_SPIKEPIT_MOVEMENT_RANGE;
    return {world(kX, -range, movingTime, U::OBS13_SPIKEPIT_STALL_TIME, Ease::InOutSine),
            world(kX, range, movingTime, U::OBS13_SPIKEPIT_STALL_TIME, Ease::InOutSine)};
}

std::vector<Phase> Obstacle15_SpikeBarrier_Spin::table() const {
    float time = U::OBS15_SPIKEBARRIER_MOVING_TIME;
    float stall = U::OBS15_SPIKEBARRIER_STALL_TIME;
    // Each half turn overshoots and settles back: 182.5 - 2.5 = 180 degrees one way, then the same
    // the other way, so the cycle closes at the starting angle.
    return {turnBy(kZ, 182.5f, time, stall, Ease::InSine), turnBy(kZ, -2.5f, time / 6, 0, Ease::OutCubic),
            turnBy(kZ, -182.5f, time, stall, Ease::InSine), turnBy(kZ, 2.5f, time / 6, 0, Ease::OutCubic)};
}

std::vector<Phase> Obstacle16_RollingSpikeCylinder_Movement::table() const {
    // The four legs trace a closed rectangle in the local y-z plane, 6 by 1 with the default
    // ranges.
    return {local(kZ, -zRange, phaseTime, stallTime, Ease::InOutSine),
            local(kY, -yRange, phaseTime, stallTime, Ease::InOutSine),
            local(kZ, zRange, phaseTime, stallTime, Ease::InOutSine),
            local(kY, yRange, phaseTime, stallTime, Ease::InOutSine)};
}

void Obstacle19_DualRotatingPendulums::start() {
    // Has to come before the base start, whose first phase already looks up part 1; an unset part
    // stops the loop there.
    parts = {rotatingPart1, rotatingPart2};
    ObstacleLoop::start();
}

std::vector<Phase> Obstacle19_DualRotatingPendulums::table() const {
    if (!canRotate) return {};
    float time = U::OBS19_DUAL_ROTATING_PENDULUMS_MOVING_TIME;
    // The pendulums take turns: part 1 swings out and back to 0 before part 2 does the same on the
    // other side.
    return {turnTo(K::TurnWorldTo, {0, 0, -60}, time, 0, Ease::OutCubic, 1),
            turnTo(K::TurnWorldTo, {0, 0, 0}, time, 0, Ease::InCubic, 1),
            turnTo(K::TurnWorldTo, {0, 0, 60}, time, 0, Ease::OutCubic, 2),
            turnTo(K::TurnWorldTo, {0, 0, 0}, time, 0, Ease::InCubic, 2)};
}

std::vector<Phase> Obstacle_XMovement::table() const {
    if (!moving) return {};
    return {world(kX, -movingRange, movingTime, stallTime, Ease::InOutCubic),
            world(kX, movingRange, movingTime, stallTime, Ease::InOutCubic)};
}

void Obstacle12_StabbingSpikes_Stab::start() {
    // With `stabbing` off the spikes rest until ChangeTrapStatus starts the loop.
    if (stabbing) ObstacleLoop::start();
}

std::vector<Phase> Obstacle12_StabbingSpikes_Stab::table() const {
    Phase stab = world(kY, 2.4f, U::OBS12_STABBING_TIME, 0, Ease::OutBounce);
    Phase retract = world(kY, -2.4f, U::OBS12_SHRINKING_TIME, 0, Ease::InOutSine);
    Phase again = stab;
    again.stall = U::OBS12_STALL_TIME;
    // cycleStart is 2, so the opening stab without a stall happens once and the repeated pair
    // waits before each stab.
    return {stab, retract, again, retract};
}

void Obstacle12_StabbingSpikes_Stab::ChangeTrapStatus() {
    engine::tweens::kill(transform());
    // Calls the base start, not this class's own, so the button works even with `stabbing` off.
    ObstacleLoop::start();
}

std::vector<Phase> Obstacle5_Saw_ManualTrigger::table() const {
    float phase = U::OBS5_SAW_MANUAL_MOVING_PHASE_TIME;
    // The saw ends 11 units towards negative x from where it began, and nothing here brings it
    // back.
    return {world(kY, 2.5f, phase * 0.5f, 0, engine::kDefaultEase),
            world(kX, -11, phase, 0, engine::kDefaultEase),
            world(kY, -2.5f, phase * 0.5f, 0, engine::kDefaultEase)};
}

void Obstacle5_Saw_ManualTrigger::ChangeTrapStatus() {
    ObstacleLoop::start();
}

std::vector<Phase> Obstacle15_SpikeBarrier_Open::table() const {
    float sign = startRotateCloclwise ? -1.0f : 1.0f;
    float time = U::OBS15_SPIKEBARRIER_MOVING_TIME;
    // Opens past the mark and settles back: with the flag set, -82.5 + 2.5 leaves it at -80
    // degrees. As repeats() is false, it stays there.
    return {turnBy(kZ, sign * 82.5f, time / 3, U::OBS15_SPIKEBARRIER_STALL_TIME, Ease::InSine),
            turnBy(kZ, -sign * 2.5f, time / 4.5f, 0, Ease::OutCubic)};
}

void Obstacle15_SpikeBarrier_Open::ChangeTrapStatus() {
    ObstacleLoop::start();
}

void Obstacle_SelfSpinner::start() {
    engine::Vec3 end = transform().eulerAngles();
    // The enum's values double as the index into the angles. A full turn ends in the starting
    // orientation, so the tween must go the long way round; the shortest way would not move at
    // all.
    end[int(spinningAxis)] += clockwise ? 360.0f : -360.0f;
    engine::tweens::rotate(transform(), end, timePerRound, engine::RotateMode::Beyond360)
        .setEase(Ease::Linear)
        .setLoops(-1, engine::LoopType::Restart);
}

void Obs_Rolling::update() {
    float dt = engine::Engine::current().frameTime().deltaTime;
    engine::Vec3 e = transform().eulerAngles();
    // The defaults give 100 degrees a second, about 1.7 in a frame at 60 frames a second.
    transform().setEulerAngles(e + engine::Vec3(0, 10 * speed * float(direction) * dt, 0));
}

void Obstacle22::ChangeTrapStatus() {
    if (auto* a = anim.get()) a->PlayAnimation("Obstacle22", 0);
    invoke(
        [] {
            // Looked up when the sound is due, not when the trap fires, so a manager gone by then
            // means silence.
            if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("TrapSound", 1, 0);
        },
        kTrapSoundDelay);
}

void Obstacle31_BearTrap::onTriggerEnter(engine::Collider& /*other*/) {
    if (auto* a = gameObject().getComponentInParent<AnimatorHandle>()) a->PlayAnimation("BearTrapActive", 0);
    // Switching off its own collider is what limits the trap to one snap.
    if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
}

void Obstacle_Boxing::ChangeTrapStatus() {
    if (auto* a = getComponent<AnimatorHandle>()) a->PlayAnimation("Obs_BoxingHit", 0);
}

void Obs_Anim::onTriggerEnter(engine::Collider& /*other*/) {
    // Done before the animator is checked, so the single trigger is spent even when there is
    // nothing to play.
    if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
    if (auto* a = anim.get()) a->PlayAnimation(name, 0.1f);
}

void MachineGunObstacle::onTriggerStay(engine::Collider& other) {
    // With several objects inside, the one reported last is the target.
    target = engine::Handle<engine::GameObject>(&other.gameObject());
    isEnter = true;
}

void MachineGunObstacle::onTriggerExit(engine::Collider& other) {
    if (target.get() == &other.gameObject()) target.reset();
    // Cleared at any exit, even another object's; the next stay call from something still inside
    // sets it again.
    isEnter = false;
}

}  // namespace muster
