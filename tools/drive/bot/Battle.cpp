// The battle board: the fight starts with Fight once the preparation opens.

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

std::unique_ptr<Policy> battlePolicy() {
    return std::make_unique<OneControl>("battle", std::vector<std::string>{"Fight"}, false);
}

}  // namespace muster::bot
