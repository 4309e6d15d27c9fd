/*
 * Remote update settings are stored first and judged afterwards, so the decision can also be taken
 * when no new text has arrived. parserUpdateGame writes them and calls checkUpdate, which rules a
 * prompt out step by step: version and days since the first check, status, then whether there is
 * anything to open. An optional prompt that gets through is marked as shown in the same settings,
 * while a forced one leaves no mark.
 */
#include "services/promotion/UpdatePrompt.h"

#include "app/SDKManager.h"
#include "foundation/DateTime.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "foundation/device/StoreLinks.h"
#include "platform/core/Log.h"
#include "services/ServiceKeys.h"
#include "services/remote_config/RemoteValues.h"

namespace muster::update_prompt {

namespace {
namespace keys = service_keys;
namespace rv = remote_values;

constexpr int kNone = 0;
constexpr int kOptional = 1;
constexpr int kOptionalAgainAfterMinutes = 1800;
constexpr size_t kShortestGameId = 3;
constexpr size_t kShortestLink = 10;
constexpr int kDaysPerYear = 365;
constexpr int64_t kMillisPerMinute = 60'000;

const PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// Meant for differences between two such numbers: 1 February 2025 gives 2025 * 365 + 32 = 739157.
int localDayNumber(int64_t deviceMillis) {
    const DateTime local = SdkUtil::deviceLocalTime(deviceMillis);
    return local.year() * kDaysPerYear + local.dayOfYear();
}
}  // namespace

void parserUpdateGame(std::string_view remote) {
    if (remote.empty()) return;
    const engine::Json doc = rv::decodeObject(remote, "cf_game_update_android");
    const int status = rv::toInt(rv::required(doc, "status"), "status");
    const int version = rv::toInt(rv::required(doc, "version"), "version");
    const int day = rv::intOr(doc, "day", 0);
    const std::string gameid = rv::textOr(doc, "gameid", StoreLinks::packageId());
    const std::string title = rv::textOr(doc, "title", "");
    const std::string des = rv::textOr(doc, "des", "");
    const std::string link = rv::textOr(doc, "link", "");
    // Each field is read before the first write, so a text that throws above leaves the stored
    // settings as they were.
    prefs().set(keys::kUpdateVersion, version);
    prefs().set(keys::kUpdateStatus, status);
    prefs().set(keys::kUpdateDays, day);
    prefs().set(keys::kUpdateGameId, gameid);
    prefs().set(keys::kUpdateLink, link);
    prefs().set(keys::kUpdateTitle, title);
    prefs().set(keys::kUpdateDes, des);
    checkUpdate();
}

void checkUpdate() {
    const int64_t nowMillis = GameHelper::CurrentTimeMilisReal();
    const int today = localDayNumber(nowMillis);
    // The first check stores today as the starting day and goes on with 0 days, so a configured
    // delay of 0 can prompt at once.
    int days = 0;
    const int installDay = prefs().get(keys::kUpdateInstallDay);
    if (installDay < 0)
        prefs().set(keys::kUpdateInstallDay, today);
    else
        days = today - installDay;
    const int version = prefs().get(keys::kUpdateVersion);
    if (version < kOwnVersion || days < prefs().get(keys::kUpdateDays)) return;
    const int status = prefs().get(keys::kUpdateStatus);
    const int64_t nowMinutes = nowMillis / kMillisPerMinute;
    if (status == kNone) return;
    if (status == kOptional) {
        // Either is enough: the last optional prompt was shown by a lower build, or more than 1800
        // minutes (30 hours) have passed.
        const bool due = prefs().get(keys::kUpdateShownVersion) < kOwnVersion ||
                         nowMinutes - prefs().get(keys::kUpdateShownMinutes) > kOptionalAgainAfterMinutes;
        if (!due) return;
    }
    const std::string gameid = prefs().getString(keys::kUpdateGameId.name, StoreLinks::packageId());
    const std::string link = prefs().get(keys::kUpdateLink);
    // Stops only when both are too short; an id of 4 characters or a link of 11 is enough to go
    // on.
    if (gameid.size() <= kShortestGameId && link.size() <= kShortestLink) return;
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->showUpdate(version, status, gameid, link, prefs().get(keys::kUpdateTitle),
                        prefs().get(keys::kUpdateDes));
    else
        engine::Log::warning("mysdk: fir checkUpdate no start-up controller for the update popup");
    // Status none silences later checks until parserUpdateGame stores 1 again.
    if (status == kOptional) {
        prefs().set(keys::kUpdateStatus, kNone);
        prefs().set(keys::kUpdateShownVersion, kOwnVersion);
        prefs().set(keys::kUpdateShownMinutes, int(nowMinutes));
    }
}

}  // namespace muster::update_prompt
