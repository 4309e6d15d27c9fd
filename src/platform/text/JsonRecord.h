#pragma once
// The field-name serialiser for plain records. A record names its fields once, in order:
//
//   struct PlayerData {
//       int coins = 0;
//       std::string name;
//       std::vector<int> levels;
//       template <class Fields>
//       void fields(Fields& f) { f("coins", coins); f("name", name); f("levels", levels); }
//   };
//
// `toJson` writes the fields in that order under the given member rules; `fromJson` reads the
// members that are present and of a fitting kind, and leaves every other field as it was.
// Fields may be bool, integers, float, double, std::string, Json, std::optional, std::vector,
// text-keyed OrderedMap and other records. The rules apply to the members of records only;
// Json values and maps are written whole, a null as JSON null.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/Json.h"

namespace engine {

// Which members of a record the writer leaves out.
struct MemberRules {
    bool skipNull = false;            // Json null and empty optionals
    bool skipDefault = false;         // false, 0, 0.0 and nulls
    bool skipEmptyText = false;       // empty texts
    bool skipMinusOneDouble = false;  // double members equal to -1 (float members stay)

    // Everything written: what plain records (player data, saved board) use.
    static constexpr MemberRules writeAll() { return {}; }
    // The event log's rules: no nulls, no defaults, no empty texts, no doubles of -1.
    static constexpr MemberRules eventLog() { return {true, true, true, true}; }
};

namespace json_detail {

struct FieldProbe {
    template <class U>
    void operator()(std::string_view, U&) {}
};

template <class T>
concept Record = requires(T& record, FieldProbe& probe) {
    record.fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class U>
struct IsVector<std::vector<U>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class U>
struct IsTextMap<OrderedMap<std::string, U>> : std::true_type {};

template <class T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
bool included(const T& value, const MemberRules& rules) {
    if constexpr (std::is_same_v<T, std::string>) {
        return !(rules.skipEmptyText && value.empty());
    } else if constexpr (std::is_same_v<T, bool>) {
        return !(rules.skipDefault && !value);
    } else if constexpr (kIsInteger<T> || std::is_same_v<T, float>) {
        return !(rules.skipDefault && value == 0);
    } else if constexpr (std::is_same_v<T, double>) {
        if (rules.skipMinusOneDouble && value == -1.0) return false;
        return !(rules.skipDefault && value == 0);
    } else if constexpr (std::is_same_v<T, Json>) {
        return !((rules.skipNull || rules.skipDefault) && value.isNull());
    } else if constexpr (IsOptional<T>::value) {
        return value.has_value() || !(rules.skipNull || rules.skipDefault);
    } else {
        return true;
    }
}

template <class T>
Json write(const T& value, const MemberRules& rules);

struct FieldWriter {
    Json& out;
    const MemberRules& rules;
    template <class U>
    void operator()(std::string_view name, const U& value) {
        if (included(value, rules)) out.set(std::string(name), write(value, rules));
    }
};

template <class T>
Json write(const T& value, const MemberRules& rules) {
    if constexpr (Record<T>) {
        Json out = Json::dict();
        FieldWriter writer{out, rules};
        // fields() takes the record by reference for reading too; the writer only looks.
        const_cast<T&>(value).fields(writer);
        return out;
    } else if constexpr (IsVector<T>::value) {
        Json out = Json::list();
        for (const auto& element : value) out.push(write(element, rules));
        return out;
    } else if constexpr (IsOptional<T>::value) {
        return value ? write(*value, rules) : Json();
    } else if constexpr (IsTextMap<T>::value) {
        Json out = Json::dict();
        for (const auto& [key, member] : value) out.set(key, write(member, MemberRules::writeAll()));
        return out;
    } else {
        return Json(value);
    }
}

template <class T>
bool read(const Json& in, T& out);

struct FieldReader {
    const Json& in;
    template <class U>
    void operator()(std::string_view name, U& value) {
        if (in.contains(name)) read(in[name], value);
    }
};

template <class T>
bool read(const Json& in, T& out) {
    if constexpr (Record<T>) {
        if (!in.isDict()) return false;
        FieldReader reader{in};
        out.fields(reader);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.isList()) return false;
        out.clear();
        for (const Json& element : *in.asList()) read(element, out.emplace_back());
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (in.isNull()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!read(in, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsTextMap<T>::value) {
        if (!in.isDict()) return false;
        out.clear();
        for (const auto& [key, member] : *in.asDict()) read(member, out[key]);
        return true;
    } else if constexpr (std::is_same_v<T, Json>) {
        out = in;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.isText()) return false;
        out = in.text();
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.isBool()) return false;
        out = in.asBool();
        return true;
    } else if constexpr (kIsInteger<T>) {
        if (!in.isNumber()) return false;
        out = T(in.asLong());
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.isNumber()) return false;
        out = T(in.asDouble());
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
    }
}

}  // namespace json_detail

template <class T>
Json toJson(const T& value, const MemberRules& rules = MemberRules::writeAll()) {
    return json_detail::write(value, rules);
}
template <class T>
std::string toJsonText(const T& value, const MemberRules& rules = MemberRules::writeAll()) {
    return toJson(value, rules).dump();
}

// Reads into an existing value; false when the JSON does not have the value's shape.
template <class T>
bool fromJson(const Json& json, T& value) {
    return json_detail::read(json, value);
}
// False, with the value untouched, when the text is not JSON of the value's shape.
template <class T>
bool fromJsonText(std::string_view text, T& value) {
    auto json = Json::parse(text);
    if (!json) return false;
    T copy = value;
    if (!json_detail::read(*json, copy)) return false;
    value = std::move(copy);
    return true;
}
template <class T>
std::optional<T> fromJsonText(std::string_view text) {
    T value{};
    if (!fromJsonText(text, value)) return std::nullopt;
    return value;
}

}  // namespace engine
