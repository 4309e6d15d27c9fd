#pragma once
// The player's own record: the levels of the three menu upgrades and how many units of each
// kind were bought with coins. Stored as one JSON object of named integers; reading ignores
// members it does not know, gives 0 for missing ones and holds a stored level to the int range
// and to the first level from below.

#include <optional>
#include <string>
#include <string_view>

namespace muster {

struct UserData {
    int level = 1;
    int levelHealth = 1;
    int levelPower = 1;
    int levelCoin = 1;
    int meleeBought = 0;
    int rangerBought = 0;
    int bonusFactor = 1;

    std::string toJson() const;
    // None when the text is not a JSON object.
    static std::optional<UserData> fromJson(std::string_view text);
};

}  // namespace muster
