#include "game/flow/UserData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace muster {

namespace {
using Json = nlohmann::ordered_json;
constexpr int kFirstLevel = 1;

// Read wide and held to the int range: a stored number beyond it must not wrap into a level or
// a cost of the other sign.
int memberOf(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return 0;
    if (it->is_number_unsigned()) return int(std::min<uint64_t>(it->get<uint64_t>(), uint64_t(INT_MAX)));
    if (it->is_number_integer())
        return int(std::clamp<int64_t>(it->get<int64_t>(), int64_t(INT_MIN), int64_t(INT_MAX)));
    double v = it->get<double>();
    if (std::isnan(v)) return 0;
    return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

// An upgrade's level as stored, held at the first level from below as well: a level under it
// would give a cost under nothing, which every balance passes and which pays coins at each tap.
// A missing member still reads as 0.
int levelOf(const Json& object, const char* name) {
    return object.contains(name) ? std::max(memberOf(object, name), kFirstLevel) : 0;
}
}  // namespace

std::string UserData::toJson() const {
    Json j;
    j["level"] = level;
    j["levelHealth"] = levelHealth;
    j["levelPower"] = levelPower;
    j["levelCoin"] = levelCoin;
    j["meleeBought"] = meleeBought;
    j["rangerBought"] = rangerBought;
    j["bonusFactor"] = bonusFactor;
    return j.dump();
}

std::optional<UserData> UserData::fromJson(std::string_view text) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    UserData d;
    d.level = levelOf(j, "level");
    d.levelHealth = levelOf(j, "levelHealth");
    d.levelPower = levelOf(j, "levelPower");
    d.levelCoin = levelOf(j, "levelCoin");
    d.meleeBought = memberOf(j, "meleeBought");
    d.rangerBought = memberOf(j, "rangerBought");
    d.bonusFactor = memberOf(j, "bonusFactor");
    return d;
}

}  // namespace muster
