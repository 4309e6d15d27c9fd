/*
 * Turns a look into at most one finger movement. In every look a policy calls `resume`, then
 * `see`, measures the marks that count and passes them to `steer`. The scale learned in `see`
 * sizes the slide there, and the line kept from the last look steadies the next choice.
 */
#include "bot/Steering.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace muster::bot {

bool Steering::resume(const Look& look) {
    const bool fresh = look.t - lastLook_ > 1;
    if (fresh) {
        watch_.forget();
        hasTarget_ = false;
    }
    lastLook_ = look.t;
    return fresh;
}

Crowd Steering::see(const Look& look) {
    Crowd crowd = watch_.see(look.sight);
    // A scale of 1 or less is passed over, so the last good one, or the first guess, stays in use.
    if (crowd.pixelsPerUnit > 1) pixels_ = crowd.pixelsPerUnit;
    return crowd;
}

// Waiting runners are matched by address, so `mark` must be the look's own element, not a copy.
bool Steering::counts(const Crowd& crowd, const engine::Sighting& mark) {
    return mark.kind != "runner" ||
           std::find(crowd.waiting.begin(), crowd.waiting.end(), &mark) != crowd.waiting.end();
}

Ahead Steering::measure(const Crowd& crowd, const engine::Sighting& mark, std::string kind) {
    Ahead a{std::move(kind), mark.label};
    // The bounds start inside out, so the first corner sets all four; the two bits of `corner`
    // pick its x and z.
    a.nearEnd = a.left = std::numeric_limits<float>::max();
    a.farEnd = a.right = -a.nearEnd;
    for (int corner = 0; corner < 4; ++corner) {
        engine::Vec3 p{corner & 1 ? mark.worldMax.x : mark.worldMin.x, 0,
                       corner & 2 ? mark.worldMax.z : mark.worldMin.z};
        a.nearEnd = std::min(a.nearEnd, crowd.ahead(p));
        a.farEnd = std::max(a.farEnd, crowd.ahead(p));
        a.left = std::min(a.left, crowd.side(p));
        a.right = std::max(a.right, crowd.side(p));
    }
    a.sweepLeft = a.left;
    a.sweepRight = a.right;
    a.above = mark.worldMin.y - crowd.centre.y;
    return a;
}

void Steering::steer(const Look& look, const Crowd& crowd, const std::vector<Ahead>& ahead, Hand& hand,
                     engine::Random& chance) {
    // A new leaning between lines that are worth the same, every few seconds, drawn from the seed.
    if (!hasTarget_ || look.t - biasSince_ > kBiasSeconds) {
        bias_ = chance.range(-3.0f, 3.0f);
        biasSince_ = look.t;
    }
    // The target is a point in the world, so its offset is taken anew from where the crowd is now.
    float previous = hasTarget_ ? crowd.side(target_) : 0;
    LaneChoice lane = chooseLane(ahead, crowd.count, std::max(0.5f, crowd.halfWidth), previous, bias_);
    target_ = crowd.centre + crowd.right * lane.offset;
    hasTarget_ = memory_ == Memory::Keep;

    const float w = look.screen.x;
    if (!hand.held()) {
        hand.press({w / 2, look.screen.y * pressHeight_});
        return;
    }
    if (std::fabs(lane.offset) < close_) return;
    // At 40 pixels a unit, an offset of 1 slides 20 pixels; an offset of 5 would give 100 and is
    // cut to 60.
    float slide = std::clamp(kGain * lane.offset * pixels_, -kMostSlide, kMostSlide);
    engine::Vec2 to = hand.at() + engine::Vec2(slide, 0);
    if (to.x < w * kSideMargin || to.x > w * (1 - kSideMargin)) {
        hand.lift();  // out of room: the finger goes down again in the middle next time
        return;
    }
    hand.moveTo(to);
}

}  // namespace muster::bot
