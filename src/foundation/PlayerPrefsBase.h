#pragma once
// The services layer's one door to the engine's key/value settings store: typed reads that each
// name their own default, and writes that every later read sees at once. The store decides when
// values reach the disk (it commits once a frame). There is one shared wrapper, made on first
// use; it holds no state of its own. Main thread only.
//
// The services layer and the game read and write through typed keys (foundation/PrefKey.h), each
// named once on its owner's key list; the plain operations by name remain for names that come
// from outside (a script, a test).

#include <string>
#include <string_view>

#include "foundation/PrefKey.h"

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

    // Reads give the key's default while it was never written.
    int get(IntKey key) const { return getInt(key.name, key.fallback); }
    float get(FloatKey key) const { return getFloat(key.name, key.fallback); }
    std::string get(TextKey key) const { return getString(key.name, key.fallback); }
    void set(IntKey key, int value) const { setInt(key.name, value); }
    void set(FloatKey key, float value) const { setFloat(key.name, value); }
    void set(TextKey key, std::string_view value) const { setString(key.name, value); }
    // A long text handed over without a copy (a cache written whole).
    void setMoved(TextKey key, std::string value) const;
    // The key unchanged.
    std::string getKey(std::string_view key) const { return std::string(key); }

  private:
    PlayerPrefsBase() = default;
    engine::Settings& store() const;
};

}  // namespace muster
