#include "platform/core/Teardown.h"

#include <vector>

namespace engine::Teardown {
namespace {
// Filled by static initialisers before main and read on the main thread, so it needs no lock.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

bool add(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void run() {
    for (auto& reset : resets()) reset();
}

}  // namespace engine::Teardown
