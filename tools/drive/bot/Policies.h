#pragma once
// The policies, one file each; `allPolicies` (Policies.cpp) puts them in order.

#include <memory>

#include "bot/Policy.h"

namespace muster::bot {

std::unique_ptr<Policy> foldPolicy();      // Fold.cpp: a collapsible ad unfolded over the game
std::unique_ptr<Policy> popupPolicy();     // Popup.cpp: popups, notices and ads
std::unique_ptr<Policy> languagePolicy();  // FirstPlay.cpp: the language screen
std::unique_ptr<Policy> agePolicy();       // FirstPlay.cpp: the age screen
std::unique_ptr<Policy> chestPolicy();     // Chest.cpp: the key chest
std::unique_ptr<Policy> resultPolicy();    // Result.cpp: the result and its multiplier
std::unique_ptr<Policy> battlePolicy();    // Battle.cpp: the battle board
std::unique_ptr<Policy> spinPolicy();      // Spin.cpp: the lucky wheel
std::unique_ptr<Policy> offlinePolicy();   // Offline.cpp: the offline coins
std::unique_ptr<Policy> menuPolicy();      // Menu.cpp: the menu, its upgrades and its wheel
std::unique_ptr<Policy> backwardPolicy();  // Backward.cpp: the crowd's run in the backward mode
std::unique_ptr<Policy> runPolicy();       // Run.cpp: the crowd's run
std::unique_ptr<Policy> lonePolicy();      // Lone.cpp: a lone control on an unknown screen

}  // namespace muster::bot
