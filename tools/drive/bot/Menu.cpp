// The menu: Play (its control is the field startButton).

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

std::unique_ptr<Policy> menuPolicy() {
    return std::make_unique<OneControl>("menu", std::vector<std::string>{"startButton"}, false);
}

}  // namespace muster::bot
