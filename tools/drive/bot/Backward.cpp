// The crowd's run in the backward mode: chasers or gun pickups in sight and no control on the
// screen. The crowd runs towards the camera with its back to the chasers; its guns aim
// themselves, so the bot only steers: through the best gate, onto waiting runners, spawners
// and gun pickups on the way. Steering works as on a normal run: the finger held low on the
// screen slides a share of the way at a time to the chosen line, and the bot looks again. Once
// the crowd stands still (the defence at the track's end, which moves it by itself) the finger
// lifts and stays up.

#include "bot/Policies.h"
#include "bot/Steering.h"

namespace muster::bot {

namespace {

class Backward final : public Policy {
  public:
    // Slower than this, in units a second, the crowd is taken to stand: the defence has begun.
    static constexpr float kStanding = 1;

    std::string_view name() const override { return "backward"; }
    bool holds() const override { return holding_; }
    bool wants(const Look& look) const override {
        return !look.anyReachable() && look.count("runner") > 0 &&
               (look.count("chaser") > 0 || look.count("pickup") > 0);
    }

    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (steering_.resume(look)) hasCentre_ = false;
        Crowd crowd = steering_.see(look);
        if (crowd.count == 0) return;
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
            if (!Steering::counts(crowd, m)) continue;
            // A gun pickup is worth a detour as a key is: it costs nothing and arms everyone.
            ahead.push_back(Steering::measure(crowd, m, m.kind == "pickup" ? "key" : m.kind));
        }
        steering_.steer(look, crowd, ahead, hand, chance);
    }

  private:
    // The finger goes down a little lower than on a normal run and rests a little sooner.
    static constexpr float kPressHeight = 0.8f;
    static constexpr float kClose = 0.25f;
    // The line chosen is kept from look to look unless another is clearly better.
    // The crowd runs towards the camera, its chasers at the far end of the view.
    Steering steering_{kPressHeight, kClose, Steering::Memory::Keep, Heading::TowardsCamera};
    engine::Vec3 centre_{0};
    double centreAt_ = 0;
    bool hasCentre_ = false;
    float speed_ = 10;
    bool holding_ = true;
};

}  // namespace

std::unique_ptr<Policy> backwardPolicy() {
    return std::make_unique<Backward>();
}

}  // namespace muster::bot
