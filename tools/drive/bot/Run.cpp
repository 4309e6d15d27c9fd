// The crowd's run: no control on the screen and the crowd in sight. The bot holds the finger
// down low on the screen and slides it across to bring the crowd to the line it chose
// (Steering.h), foreseeing where moving hazards and enemies will be when the crowd gets there.

#include <algorithm>

#include "bot/Motion.h"
#include "bot/Policies.h"
#include "bot/Steering.h"

namespace muster::bot {

namespace {

class Run final : public Policy {
  public:
    std::string_view name() const override { return "run"; }
    bool holds() const override { return true; }
    bool wants(const Look& look) const override { return !look.anyReachable() && look.count("runner") > 0; }

    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (steering_.resume(look)) hasCentre_ = false;
        Crowd crowd = steering_.see(look);
        if (crowd.count == 0) return;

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
            if (!Steering::counts(crowd, m)) continue;
            Ahead a = Steering::measure(crowd, m, m.kind);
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
        steering_.steer(look, crowd, ahead, hand, chance);
    }

  private:
    // Where the finger goes down, as a share of the screen; closer than `kClose` units to the
    // chosen line it rests.
    static constexpr float kPressHeight = 0.78f;
    static constexpr float kClose = 0.2f;
    // The slowest the crowd is taken to run, in units a second, and how far ahead a moving
    // hazard is foreseen, in seconds; a hazard that swept less than `kMoving` units stands.
    static constexpr float kSlowest = 2;
    static constexpr float kLongestForecast = 2;
    static constexpr float kMoving = 0.3f;
    // The line chosen is kept from look to look unless another is clearly better.
    Steering steering_{kPressHeight, kClose, Steering::Memory::Keep};
    Motion motion_;
    engine::Vec3 centre_{0};
    double centreAt_ = 0;
    bool hasCentre_ = false;
    float speed_ = 10;
};

}  // namespace

std::unique_ptr<Policy> runPolicy() {
    return std::make_unique<Run>();
}

}  // namespace muster::bot
