#pragma once
// The services layer's one door to the engine's key/value settings store: typed reads that each
// name their own default, and writes that every later read sees at once. The store decides when
// values reach the disk (it commits once a frame). There is one shared wrapper, made on first
// use; it holds no state of its own. Main thread only.

#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace muster {

class PlayerPrefsBase {
  public:
    static PlayerPrefsBase& Instance();

    int getInt(std::string_view key, int defaultValue) const;
    void setInt(std::string_view key, int value) const;
    float getFloat(std::string_view key, float defaultValue) const;
    void setFloat(std::string_view key, float value) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    void setString(std::string_view key, std::string_view value) const;
    bool HasKey(std::string_view key) const;
    // The key unchanged.
    std::string getKey(std::string_view key) const { return std::string(key); }

  private:
    PlayerPrefsBase() = default;
    engine::Settings& store() const;
};

}  // namespace muster
