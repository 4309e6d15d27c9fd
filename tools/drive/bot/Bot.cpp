#include "bot/Bot.h"

#include "bot/Look.h"
#include "bot/Progress.h"
#include "platform/engine/Engine.h"

namespace muster::bot {

Bot::Bot(engine::Engine& engine, std::function<void()> frame, uint64_t seed)
    : engine_(engine), hand_(engine, std::move(frame)), chance_(seed), policies_(allPolicies()) {}

Bot::~Bot() = default;

std::string Bot::play(int levels) {
    Progress progress(levels, engine_.frameTime().unscaledTime);
    for (;;) {
        Look look = takeLook(engine_);
        Progress::Verdict verdict = progress.see(look);
        if (verdict != Progress::Verdict::Playing) {
            hand_.lift();
            return verdict == Progress::Verdict::Done ? "" : progress.why(verdict, look);
        }
        Policy* chosen = nullptr;
        for (auto& p : policies_)
            if (p->wants(look)) {
                chosen = p.get();
                break;
            }
        if (!chosen || !chosen->holds()) hand_.lift();
        if (chosen) chosen->act(look, hand_, chance_);
        hand_.wait(kLookFrames);
    }
}

}  // namespace muster::bot
