#pragma once
// Process-wide state that belongs to one run of the engine (the log's filter, object numbers,
// the Java bridge's classes and listeners) registers its reset here. The engine runs every reset
// when it is torn down, so that one process can launch, quit and launch again as if fresh, and
// the engine need not know who holds such state.
//
//   [[maybe_unused]] const bool kResets = Teardown::add([] { reset(); });

#include <functional>

namespace engine::Teardown {
// Registers a reset; returns true so that a file can register from a static initialiser.
bool add(std::function<void()> reset);
// Runs every registered reset, in registration order.
void run();
}  // namespace engine::Teardown
