/*
 * Hands out rising instance ids from 1, with a reset of the counter registered at Teardown.
 */
#include "platform/core/Handle.h"

#include "platform/core/Teardown.h"

namespace engine {
namespace {
int g_lastId = 0;
[[maybe_unused]] const bool kIdsReset = Teardown::add([] { g_lastId = 0; });
}  // namespace

int Object::nextId() {
    return ++g_lastId;
}

}  // namespace engine
