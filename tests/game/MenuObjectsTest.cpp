// What the menu holds over levels of play. The bot plays the whole app headless from a fresh
// install, as the driver's `play` does, on the app's own simulated clock; at each menu the objects
// outside the coming level's own trees (its track and board, the scenery) and outside the pools
// are counted, and outside the reserve's buttons, which show the army's spare units. Those are the
// app's lasting objects: a level that leaves anything behind (a board unit that never fought, a
// burst, a bar, a tween) makes them grow from menu to menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bot/Bot.h"
#include "game/screens/AllyInventory.h"
#include "host/App.h"
#include "host/TempDir.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"

namespace {

// Nine levels, backward ones among them, so that the chase's trees come and go too.
constexpr int kLevels = 9;
// The menus compared, from the fifth on: the first levels still bring what the app builds on
// first use (the result card, the board's panels, the first fight's bars, the first unlock card).
constexpr int kFirstCompared = 4;
// Each menu is counted once it has stood for three seconds, so that what its showing started
// (the coins counting up, a burst) has ended.
constexpr int kSettleFrames = 180;
// A menu runs a few tweens and routines of its own (a pulsing button, the coin bar), more or fewer
// as it happens to be caught; a level that left its own behind adds some at every menu.
constexpr long kMenuTweensAtMost = 10;
constexpr long kRoutinesWobble = 2;
// A few objects may come and go with what a menu shows (an offer's badge, a notice).
constexpr long kObjectsWobble = 10;

struct MenuCount {
    long lasting = 0, tweens = 0, routines = 0;
};

bool levelOwned(std::string_view top) {
    return top == "LevelController" || top == "Environment" || top.rfind("Pool ", 0) == 0;
}

// The reserve's buttons show the stored army's spare units, one for each kind and level it holds
// at once (a hidden one is reused for a new kind): they grow with the army, not with levels played.
bool reserveButton(const engine::GameObject& o) {
    return o.getComponent<muster::SummonAllyButton>() != nullptr;
}

MenuCount countMenu(engine::Engine& e) {
    MenuCount count;
    e.forEachObject([&](engine::GameObject& o) {
        engine::GameObject* top = &o;
        bool inReserve = reserveButton(o);
        while (top->parent()) {
            top = top->parent();
            inReserve = inReserve || reserveButton(*top);
        }
        if (!levelOwned(top->name()) && !inReserve) ++count.lasting;
    });
    count.routines = e.stats().routines;
    for (auto& [name, value] : e.statsCounters())
        if (name == "tweens") count.tweens += value;
    return count;
}

TEST(MenuObjectsTest, LastingObjectsTweensAndRoutinesStayFlatFromMenuToMenu) {
    engine::Log::setQuiet(true);
    host::testing::TempDir dir;
    const std::string data = dir.path().string();
    const char* argv[] = {"muster-drive", "--data-dir", data.c_str(), "--seed", "1", "-"};
    host::OptionsResult parsed = host::parseOptions(host::Program::Driver, 6, argv, host::findAssetDir());
    ASSERT_TRUE(parsed.options);
    // The first board's merge tutorial is taken as done: the bot does not follow it.
    auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless,
                                           [](host::App& a) { a.settings().setInt("first_time", 1); });
    muster::bot::Bot bot(
        app->engine(), [&] { app->step(); }, 1);
    std::vector<MenuCount> menus;
    for (int level = 1; level <= kLevels; ++level) {
        ASSERT_EQ(bot.play(1), "") << "level " << level;
        for (int i = 0; i < kSettleFrames; ++i) app->step();
        menus.push_back(countMenu(app->engine()));
    }
    const MenuCount& first = menus[kFirstCompared];
    for (size_t i = kFirstCompared + 1; i < menus.size(); ++i) {
        EXPECT_LE(menus[i].lasting, first.lasting + kObjectsWobble) << "menu after level " << i + 1;
        EXPECT_LE(menus[i].tweens, kMenuTweensAtMost) << "menu after level " << i + 1;
        EXPECT_LE(menus[i].routines, first.routines + kRoutinesWobble) << "menu after level " << i + 1;
    }
    app.reset();
    engine::Log::reset();
}

}  // namespace
