// A popup or an ad over the screen: its close button, once it takes taps (an ad's comes after a
// while, so the bot sits through the ad until then).

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

std::unique_ptr<Policy> popupPolicy() {
    return std::make_unique<OneControl>("popup", std::vector<std::string>{"Close", "X"}, true);
}

}  // namespace muster::bot
