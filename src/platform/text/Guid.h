#pragma once
// Random GUIDs for the analytics: the identifiers that name an install, a session or a record
// to the outside services. They come from the engine's seeded random source (pass
// `Engine::random()`), so a run with a given seed makes the same identifiers every time.

#include <string>

#include "platform/time/Clocks.h"

namespace engine {

// A version-4 GUID in its usual text form: 32 lower-case hex digits in groups of 8-4-4-4-12,
// with the version digit "4" and the variant digit one of "8", "9", "a" or "b".
std::string randomGuid(Random& random);

}  // namespace engine
