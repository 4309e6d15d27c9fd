#pragma once
// Where the settings store keeps its values between runs. The store reads everything once when
// it opens and then only writes: each commit hands over the changes of one or more frames, to
// be applied in a single transaction, all or nothing.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings/SettingValue.h"

namespace engine {

// A change to one key; no value means the key is deleted.
struct SettingWrite {
    std::string key;
    std::optional<SettingValue> value;
};

class SettingsBackend {
  public:
    virtual ~SettingsBackend() = default;
    // Every stored key and value.
    virtual std::vector<std::pair<std::string, SettingValue>> loadAll() = 0;
    // Applies the writes in order in one transaction. On failure nothing is applied, `error`
    // says why, and the same writes may be offered again later.
    virtual bool commit(const std::vector<SettingWrite>& writes, std::string& error) = 0;
};

}  // namespace engine
