#pragma once
// A settings backend that keeps its values in memory: for tests, and for a device whose disk
// refuses the store. It counts transactions and can be told to fail the next few, so tests can
// see what the store asks of its backend.

#include <map>

#include "platform/settings/SettingsBackend.h"

namespace engine {

class MemorySettingsBackend final : public SettingsBackend {
  public:
    MemorySettingsBackend() = default;
    explicit MemorySettingsBackend(std::map<std::string, SettingValue> initial)
        : values_(std::move(initial)) {}

    std::vector<std::pair<std::string, SettingValue>> loadAll() override {
        return {values_.begin(), values_.end()};
    }
    bool commit(const std::vector<SettingWrite>& writes, std::string& error) override {
        ++attempts_;
        if (failuresLeft_ > 0) {
            --failuresLeft_;
            error = "disk refused the write";
            return false;
        }
        for (const SettingWrite& write : writes) {
            if (write.value)
                values_[write.key] = *write.value;
            else
                values_.erase(write.key);
        }
        ++transactions_;
        return true;
    }

    // Successful transactions, and every commit call including failed ones.
    int transactions() const { return transactions_; }
    int attempts() const { return attempts_; }
    void failNext(int count) { failuresLeft_ = count; }
    const std::map<std::string, SettingValue>& stored() const { return values_; }

  private:
    std::map<std::string, SettingValue> values_;
    int transactions_ = 0;
    int attempts_ = 0;
    int failuresLeft_ = 0;
};

}  // namespace engine
