#include "bot/Policies.h"

namespace muster::bot {

std::vector<std::unique_ptr<Policy>> allPolicies() {
    std::vector<std::unique_ptr<Policy>> all;
    all.push_back(popupPolicy());
    all.push_back(languagePolicy());
    all.push_back(agePolicy());
    all.push_back(resultPolicy());
    all.push_back(battlePolicy());
    all.push_back(menuPolicy());
    all.push_back(runPolicy());
    return all;
}

}  // namespace muster::bot
