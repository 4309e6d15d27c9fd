#pragma once
// A map that walks its entries in the order they were first inserted. Writing an existing key
// replaces its value in place; erasing keeps the order of the rest. Lookups are hashed, and
// text-keyed maps can be searched with a string_view without building a string.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Hash that lets std::string keys be found by string_view or const char*.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class K>
struct OrderedMapHash {
    using type = std::hash<K>;
};
template <>
struct OrderedMapHash<std::string> {
    using type = TextHash;
};

template <class K, class V>
class OrderedMap {
  public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const Entry& at(size_t position) const { return entries_.at(position); }

    template <class Key>
    bool contains(const Key& key) const {
        return index_.find(key) != index_.end();
    }
    template <class Key>
    V* find(const Key& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <class Key>
    const V* find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // The stored value, or `fallback` when the key is absent.
    template <class Key>
    V get(const Key& key, V fallback = V()) const {
        const V* value = find(key);
        return value ? *value : fallback;
    }

    // Stores the value; a new key goes to the end, an existing one keeps its place.
    V& set(K key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second = std::move(value);
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return entries_.back().second;
    }
    // The value under the key, default-made at the end when absent.
    V& operator[](const K& key) {
        if (V* value = find(key)) return *value;
        return set(key, V());
    }

    template <class Key>
    bool erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + std::ptrdiff_t(position));
        for (size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t, typename OrderedMapHash<K>::type, std::equal_to<>> index_;
};

}  // namespace engine
