#pragma once
// The policies, one file each; `allPolicies` (Policies.cpp) puts them in order.

#include <memory>

#include "bot/Policy.h"

namespace muster::bot {

std::unique_ptr<Policy> popupPolicy();     // Popup.cpp: popups and ads
std::unique_ptr<Policy> languagePolicy();  // FirstPlay.cpp: the language gate
std::unique_ptr<Policy> agePolicy();       // FirstPlay.cpp: the age gate
std::unique_ptr<Policy> resultPolicy();    // Result.cpp: the result card
std::unique_ptr<Policy> menuPolicy();      // Menu.cpp: the menu
std::unique_ptr<Policy> runPolicy();       // Run.cpp: the crowd's run
std::unique_ptr<Policy> battlePolicy();    // Battle.cpp: the battle board

}  // namespace muster::bot
