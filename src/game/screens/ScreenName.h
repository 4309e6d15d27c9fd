#pragma once
// The ids of the game's full-screen views.

namespace muster {

enum class ScreenName {
    MENU = 0,
    INGAME = 1,
    BATTLE = 2,
    ENDGAME = 3,
    SLIMEGAME = 4,
    CHOOSELANGUAGE = 5,
    CHOOSEAGE = 6,
    LOADING = 7
};

}  // namespace muster
