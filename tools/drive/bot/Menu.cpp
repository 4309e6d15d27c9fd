// The menu: Play.

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

std::unique_ptr<Policy> menuPolicy() {
    return std::make_unique<OneControl>("menu", std::vector<std::string>{"Play"}, false);
}

}  // namespace muster::bot
