/*
 * Repeats one cycle until the verdict is no longer Playing: take a look, judge it, let at most one
 * policy act, then wait. The callback given to the hand runs each frame and advances the clock
 * that times the looks.
 */
#include "bot/Bot.h"

#include "bot/Look.h"
#include "bot/Referee.h"
#include "platform/engine/Engine.h"
#include "platform/time/Time.h"

namespace muster::bot {

Bot::Bot(engine::Engine& engine, std::function<void()> frame, uint64_t seed)
    : engine_(engine),
      start_(engine.frameTime().unscaledTime),
      hand_(engine,
            [this, frame = std::move(frame)] {
                frame();
                ++frames_;
            }),
      chance_(seed),
      policies_(allPolicies()) {}

Bot::~Bot() = default;

double Bot::now() const {
    return start_ + double(frames_) * engine::kFrameSeconds;
}

std::string Bot::play(const Goal& goal, const std::function<bool()>& recordCame) {
    Referee referee(engine_);
    Progress progress(goal, now());
    for (;;) {
        Look look = takeLook(engine_, now());
        // Must come before a policy chooses, since it fills in the look's spent marks.
        futile_.see(look);
        Progress::Verdict verdict = progress.see(look, referee.ended(), recordCame && recordCame());
        if (verdict != Progress::Verdict::Playing) {
            hand_.lift();
            return verdict == Progress::Verdict::Done ? "" : progress.why(verdict, look);
        }
        Policy* chosen = nullptr;
        // The first policy that wants the look gets it, so list order is priority.
        for (auto& p : policies_)
            if (p->wants(look)) {
                chosen = p.get();
                break;
            }
        // Lifted before act, so a finger stays down between looks only for a policy that holds.
        if (!chosen || !chosen->holds()) hand_.lift();
        int taps = hand_.taps();
        if (chosen) chosen->act(look, hand_, chance_);
        // A changed count means act tapped; the tap is filed under the look it was chosen from, so
        // later looks can be compared with that one.
        if (hand_.taps() != taps)
            for (auto& c : look.controls)
                if (c.control && c.control == hand_.lastTapped()) {
                    futile_.tapped(look, c);
                    break;
                }
        hand_.wait(kLookFrames);
    }
}

}  // namespace muster::bot
