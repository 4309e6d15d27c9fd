#pragma once
// The stored keys of analytics, remote configuration and purchases. See foundation/PrefKey.h for
// the form of a line.

#include "foundation/PrefKey.h"

// clang-format off
#define MUSTER_SERVICE_KEYS(KEY, FAMILY, READ_AS) \
    /* ---- the event log ---- */ \
    /* The records not yet delivered to the ingest service: a JSON array of record objects. */ \
    KEY(Text, kLogsCache, "logs_cache", "") \
    /* 1 switches the ingest sink on (remote configuration writes it). */ \
    KEY(Int, kEnableLogVorlith, "cf_enable_log_vor_lith", 1) \
    /* A JSON array of the names of the settings that hold the user's A/B groups. */ \
    KEY(Text, kLogAbTestKey, "cf_log_ab_test_key", "") \
    KEY(Text, kLogUserId, "log_user_id", "") \
    /* The next record's sequence id. */ \
    KEY(Int, kLogSequenceId, "logsequenceid", 1) \
    KEY(Int, kLogSessionNumber, "log_session_number", 0) \
    /* Device-clock milliseconds of the first start and of the last day change, as decimal text. */ \
    KEY(Text, kLogFirstTimeJoinGame, "log_first_time_join_game", "0") \
    KEY(Text, kLogLastDayLogin, "log_last_day_login", "0") \
    /* Days on which the app was active, counted from 0; -1 before the first day check. */ \
    KEY(Int, kLogActiveDay, "active_day", -1) \
    /* The tracking consent, written by the consent answer. */ \
    KEY(Int, kUserAllowTrackAds, "user_allow_track_ads", 0)
// clang-format on

namespace muster::service_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_SERVICE_KEYS)
}  // namespace muster::service_keys
