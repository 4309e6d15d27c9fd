// The result screen: its Continue button, once it takes taps.

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

std::unique_ptr<Policy> resultPolicy() {
    return std::make_unique<OneControl>("result", std::vector<std::string>{"continueBtn"}, true);
}

}  // namespace muster::bot
