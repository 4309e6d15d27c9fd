#pragma once
// Keys the engine knows, for debug keys and the desktop's back button. Printable keys carry
// their lower-case ASCII code, so `keyFor('r')` names the R key; the rest sit above 255.

namespace engine {

enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    F1 = 256,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Left,
    Right,
    Up,
    Down,
    Back,  // a phone's back button
};

// The key that types `c` (letters in either case, digits and punctuation); None otherwise.
constexpr Key keyFor(char c) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return (c > ' ' && c < 127) ? Key(int(c)) : Key::None;
}

}  // namespace engine
