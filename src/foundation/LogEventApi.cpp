#include "foundation/LogEventApi.h"

namespace muster {

void LogEventApi::logLogin() {}
void LogEventApi::pushMemLog() {}
void LogEventApi::logResource(int, std::string_view, std::string_view, int, std::string_view, int, int, int,
                              std::string_view) {}

}  // namespace muster
