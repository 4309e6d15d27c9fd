#pragma once
// A typed key of the settings store: a stored name with its kind (a 32-bit integer, a float or a
// text) and the default a read gives while the key was never written. Every stored key is named
// once, on its owner's key list, and read and written through PlayerPrefsBase::get and ::set:
//   shell (launch, day, status, gates, guards)      app/ShellKeys.h
//   ads (the app-open configuration, remove-ads)    ads/core/AdKeys.h
//   analytics, remote configuration, purchases      services/ServiceKeys.h
//   the foundation's own (country, log, balances)   foundation/FoundationKeys.h
//   the game's options and progress                 foundation/GameKeys.h (PlayerPrefsUtil's)
//
// Adding a key is one line in its owner's list, one of
//   KEY(Int, kLaunches, "mem_gl_count_play", 0)              kind, name in code, stored name, default
//   FAMILY(Int, kModeLevel, "game_res_lv_", 1)               keys made at run time: a prefix and an id
//   READ_AS(kOpenAdShowAtOrNever, kOpenAdShowAt, -1)         another reader's default of a key above
// with the kind Int, Float or Text; a new owner's list also joins the table in PrefKeyLists.cpp.
// A stored name that stands twice on the lists (on one or two) stops the build (PrefKeyLists.h),
// and tools/check_keys.sh finds a stored name spelled anywhere else in src/. A key that different
// readers read with different defaults has one KEY line and a READ_AS line per other default, so
// that its list shows every default there is; each reader keeps its own.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace muster {

enum class PrefKind { Int, Float, Text };

template <class T, PrefKind K>
struct BasicPrefKey {
    using Value = T;
    static constexpr PrefKind kind = K;
    std::string_view name;
    T fallback;

    // The same key read with another default (see READ_AS).
    constexpr BasicPrefKey readAs(T other) const { return {name, other}; }
};

using IntKey = BasicPrefKey<int, PrefKind::Int>;
using FloatKey = BasicPrefKey<float, PrefKind::Float>;
using TextKey = BasicPrefKey<std::string_view, PrefKind::Text>;

// A key of a family, made at run time. It converts to the plain key, whose name views its own, so
// it must outlive that key: handing it straight to PlayerPrefsBase::get or ::set does.
template <class Key>
class ComposedKey {
  public:
    ComposedKey(std::string name, typename Key::Value fallback)
        : name_(std::move(name)), fallback_(fallback) {}
    operator Key() const { return {name_, fallback_}; }

  private:
    std::string name_;
    typename Key::Value fallback_;
};

// Keys composed of a fixed prefix and an id (a level number, a resource's name), all of one kind
// and default.
template <class Key>
struct PrefKeyFamily {
    std::string_view prefix;
    typename Key::Value fallback;

    ComposedKey<Key> operator()(std::string_view id) const {
        return {std::string(prefix) + std::string(id), fallback};
    }
    ComposedKey<Key> operator()(int id) const { return {std::string(prefix) + std::to_string(id), fallback}; }
};

// One line of a key list as the build checks it and the tests walk it.
struct PrefKeyEntry {
    enum class Form { Key, Family, ReadAs };
    std::string_view name;  // the stored name, or the family's prefix
    PrefKind kind = PrefKind::Int;
    Form form = Form::Key;
    int intDefault = 0;
    float floatDefault = 0;
    std::string_view textDefault;

    template <class T, PrefKind K>
    static constexpr PrefKeyEntry of(const BasicPrefKey<T, K>& key, Form form = Form::Key) {
        PrefKeyEntry e{key.name, K, form};
        if constexpr (K == PrefKind::Int) e.intDefault = key.fallback;
        if constexpr (K == PrefKind::Float) e.floatDefault = key.fallback;
        if constexpr (K == PrefKind::Text) e.textDefault = key.fallback;
        return e;
    }
    template <class Key>
    static constexpr PrefKeyEntry of(const PrefKeyFamily<Key>& family) {
        return of(Key{family.prefix, family.fallback}, Form::Family);
    }
};

// One owner's key list.
struct PrefKeyList {
    std::string_view owner;
    std::span<const PrefKeyEntry> entries;
};

}  // namespace muster

// The definitions a list expands to: the typed keys, and the table `table` of its lines.
#define MUSTER_PREF_KEY_DEFINE(kind, id, name, value) inline constexpr ::muster::kind##Key id{name, value};
#define MUSTER_PREF_FAMILY_DEFINE(kind, id, prefix, value) \
    inline constexpr ::muster::PrefKeyFamily<::muster::kind##Key> id{prefix, value};
#define MUSTER_PREF_READ_AS_DEFINE(id, key, value) inline constexpr auto id = key.readAs(value);
#define MUSTER_PREF_KEY_ENTRY(kind, id, name, value) ::muster::PrefKeyEntry::of(id),
#define MUSTER_PREF_FAMILY_ENTRY(kind, id, prefix, value) ::muster::PrefKeyEntry::of(id),
#define MUSTER_PREF_READ_AS_ENTRY(id, key, value) \
    ::muster::PrefKeyEntry::of(id, ::muster::PrefKeyEntry::Form::ReadAs),
// The table ends in a blank line of its own, so that an empty list still makes one; the span
// leaves it out.
#define MUSTER_PREF_KEY_LIST(table, LIST)                                               \
    LIST(MUSTER_PREF_KEY_DEFINE, MUSTER_PREF_FAMILY_DEFINE, MUSTER_PREF_READ_AS_DEFINE) \
    inline constexpr ::muster::PrefKeyEntry table##Lines[] = {                          \
        LIST(MUSTER_PREF_KEY_ENTRY, MUSTER_PREF_FAMILY_ENTRY,                           \
             MUSTER_PREF_READ_AS_ENTRY)::muster::PrefKeyEntry{}};                       \
    inline constexpr std::span<const ::muster::PrefKeyEntry> table{table##Lines, std::size(table##Lines) - 1};
