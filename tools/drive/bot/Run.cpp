// The crowd's run: no control on the screen and the crowd in sight. The bot holds the finger
// down low on the screen and slides it across to bring the crowd to the line it chose (Lane.h).
// It knows nothing of how far a slide moves the crowd: it slides by what it sees, a share of the
// way on the screen at a time, and looks again.

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/Crowd.h"
#include "bot/Lane.h"
#include "bot/Motion.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Run final : public Policy {
  public:
    // The share of the way the finger slides per look, and the most it slides at once.
    static constexpr float kGain = 0.5f;
    static constexpr float kMostSlide = 60;
    // Where the finger goes down, as a share of the screen, and how near the sides it may go.
    static constexpr float kPressHeight = 0.78f;
    static constexpr float kSideMargin = 0.1f;
    // Closer than this to the chosen line the finger rests.
    static constexpr float kClose = 0.2f;
    // A guess of the screen's pixels per unit across, until the crowd shows it.
    static constexpr float kGuessPixels = 40;

    std::string_view name() const override { return "run"; }
    bool holds() const override { return true; }
    bool wants(const Look& look) const override { return !look.anyReachable() && look.count("runner") > 0; }

    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (look.t - lastLook_ > 1) {  // a new run, or back after a screen
            watch_.forget();
            hasTarget_ = false;
            hasCentre_ = false;
        }
        lastLook_ = look.t;
        Crowd crowd = watch_.see(look.sight);
        if (crowd.count == 0) return;
        if (crowd.pixelsPerUnit > 1) pixels_ = crowd.pixelsPerUnit;

        // The crowd's speed along the road, to tell when it reaches what lies ahead.
        const float across0 = glm::dot(crowd.centre, crowd.right);
        if (hasCentre_ && look.t > centreAt_)
            speed_ = std::max(kSlowest,
                              float(glm::dot(crowd.centre - centre_, crowd.forward) / (look.t - centreAt_)));
        centre_ = crowd.centre;
        centreAt_ = look.t;
        hasCentre_ = true;
        motion_.forget(look.t - 1);

        std::vector<Ahead> ahead;
        for (auto& m : look.sight.marks) {
            if (m.kind == "runner" &&
                std::find(crowd.waiting.begin(), crowd.waiting.end(), &m) == crowd.waiting.end())
                continue;
            Ahead a{m.kind, m.label};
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
            if (m.kind == "hazard" || m.kind == "enemy") {
                // Where it will be when the crowd gets there, within the span it has swept.
                const float half = (a.right - a.left) / 2;
                const float middle = (a.left + a.right) / 2;
                Motion::Across moving = motion_.see(m.id, middle + across0, look.t);
                const float arrival = std::clamp(a.nearEnd / speed_, 0.0f, kLongestForecast);
                float later = middle + across0 + moving.velocity * arrival;
                if (moving.high - moving.low > kMoving) later = std::clamp(later, moving.low, moving.high);
                a.left = later - across0 - half;
                a.right = later - across0 + half;
                a.sweepLeft = moving.low - across0 - half;
                a.sweepRight = moving.high - across0 + half;
            }
            ahead.push_back(a);
        }
        // A new leaning between lines that are worth the same, every few seconds, drawn from the seed.
        if (!hasTarget_ || look.t - biasSince_ > kBiasSeconds) {
            bias_ = chance.range(-3.0f, 3.0f);
            biasSince_ = look.t;
        }
        float previous = hasTarget_ ? crowd.side(target_) : 0;
        LaneChoice lane = chooseLane(ahead, crowd.count, std::max(0.5f, crowd.halfWidth), previous, bias_);
        target_ = crowd.centre + crowd.right * lane.offset;

        const float w = look.screen.x;
        if (!hand.held()) {
            hand.press({w / 2, look.screen.y * kPressHeight});
            return;
        }
        if (std::fabs(lane.offset) < kClose) return;
        float slide = std::clamp(kGain * lane.offset * pixels_, -kMostSlide, kMostSlide);
        engine::Vec2 to = hand.at() + engine::Vec2(slide, 0);
        if (to.x < w * kSideMargin || to.x > w * (1 - kSideMargin)) {
            hand.lift();  // out of room: the finger goes down again in the middle next time
            return;
        }
        hand.moveTo(to);
    }

  private:
    static constexpr double kBiasSeconds = 3;
    // The slowest the crowd is taken to run, in units a second, and how far ahead a moving
    // hazard is foreseen, in seconds; a hazard that swept less than `kMoving` units stands.
    static constexpr float kSlowest = 2;
    static constexpr float kLongestForecast = 2;
    static constexpr float kMoving = 0.3f;
    CrowdWatch watch_;
    Motion motion_;
    engine::Vec3 centre_{0};
    double centreAt_ = 0;
    bool hasCentre_ = false;
    float speed_ = 10;
    float pixels_ = kGuessPixels;
    float bias_ = 0;
    double biasSince_ = 0;
    double lastLook_ = -10;
    bool hasTarget_ = false;
    engine::Vec3 target_{0};
};

}  // namespace

std::unique_ptr<Policy> runPolicy() {
    return std::make_unique<Run>();
}

}  // namespace muster::bot
