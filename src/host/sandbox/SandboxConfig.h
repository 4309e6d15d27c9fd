#pragma once
// How the sandbox's stand-ins behave, read from the sandbox configuration file: the device's
// country, language, memory, model, name and identifiers, whether the network is reachable, the
// attribution conversion data and its delay, how the app services (analytics, messaging, remote
// configuration) answer and when, how the plug-in's utilities answer (their delay, the country message, which
// methods fail), and per ad network whether loads fill (refined per ad kind and per ad unit), how
// long each answer takes on the wall clock, whether shows fail or are refused, and when a
// rewarded ad's reward is reported; how long a test ad keeps its close button dead and a rewarded
// ad counts down. For the test driver also the simulated clock's start and zone.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/sandbox/TestAdPresenter.h"
#include "platform/ads/AdKinds.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/RemoteConfig.h"

namespace host {

// A timing by its name in the configuration ("before_close", "after_close", "none").
std::optional<RewardTiming> rewardTimingFromName(std::string_view name);

struct NetworkBehaviour {
    bool fill = true;           // a load finds an ad
    int64_t delayMillis = 500;  // wall-clock time until each answer
    bool showFailure = false;   // a show is taken, then fails
    bool showRefusal = false;   // a show is refused at once
    RewardTiming reward = RewardTiming::BeforeClose;
    std::map<engine::AdKind, bool> fillByKind;  // overrides `fill` for these kinds
};

// The app services' answers: the dependency check's status and delay, the remote configuration's
// fetch delay and outcome, and when the push token arrives. Delays are wall-clock milliseconds.
struct FirebaseBehaviour {
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::Available;
    int64_t readyMillis = 300;  // until the dependency check answers
    int64_t fetchMillis = 500;  // until a fetch completes
    engine::LastFetchStatus fetchStatus = engine::LastFetchStatus::Success;
    bool fetchCompletes = true;  // false: the fetch task never completes in time
    int64_t tokenMillis = 1000;  // from the token handler's arrival to the token
};

// ---- the AdMob plug-in ----
// How the AdMob plug-in's stand-in answers beyond fill and timing (those are the network
// "admob"'s): what a paid impression is worth, in billionths of `currency`; the ad source it
// names (an adapter class, as the plug-in reports it); whether every shown ad also reports a
// click; and which of its objects fail to be made.
struct AdmobPluginBehaviour {
    int64_t paid = 2'500'000;
    std::string currency = "USD";
    std::string adnet = "com.google.ads.mediation.admob.AdMobAdapter";
    bool click = false;
    bool createFailsAll = false;           // every object fails to be made
    std::optional<int> createFailsObject;  // only the object of this number (from 1)

    bool createFails(int objectNumber) const {
        return createFailsAll || (createFailsObject && *createFailsObject == objectNumber);
    }
};

// ---- the ironSource SDK ----
// How the ironSource SDK's stand-in answers beyond fill and timing (those are the network
// "ironsource"'s): how long its start takes, whether it fails (with that text), what an ad and
// an impression pay in US dollars (none: the SDK does not know), the mediated network and the
// country it names, and every how many seconds a loaded banner loads anew (0: never).
struct IronSourceBehaviour {
    int64_t startDelayMillis = 1200;
    std::optional<std::string> startError;
    std::optional<double> revenue = 0.0125;
    std::string network = "ironSource";
    std::string country = "US";
    double bannerRefreshSeconds = 0;
};
// ---- end of the ironSource SDK ----

struct SandboxConfig {
    std::string country = "us";
    std::string language = "en";
    int memoryMb = 4096;
    bool online = true;
    // The attribution conversion data as the JSON text of its object, or none when the service
    // has no data for the install; delivered this long after each start of the service.
    std::optional<std::string> conversion;
    int64_t conversionMillis = 1500;
    FirebaseBehaviour firebase;
    // What the device calls itself.
    std::string deviceModel = "Sandbox Phone S7";
    std::string deviceName = "sandbox-phone";
    std::map<std::string, NetworkBehaviour, std::less<>> networks;
    // Overrides every network's fill for these ad-unit ids.
    std::map<std::string, bool, std::less<>> fillByUnit;
    double closeAfterSeconds = 1;  // a test ad's close button is dead this long after its show
    double rewardSeconds = 5;      // a rewarded test ad's countdown
    // The Android platform's answers.
    int sdkLevel = 33;
    int navigationBarHeight = 48;  // pixels
    bool notificationPermission = false;
    // The plug-in's device utilities.
    std::string deviceId = "sandbox-device-4f7a19c2";
    // The advertising id the plug-in reports; none: it never answers.
    std::optional<std::string> adsId = "6b1e3c58-2f4d-4a97-8c0e-9d5a7b3f21e4";
    // The plug-in's Vietnam answer; none: 1 for the country "vn", else 0.
    std::optional<int> isVn;
    int freeMemMb = 1536;
    int64_t pluginDelayMillis = 150;      // until the advertising id and the country callback
    int64_t countryMessageMillis = 1500;  // until the launch's country message; -1: none
    // Plug-in methods that throw: "Class.method" (the class by its full or its short name, a
    // constructor as "Class.<init>") for every plug-in stand-in; a bare method name for the
    // plug-in's device utilities only.
    std::vector<std::string> pluginFailures;
    AdmobPluginBehaviour admob;
    IronSourceBehaviour ironsource;
    // ---- the consent form ----
    // The answer of the plug-in's consent form (an IAB TCF v2 consent string); none: the form
    // never answers. The default consents to every purpose, special feature and vendor.
    std::optional<std::string> consent = std::string(kConsentToAll);
    static constexpr const char* kConsentToAll =
        "CRonQyARonQyAEsABBENCWEsAP_AAEPAACiQH0QAYAAgfQB9EAGAAIH0AAA";
    // ---- end of the consent form ----
    // Whether the utility plug-in's own app-open ad fills. Off in the shipped configuration: on,
    // the plug-in's ad also answers the first-ad try at the end of the splash, before any play.
    bool pluginOpenAdFill = false;
    // ---- audio ads ----
    // Whether the Audiomob service (and its scene object) is there at all, and how long a test
    // audio ad plays, on the wall clock.
    bool audiomobPresent = true;
    int64_t audioAdMillis = 8000;
    // ---- end of audio ads ----

    // The simulated clock of the test driver: UTC start and the zone's offset.
    int64_t startUtcMillis = 1'893'499'200'000;  // 2030-01-01T12:00:00Z
    int utcOffsetMinutes = 0;

    int isVnAnswer() const { return isVn ? *isVn : country == "vn" ? 1 : 0; }
    // Whether a plug-in method (or "<init>") of the class is to fail. Bare names count only where
    // the caller takes them (the device utilities).
    bool pluginFails(std::string_view className, std::string_view method, bool bareNames = false) const;

    // The behaviour of a network by its name in `fill`; a network not listed fills at once.
    NetworkBehaviour network(std::string_view name) const {
        auto it = networks.find(name);
        return it == networks.end() ? NetworkBehaviour{} : it->second;
    }
    // Whether the configuration names the network (in `fill`).
    bool knowsNetwork(std::string_view name) const { return networks.contains(name); }
    // Whether a load of `kind` under `unitId` from `network` finds an ad: the most specific
    // setting given wins, the unit's over the kind's over the network's.
    bool fills(std::string_view networkName, engine::AdKind kind, std::string_view unitId) const;
};

}  // namespace host
