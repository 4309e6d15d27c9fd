#pragma once
// The app's keys by name: the members of the app configuration whose names end in "_key" or
// "_secret" (the ingest key, the attribution developer key, the ad partners' keys). They never
// reach `AppValues`, which any code may read and print; only the few senders that put a key on
// the wire read it here, by its exact name. The host installs the reader with the keys it read
// and masks each of them in every log line. Main thread only.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class AppKeys {
  public:
    AppKeys() = default;
    explicit AppKeys(std::map<std::string, std::string, std::less<>> keys) : keys_(std::move(keys)) {}

    // Whether a configuration member's name makes it a key.
    static bool isKeyName(std::string_view name) {
        return name.ends_with("_key") || name.ends_with("_secret");
    }

    // The engine's reader, or null when the host installed none.
    static const AppKeys* of(const Engine& engine);
    // The named key of the running engine; empty when there is no reader, no such key, or the
    // name is not a key's name.
    static std::string read(std::string_view name);

    std::string get(std::string_view name) const;

  private:
    std::map<std::string, std::string, std::less<>> keys_;
};

}  // namespace engine
