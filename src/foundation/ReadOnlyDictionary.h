#pragma once
// A read-only view of a dictionary kept by reference: reads go to the wrapped dictionary (its
// owner's changes show through), every change throws a NotSupportedError "This dictionary is
// read-only" and leaves the dictionary untouched.

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace muster {

// A change that the object does not support.
class NotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

template <class TKey, class TValue>
class ReadOnlyDictionary {
  public:
    using Map = std::map<TKey, TValue>;
    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary.count(key) > 0; }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) return false;
        value = it->second;
        return true;
    }
    // Throws std::out_of_range for a missing key, as the wrapped dictionary's read does.
    const TValue& operator[](const TKey& key) const { return _dictionary.at(key); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, value] : _dictionary) keys.push_back(key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [key, value] : _dictionary) values.push_back(value);
        return values;
    }
    size_t Count() const { return _dictionary.size(); }
    bool Contains(const std::pair<const TKey, TValue>& item) const {
        auto it = _dictionary.find(item.first);
        return it != _dictionary.end() && it->second == item.second;
    }
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _dictionary.size())
            throw std::out_of_range("the array is too small");
        for (const auto& item : _dictionary) array[arrayIndex++] = item;
    }
    bool IsReadOnly() const { return true; }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    [[noreturn]] void Add(const TKey&, const TValue&) { refuse(); }
    [[noreturn]] void Add(const std::pair<const TKey, TValue>&) { refuse(); }
    [[noreturn]] bool Remove(const TKey&) { refuse(); }
    [[noreturn]] bool Remove(const std::pair<const TKey, TValue>&) { refuse(); }
    [[noreturn]] void Set(const TKey&, const TValue&) { refuse(); }
    [[noreturn]] void Clear() { refuse(); }

  private:
    [[noreturn]] static void refuse() { throw NotSupportedError("This dictionary is read-only"); }
    const Map& _dictionary;
};

}  // namespace muster
