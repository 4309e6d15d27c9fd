#include "bot/Policies.h"

namespace muster::bot {

// The situations of the game, each recognised by its controls (Names.h), in the order the bot
// asks them: the language and age choices (the game's screens and the start-up gates, which
// carry a close control too: the bot answers them rather than close them); then what lies over
// a screen before the screen under it (a popup or an ad over all; the
// chest and the result's multiplier over the result; the wheel and the offline coins over the
// menu), the screens before the run, and a lone unknown control last.
std::vector<std::unique_ptr<Policy>> allPolicies() {
    std::vector<std::unique_ptr<Policy>> all;
    all.push_back(foldPolicy());
    all.push_back(languagePolicy());
    all.push_back(agePolicy());
    all.push_back(popupPolicy());
    all.push_back(chestPolicy());
    all.push_back(resultPolicy());
    all.push_back(battlePolicy());
    all.push_back(spinPolicy());
    all.push_back(offlinePolicy());
    all.push_back(menuPolicy());
    all.push_back(backwardPolicy());
    all.push_back(runPolicy());
    all.push_back(lonePolicy());
    return all;
}

}  // namespace muster::bot
