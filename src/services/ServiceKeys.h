#pragma once
// The stored keys of analytics, remote configuration and purchases. None stores a key yet; their
// keys join this list as they come. See foundation/PrefKey.h for the form of a line.

#include "foundation/PrefKey.h"

// clang-format off
#define MUSTER_SERVICE_KEYS(KEY, FAMILY, READ_AS)
// clang-format on

namespace muster::service_keys {
MUSTER_PREF_KEY_LIST(kList, MUSTER_SERVICE_KEYS)
}  // namespace muster::service_keys
