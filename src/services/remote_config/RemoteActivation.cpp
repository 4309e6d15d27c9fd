/*
 * Reacts to a completed remote-configuration fetch: checks its status, activates the values,
 * parses them section by section and raises an event. Control runs from fetchRemote through the
 * activation callback into parserConfig, whose guard stops an exception from a section before it
 * reaches the callback. The section functions write to their targets directly; what they hand back
 * is a flag that decides whether the orchestrator is told to re-apply its policy.
 */
#include "services/remote_config/RemoteActivation.h"

#include <exception>
#include <string>

#include "ads/core/AdsHelper.h"
#include "foundation/PerEngine.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/firebase/RemoteConfig.h"
#include "services/analytics/FIRhelper.h"
#include "services/remote_config/FlatRemoteKeys.h"
#include "services/remote_config/RemoteReads.h"
#include "services/remote_config/RemoteSections.h"

namespace muster {

namespace {
struct ActivationStatics {
    StaticEvent<> getConfig{"FIRhelper.CBGetconfig"};
};

// The promotion, update-prompt and more-games readers take their section's text (empty: absent).
void promotionSections(const RemoteReads& remote) {
    FIRhelper::parserPromo(remote.text("cf_game_promo_android").value_or(""));
    FIRhelper::parserUpdateGame(remote.text("cf_game_update_android").value_or(""));
    FIRhelper::parserMoregame(remote.text("cf_more_game_android").value_or(""));
}

void parseSections(const RemoteReads& remote) {
    remote_sections::mediaSources(remote);
    bool applied = remote_sections::adsRegion(remote);
    // The call stands left of ||, so the section is parsed even when an earlier one has already
    // set the flag; with the operands swapped, a true flag would skip it.
    applied = remote_sections::adsRegion2(remote) || applied;
    applied = remote_sections::defaultIds(remote) || applied;
    applied = remote_sections::idsPlacement(remote) || applied;
    applied = remote_sections::floors(remote) || applied;
    remote_sections::abTestKeys(remote);
    // The re-apply waits until the sections above are written, so configWithRegion runs once per
    // parse and not once per section.
    if (applied) {
        // With ads off for the country there is no orchestrator to re-apply its policy.
        if (AdsHelper* ads = AdsHelper::Instance())
            ads->configWithRegion(true);
        else
            engine::Log::info("mysdk: fir parserConfig no ads orchestrator: the policy is not re-applied");
    }
    promotionSections(remote);
    flat_remote_keys::parserCfGame(remote);
    FIRParserOtherConfig::parserInGameConfig(remote);
}
}  // namespace

StaticEvent<>& RemoteActivation::CBGetconfig() {
    return perEngine<ActivationStatics>().getConfig;
}

void RemoteActivation::fetchRemote(std::function<bool()> alive, std::function<Times()> times) {
    engine::Log::info("mysdk: fir fetchRemote");
    engine::RemoteConfig* remote = engine::RemoteConfig::currentOrNull();
    if (!remote) return;
    const engine::LastFetchStatus status = remote->lastFetchStatus();
    if (status != engine::LastFetchStatus::Success) {
        engine::Log::info(std::string("mysdk: fir FetchAsync was unsuccessful LastFetchStatus:") +
                          std::string(engine::lastFetchStatusName(status)));
        return;
    }
    remote->activate([alive = std::move(alive), times = std::move(times)](bool) {
        // Activation completes through a callback, so the component may be gone by then; times is
        // called only after alive has answered true.
        if (!alive()) return;
        engine::Log::info("mysdk: fir Remote data loaded and ready for use");
        const int64_t now = SdkUtil::CurrentTimeMilis();
        const Times t = times();
        FIRhelper::logTime4Firebase("init_rm", now - t.created);
        FIRhelper::logTime4Firebase("rm_fetch", now - t.fetchStarted);
        parserConfig();
        StaticEvent<>& done = CBGetconfig();
        // Raised even after a failed parse, since parserConfig logs the error and returns
        // normally.
        if (done.hasSubscribers()) done.raise();
        engine::RemoteConfig* after = engine::RemoteConfig::currentOrNull();
        // Failure is a fallback for the log line below and changes nothing else.
        const engine::LastFetchStatus last =
            after ? after->lastFetchStatus() : engine::LastFetchStatus::Failure;
        engine::Log::info(std::string("mysdk: fir fetchRemote 2=") +
                          std::string(engine::lastFetchStatusName(last)));
    });
    engine::Log::info("mysdk: fir fetchRemote1");
}

void RemoteActivation::parserConfig() {
    parserConfig(RemoteReads(engine::RemoteConfig::currentOrNull()));
}

void RemoteActivation::parserConfig(const RemoteReads& remote) {
    try {
        engine::Log::info("mysdk: fir parserConfig0");
        // Set before the sections are read, so it stays 1 even if one of them throws.
        FIRhelper::isFetchConfig = 1;
        parseSections(remote);
        engine::Log::info("mysdk: fir parserConfig1");
    } catch (const std::exception& e) {
        engine::Log::info(std::string("mysdk: fir ex=") + e.what());
    } catch (...) {
        engine::Log::info("mysdk: fir ex=an unknown error");
    }
}

}  // namespace muster
