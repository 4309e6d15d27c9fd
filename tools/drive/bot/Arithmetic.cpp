/*
 * Splits a gate's label into a leading operator and a whole number that must fill the rest, then
 * applies them to the crowd.
 */
#include "bot/Arithmetic.h"

#include <algorithm>
#include <charconv>

namespace muster::bot {

std::optional<int> afterGate(std::string_view label, int crowd) {
    constexpr std::string_view kDivide = "\xc3\xb7";  // ÷
    char op = 0;
    // The sign is two bytes in UTF-8, so it is matched as a prefix before the one-byte operators.
    if (label.substr(0, kDivide.size()) == kDivide) {
        op = '/';
        label.remove_prefix(kDivide.size());
    } else if (!label.empty()) {
        op = label[0];
        label.remove_prefix(1);
    }
    int amount = 0;
    auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), amount);
    // from_chars accepts a minus itself, so "+-5" parses and is refused here, as are "x3a" and a
    // bare "+".
    if (error != std::errc() || end != label.data() + label.size() || amount < 0) return std::nullopt;
    switch (op) {
        case '+':
            return crowd + amount;
        case '-':
            return std::max(0, crowd - amount);
        case 'x':
        case 'X':
        case '*':
            return crowd * amount;
        case '/':
            if (amount == 0) return std::nullopt;
            return crowd / amount;
        default:
            return std::nullopt;
    }
}

}  // namespace muster::bot
