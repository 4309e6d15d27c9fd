/*
 * Reads, changes, parses and writes JSON values. parse feeds the nlohmann parser's events to
 * Builder, which assembles the tree as they arrive; dump and dumpPretty go the other way, copying
 * the tree into the library's document through toOrdered. The plain readers answer a value of the
 * wrong kind with a fallback, and the index operators with a shared null. set and push instead
 * turn a value of the wrong kind into an empty container first.
 */
#include "platform/text/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/text/Numbers.h"

namespace engine {
namespace {

using Ordered = nlohmann::ordered_json;

// Returned by reference for anything not found, so it must outlive the call; this also lets
// lookups be chained through missing members.
const Json& sharedNull() {
    static const Json null;
    return null;
}

const std::string& sharedEmptyText() {
    static const std::string empty;
    return empty;
}

// Builds our value straight from the parser's events, so no intermediate document is made,
// and stops at once on nesting beyond the limit.
class Builder final : public nlohmann::json_sax<Ordered> {
  public:
    std::optional<Json> result;

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(int64_t(value))); }
    bool number_unsigned(number_unsigned_t value) override {
        // The parser reports non-negative integers here. Those up to 2^63 - 1 stay whole numbers;
        // larger ones become doubles and may lose their last digits.
        if (value <= uint64_t(std::numeric_limits<int64_t>::max())) return add(Json(int64_t(value)));
        return add(Json(double(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(double(value))); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::dict()); }
    bool key(string_t& name) override {
        // The key waits here until its value arrives. A nested container is placed as soon as it
        // opens, which uses up its key before the inner keys overwrite it.
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::list()); }
    bool end_array() override { return close(); }
    // Returning false ends the parse without an exception, and parse then answers with none.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // Places a finished value into the open container, or makes it the result.
    Json* place(Json value) {
        // Only the outermost value arrives with nothing open.
        if (stack_.empty()) {
            result = std::move(value);
            return &*result;
        }
        Json& parent = *stack_.back();
        if (parent.isList()) {
            parent.asList()->push_back(std::move(value));
            return &parent.asList()->back();
        }
        return &parent.asDict()->set(std::move(pendingKey_), std::move(value));
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        // Checked before the container is placed, so at most kMaxJsonDepth are open at once. Plain
        // values do not count towards the depth.
        if (int(stack_.size()) >= kMaxJsonDepth) return false;
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    // Pointers stay valid: only the innermost open container ever grows.
    std::vector<Json*> stack_;
    std::string pendingKey_;
};

// Calls itself for each nested value. The ordered document keeps members in the order they are
// inserted, so they are written in the order the Dict lists them.
Ordered toOrdered(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null:
            return nullptr;
        case Json::Kind::Bool:
            return value.asBool();
        case Json::Kind::Long:
            return value.asLong();
        case Json::Kind::Double:
            return value.asDouble();
        case Json::Kind::Text:
            return value.text();
        case Json::Kind::List: {
            Ordered out = Ordered::array();
            for (const Json& element : *value.asList()) out.push_back(toOrdered(element));
            return out;
        }
        case Json::Kind::Dict: {
            Ordered out = Ordered::object();
            for (const auto& [key, member] : *value.asDict()) out[key] = toOrdered(member);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

Json::Json(float value) {
    // The double nearest to the float's shortest text: 1.1f is kept as 1.1, not 1.100000023841858.
    if (!std::isfinite(value)) {
        // Infinities and NaN are kept as they are; the library writes them as null.
        value_ = double(value);
        return;
    }
    char buffer[64];
    auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Starts as the plain widening, which stays if the text cannot be read back.
    double widened = value;
    std::from_chars(buffer, printed.ptr, widened);
    value_ = widened;
}

// Nothing is converted: the number 1 or the text "true" gives the fallback.
bool Json::asBool(bool fallback) const {
    const bool* value = std::get_if<bool>(&value_);
    return value ? *value : fallback;
}

int64_t Json::asLong(int64_t fallback) const {
    if (const int64_t* value = std::get_if<int64_t>(&value_)) return *value;
    if (const double* value = std::get_if<double>(&value_)) {
        // Within the range where the conversion is defined.
        constexpr double kLimit = 9223372036854775808.0;  // 2^63
        // The cast cuts towards zero, so 2.9 gives 2 and -2.9 gives -2. Casting a double outside
        // the range would be undefined, hence the check first.
        if (std::isfinite(*value) && *value > -kLimit && *value < kLimit) return int64_t(*value);
    }
    return fallback;
}

// Differs from asLong: null counts as 0, fractions are rounded instead of cut, text is parsed, and
// a value that does not fit gives none.
std::optional<int32_t> Json::toInt32() const {
    constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    if (isNull()) return 0;
    if (const int64_t* value = std::get_if<int64_t>(&value_)) {
        if (*value < kLow || *value > kHigh) return std::nullopt;
        return int32_t(*value);
    }
    if (const double* value = std::get_if<double>(&value_)) {
        if (!std::isfinite(*value)) return std::nullopt;
        // 2.5 gives 2 and 3.5 gives 4. The range is checked after rounding, since 2147483647.5
        // rounds up to a value that no longer fits.
        const double rounded = std::nearbyint(*value);  // the default rounding: halves to even
        if (rounded < double(kLow) || rounded > double(kHigh)) return std::nullopt;
        return int32_t(rounded);
    }
    if (const std::string* value = std::get_if<std::string>(&value_)) return tryParseInt(*value);
    return std::nullopt;
}

double Json::asDouble(double fallback) const {
    if (const double* value = std::get_if<double>(&value_)) return *value;
    // Whole numbers beyond 2^53 may be rounded, as a double cannot hold them all.
    if (const int64_t* value = std::get_if<int64_t>(&value_)) return double(*value);
    return fallback;
}

std::string Json::asText(std::string fallback) const {
    const std::string* value = std::get_if<std::string>(&value_);
    return value ? *value : fallback;
}

// Gives a reference where asText gives a copy, so the result must not be kept after this value
// changes or goes away.
const std::string& Json::text() const {
    const std::string* value = std::get_if<std::string>(&value_);
    return value ? *value : sharedEmptyText();
}

const Json& Json::operator[](std::string_view key) const {
    // A missing key and a member that holds null look the same here; contains tells them apart.
    if (const Dict* dict = asDict())
        if (const Json* member = dict->find(key)) return *member;
    return sharedNull();
}

const Json& Json::operator[](size_t index) const {
    if (const List* list = asList())
        if (index < list->size()) return (*list)[index];
    return sharedNull();
}

bool Json::contains(std::string_view key) const {
    const Dict* dict = asDict();
    return dict && dict->contains(key);
}

size_t Json::size() const {
    if (const Dict* dict = asDict()) return dict->size();
    if (const List* list = asList()) return list->size();
    return 0;
}

Json& Json::set(std::string key, Json value) {
    // A default value becomes a dict on its first set, but a list or text loses its content.
    if (!isDict()) value_ = Dict();
    return asDict()->set(std::move(key), std::move(value));
}

Json& Json::push(Json value) {
    if (!isList()) value_ = List();
    asList()->push_back(std::move(value));
    return asList()->back();
}

bool Json::erase(std::string_view key) {
    Dict* dict = asDict();
    return dict && dict->erase(key);
}

std::string Json::dump() const {
    // An indent of -1 puts everything on one line. With replace, bytes that are not valid UTF-8
    // become the replacement character instead of raising an exception.
    return toOrdered(*this).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

std::string Json::dumpPretty(int indent) const {
    // A negative indent would mean the one-line form to the library, so it is raised to 0, which
    // still breaks lines.
    return toOrdered(*this).dump(indent < 0 ? 0 : indent, ' ', false, Ordered::error_handler_t::replace);
}

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    // The closing true asks for strict parsing: anything but white space after the value makes it
    // fail.
    bool ok =
        Ordered::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    // A parse that stops midway can leave a half-built result behind, so having a result is not
    // enough.
    if (!ok || !builder.result) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace engine
