// The crowd's run in the backward mode: chasers or gun pickups in sight and no control on the
// screen. The crowd runs towards the camera with its back to the chasers; its guns aim
// themselves, so the bot only steers: through the best gate, onto waiting runners, spawners
// and gun pickups on the way. Steering works as on a normal run: the finger held low on the
// screen slides a share of the way at a time to the chosen line, and the bot looks again. Once
// the crowd stands still (the defence at the track's end, which moves it by itself) the finger
// lifts and stays up.

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/Crowd.h"
#include "bot/Lane.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Backward final : public Policy {
  public:
    static constexpr float kGain = 0.5f;
    static constexpr float kMostSlide = 60;
    static constexpr float kPressHeight = 0.8f;
    static constexpr float kSideMargin = 0.1f;
    static constexpr float kClose = 0.25f;
    static constexpr float kGuessPixels = 40;
    // Slower than this, in units a second, the crowd is taken to stand: the defence has begun.
    static constexpr float kStanding = 1;

    std::string_view name() const override { return "backward"; }
    bool holds() const override { return holding_; }
    bool wants(const Look& look) const override {
        return !look.anyReachable() && look.count("runner") > 0 &&
               (look.count("chaser") > 0 || look.count("pickup") > 0);
    }

    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (look.t - lastLook_ > 1) {
            watch_.forget();
            hasCentre_ = false;
            hasTarget_ = false;
        }
        lastLook_ = look.t;
        Crowd crowd = watch_.see(look.sight);
        if (crowd.count == 0) return;
        if (crowd.pixelsPerUnit > 1) pixels_ = crowd.pixelsPerUnit;
        if (hasCentre_ && look.t > centreAt_ + 0.5) {
            speed_ = float(glm::length(crowd.centre - centre_) / (look.t - centreAt_));
            centre_ = crowd.centre;
            centreAt_ = look.t;
        } else if (!hasCentre_) {
            centre_ = crowd.centre;
            centreAt_ = look.t;
            hasCentre_ = true;
        }
        holding_ = speed_ >= kStanding;
        if (!holding_) {
            if (hand.held()) hand.lift();
            return;
        }

        std::vector<Ahead> ahead;
        for (auto& m : look.sight.marks) {
            if (m.kind == "chaser") continue;  // behind the crowd: the guns see to them
            if (m.kind == "runner" &&
                std::find(crowd.waiting.begin(), crowd.waiting.end(), &m) == crowd.waiting.end())
                continue;
            // A gun pickup is worth a detour as a key is: it costs nothing and arms everyone.
            Ahead a{m.kind == "pickup" ? "key" : m.kind, m.label};
            a.nearEnd = a.left = std::numeric_limits<float>::max();
            a.farEnd = a.right = -a.nearEnd;
            for (int corner = 0; corner < 4; ++corner) {
                engine::Vec3 p{corner & 1 ? m.worldMax.x : m.worldMin.x, 0,
                               corner & 2 ? m.worldMax.z : m.worldMin.z};
                a.nearEnd = std::min(a.nearEnd, crowd.ahead(p));
                a.farEnd = std::max(a.farEnd, crowd.ahead(p));
                a.left = std::min(a.left, crowd.side(p));
                a.right = std::max(a.right, crowd.side(p));
            }
            a.sweepLeft = a.left;
            a.sweepRight = a.right;
            ahead.push_back(a);
        }
        if (!hasTarget_ || look.t - biasSince_ > kBiasSeconds) {
            bias_ = chance.range(-3.0f, 3.0f);
            biasSince_ = look.t;
        }
        float previous = hasTarget_ ? crowd.side(target_) : 0;
        LaneChoice lane = chooseLane(ahead, crowd.count, std::max(0.5f, crowd.halfWidth), previous, bias_);
        target_ = crowd.centre + crowd.right * lane.offset;
        hasTarget_ = true;

        const float w = look.screen.x;
        if (!hand.held()) {
            hand.press({w / 2, look.screen.y * kPressHeight});
            return;
        }
        if (std::fabs(lane.offset) < kClose) return;
        float slide = std::clamp(kGain * lane.offset * pixels_, -kMostSlide, kMostSlide);
        engine::Vec2 to = hand.at() + engine::Vec2(slide, 0);
        if (to.x < w * kSideMargin || to.x > w * (1 - kSideMargin)) {
            hand.lift();
            return;
        }
        hand.moveTo(to);
    }

  private:
    static constexpr double kBiasSeconds = 3;
    CrowdWatch watch_;
    engine::Vec3 centre_{0};
    double centreAt_ = 0;
    bool hasCentre_ = false;
    float speed_ = 10;
    float pixels_ = kGuessPixels;
    float bias_ = 0;
    double biasSince_ = 0;
    double lastLook_ = -10;
    bool hasTarget_ = false;
    bool holding_ = true;
    engine::Vec3 target_{0};
};

}  // namespace

std::unique_ptr<Policy> backwardPolicy() {
    return std::make_unique<Backward>();
}

}  // namespace muster::bot
