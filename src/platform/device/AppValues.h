#pragma once
// The app's own configured values by name, as the host read them from its app configuration:
// the outside addresses (the time page, the store's web page, the fan page) and the package id.
// Values are texts; a missing one reads as the fallback. One belongs to each running engine.
// Main thread only.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class AppValues {
  public:
    // The running engine's values, made empty on first use.
    static AppValues& current();
    static AppValues& of(Engine& engine);

    std::string get(std::string_view name, std::string_view fallback = {}) const;
    void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
