#include "game/flow/UserData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace muster {

namespace {
using Json = nlohmann::ordered_json;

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
    d.level = memberOf(j, "level");
    d.levelHealth = memberOf(j, "levelHealth");
    d.levelPower = memberOf(j, "levelPower");
    d.levelCoin = memberOf(j, "levelCoin");
    d.meleeBought = memberOf(j, "meleeBought");
    d.rangerBought = memberOf(j, "rangerBought");
    d.bonusFactor = memberOf(j, "bonusFactor");
    return d;
}

}  // namespace muster
