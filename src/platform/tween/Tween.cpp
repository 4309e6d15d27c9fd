/*
 * Forwards the calls on a handle to the tween's core, which the handle does not own. Each method
 * locks the weak pointer for the length of the call, so the core cannot vanish halfway; if it is
 * gone, setters do nothing and queries give false or 0. Setters return the handle for chaining and
 * mostly store a field that TweenCore or the driver reads later. Sequence keeps a second, typed
 * weak pointer to reach the methods that add parts.
 */
#include "platform/tween/Tween.h"

namespace engine {

Tween& Tween::setEase(Ease ease) {
    if (auto c = core()) {
        c->ease = ease;
        // A set curve takes precedence over ease, so it has to be cleared for the named ease to
        // count.
        c->curve = nullptr;
    }
    return *this;
}

Tween& Tween::setEase(EaseCurve curve) {
    if (auto c = core()) c->curve = std::move(curve);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto c = core()) c->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto c = core()) {
        // Any negative count becomes -1 and 0 becomes 1, so -5 loops for ever and 0 plays once.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (auto c = core()) c->relative = relative;
    return *this;
}

Tween& Tween::from(bool relative) {
    // Ignored after the start, when the start value has already been read.
    if (auto c = core(); c && !c->started()) c->makeFrom(relative);
    return *this;
}

Tween& Tween::setSpeedBased(bool speedBased) {
    // startUp converts speed to seconds once, so the flag must be set before then.
    if (auto c = core(); c && !c->started()) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::setId(std::string id) {
    if (auto c = core()) c->id = std::move(id);
    return *this;
}

Tween& Tween::setClock(TweenClock clock) {
    // The driver reads this for tweens it steps itself; a part inside a sequence follows the
    // sequence's time instead.
    if (auto c = core()) c->clock = clock;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    if (auto c = core()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (auto c = core()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> callback) {
    if (auto c = core()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::onWaypoint(std::function<void(int)> callback) {
    if (auto c = core()) c->setOnWaypoint(std::move(callback));
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto c = core()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::onKill(std::function<void()> callback) {
    if (auto c = core()) c->onKill = std::move(callback);
    return *this;
}

void Tween::pause() {
    // Only the driver looks at this flag. Time stands still while it is false, so playing again
    // causes no jump, and pausing a part of a sequence does not hold it back.
    if (auto c = core()) c->playing = false;
}

void Tween::play() {
    if (auto c = core()) c->playing = true;
}

void Tween::kill(bool completeFirst) {
    if (auto c = core()) c->kill(completeFirst);
}

void Tween::complete() {
    // Goes through kill so that the kill callback follows completion and the driver lets the tween
    // go.
    if (auto c = core()) c->kill(true);
}

bool Tween::isActive() const {
    auto c = core();
    return c && !c->killed && !c->completed();
}

bool Tween::isPlaying() const {
    auto c = core();
    return c && !c->killed && !c->completed() && c->playing;
}

float Tween::duration() const {
    auto c = core();
    return c ? c->duration : 0;
}

float Tween::elapsed() const {
    auto c = core();
    // The core's time includes the delay: time 3 with delay 1 gives 2, and the result stays 0
    // during the delay.
    return c ? float(std::max(0.0, c->time() - c->delay)) : 0;
}

int Tween::completedLoops() const {
    auto c = core();
    return c ? c->completedLoops() : 0;
}

// An ended tween's handle yields a null core, which the sequence refuses. The result is dropped
// here, so the chain goes on without that part. The inherited setters return Tween&, so in one
// chain the parts come before the settings.
Sequence& Sequence::append(const Tween& tween) {
    if (auto s = sequence_.lock()) s->append(tween.core());
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    if (auto s = sequence_.lock()) s->join(tween.core());
    return *this;
}

Sequence& Sequence::insert(float atSeconds, const Tween& tween) {
    if (auto s = sequence_.lock()) s->insert(atSeconds, tween.core());
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (auto s = sequence_.lock()) s->appendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> callback) {
    if (auto s = sequence_.lock()) s->insertCallback(atSeconds, std::move(callback));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto s = sequence_.lock()) s->appendInterval(seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (auto s = sequence_.lock()) s->prependInterval(seconds);
    return *this;
}

}  // namespace engine
