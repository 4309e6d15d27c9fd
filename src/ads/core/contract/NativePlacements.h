#pragma once
// The native placements of the game's screens. A placement's name is "nt_" followed by the
// value's name ("nt_win"); the language gate's is "nt_chose_langage", as the start-up
// controller asks for it.

#include <string_view>

namespace muster {

enum class E_PlacementNative {
    nt_default,
    nt_main,
    nt_win,
    nt_lose,
    nt_setting,
    nt_luckyspin,
    nt_shop,
    nt_chose_langage,
};

constexpr std::string_view placementName(E_PlacementNative placement) {
    switch (placement) {
        case E_PlacementNative::nt_default:
            return "nt_default";
        case E_PlacementNative::nt_main:
            return "nt_main";
        case E_PlacementNative::nt_win:
            return "nt_win";
        case E_PlacementNative::nt_lose:
            return "nt_lose";
        case E_PlacementNative::nt_setting:
            return "nt_setting";
        case E_PlacementNative::nt_luckyspin:
            return "nt_luckyspin";
        case E_PlacementNative::nt_shop:
            return "nt_shop";
        case E_PlacementNative::nt_chose_langage:
            return "nt_chose_langage";
    }
    return "nt_default";
}

}  // namespace muster
