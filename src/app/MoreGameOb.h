#pragma once
// One entry of the more-games list that remote configuration fills: a game of the maker's with
// its picture, store link and playable ad. Its text form joins it with the more-games views.

#include <string>

namespace muster {

struct MoreGameOb {
    std::string gameName;
    std::string icon;
    std::string gameId;
    int playOnClient = 0;
    int isStatic = 0;
    std::string playAbleAds;
    std::string linkStore;
};

}  // namespace muster
