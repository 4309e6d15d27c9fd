/*
 * Counts level ends heard on the analytics channel; the listener holds `this`, so the destructor
 * must remove it.
 */
#include "bot/Referee.h"

#include <cctype>

#include "platform/analytics/Analytics.h"

namespace muster::bot {

Referee::Referee(engine::Engine& engine) : engine_(engine) {
    listener_ = engine::Analytics::of(engine_).addListener(
        [this](std::string_view event, const engine::AnalyticsParams&) { ended_ += endsLevel(event); });
}

Referee::~Referee() {
    engine::Analytics::of(engine_).removeListener(listener_);
}

bool Referee::endsLevel(std::string_view event) {
    constexpr std::string_view kPrefix = "level_";
    if (event.substr(0, kPrefix.size()) != kPrefix) return false;
    event.remove_prefix(kPrefix.size());
    size_t digits = 0;
    while (digits < event.size() && std::isdigit(static_cast<unsigned char>(event[digits]))) ++digits;
    // "level_007_win" is down to "_win" after the digits go; "level_win" has none and is refused,
    // and so is any ending with more text after it.
    if (digits == 0) return false;
    event.remove_prefix(digits);
    return event == "_win" || event == "_lose" || event == "_over";
}

}  // namespace muster::bot
