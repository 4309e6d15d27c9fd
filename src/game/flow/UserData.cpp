#include "game/flow/UserData.h"

#include <nlohmann/json.hpp>

namespace muster {

namespace {
using Json = nlohmann::ordered_json;

int memberOf(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return 0;
    return it->get<int>();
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
