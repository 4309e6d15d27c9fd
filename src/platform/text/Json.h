#pragma once
// A JSON value of our own: null, bool, integer (64-bit), double, text, list or dictionary, with
// dictionary members kept in insertion order. The reader never throws: bad text gives no value
// (or the caller's fallback), and so does nesting deeper than kMaxJsonDepth. The writer prints
// compact text; a float member is stored as the double of its shortest text, so 1.1f writes
// "1.1". Remote values are decoded into this same shape (text-keyed dictionaries and lists).
// It is also the one JSON type of the authored tables under assets/, which are read through
// `TableReader` (platform/text/TableReader.h); the parser behind it stays inside Json.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/text/OrderedMap.h"

namespace engine {

inline constexpr int kMaxJsonDepth = 256;

class Json {
  public:
    enum class Kind { Null, Bool, Long, Double, Text, List, Dict };
    using List = std::vector<Json>;
    using Dict = OrderedMap<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    // Any integer type; unsigned values above the int64 range wrap.
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Json(T value) : value_(int64_t(value)) {}
    Json(double value) : value_(value) {}
    Json(float value);
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(List value) : value_(std::move(value)) {}
    Json(Dict value) : value_(std::move(value)) {}
    static Json list() { return Json(List()); }
    static Json dict() { return Json(Dict()); }

    Kind kind() const { return Kind(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isLong() const { return kind() == Kind::Long; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const { return isLong() || isDouble(); }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isDict() const { return kind() == Kind::Dict; }

    // Typed reads; a value of another kind gives the fallback. Numbers convert between integer
    // and double (a double is truncated toward zero, and must fit).
    bool asBool(bool fallback = false) const;
    int64_t asLong(int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asText(std::string fallback = {}) const;
    // The general conversion to a 32-bit integer that remote and authored values are read with:
    // null gives 0; an integer, or a text holding a decimal integer, gives its value; a
    // fractional number is rounded to the nearest whole number, halves to even. Anything else
    // (a bool, a list, a dictionary, a text of another form, a value outside the 32-bit range,
    // NaN or an infinity) gives none: the caller treats it as a malformed value.
    std::optional<int32_t> toInt32() const;
    // The text itself, or an empty one for any other kind.
    const std::string& text() const;

    const List* asList() const { return std::get_if<List>(&value_); }
    List* asList() { return std::get_if<List>(&value_); }
    const Dict* asDict() const { return std::get_if<Dict>(&value_); }
    Dict* asDict() { return std::get_if<Dict>(&value_); }

    // Member or element; a shared null when it is absent or this is not a dictionary or list.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    const Json& operator[](int index) const { return (*this)[size_t(index < 0 ? -1 : index)]; }
    bool contains(std::string_view key) const;
    // Members of a dictionary, elements of a list, 0 otherwise.
    size_t size() const;

    // Writes a member; a value that is not a dictionary becomes an empty one first.
    Json& set(std::string key, Json value);
    // Appends an element; a value that is not a list becomes an empty one first.
    Json& push(Json value);
    bool erase(std::string_view key);

    bool operator==(const Json& other) const { return value_ == other.value_; }

    // Compact JSON text. Texts that are not valid UTF-8 have their bad bytes replaced.
    std::string dump() const;
    // Indented by `indent` spaces per level.
    std::string dumpPretty(int indent = 2) const;

    static std::optional<Json> parse(std::string_view text);
    static Json parseOr(std::string_view text, Json fallback = Json()) {
        auto value = parse(text);
        return value ? std::move(*value) : std::move(fallback);
    }

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Dict> value_;
};

}  // namespace engine
