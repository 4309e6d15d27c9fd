// The reward rules apart from the screens: the wheel's angles, amounts, draw, landing, ticks and
// daily reset, its table's checks, the offline amount, the upgrade costs and the stored time
// texts.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "foundation/DateTime.h"
#include "game/rewards/LocalTimeText.h"
#include "game/rewards/OfflineRules.h"
#include "game/rewards/WheelRules.h"
#include "game/rewards/WheelTable.h"
#include "game/screens/UpgradeRules.h"

using namespace muster;

namespace {

// Checks the reward arithmetic as plain functions: literals or small hand-built slot lists go in,
// and results are compared without starting the game. Rolls, levels and counters are passed as
// arguments, so no outcome here depends on chance. Where the rolled slot matters, refresh runs
// before candidates, because refresh writes that slot's conditions. Dates are built in local time,
// since both the daily reset and the stored texts go by the local calendar. One case reads the
// real wheel table from the asset folder.
int64_t at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime::fromCivil(y, mo, d, h, mi, s, ms, DateTimeKind::Local).unixMillis();
}

WheelPiece coin() {
    return WheelPiece{};
}
// Level 3 and amount 2 differ from what refresh writes to the rolled slot (level 4 or 6, amount
// 1), so a slot it left alone can be told apart.
WheelPiece unit(int chance, int ads = 0, int spins = 0) {
    WheelPiece p;
    p.rewardType = RewardType::CHARACTER;
    p.level = 3;
    p.amount = 2;
    p.chanceRate = chance;
    p.requreAdCount = ads;
    p.requreSpinCount = spins;
    return p;
}
// Coin, unit, coin, unit, coin, unit (the third unit is rolled), coin, coin.
std::vector<WheelPiece> shippedShape() {
    // The tests rely on these positions: units at 1, 3 and 5, coins at 0, 2, 4, 6 and 7. The
    // chance of 99 on slot 5 is a marker that refresh must replace with 30.
    return {coin(), unit(25), coin(), unit(20, 0, 2), coin(), unit(99), coin(), coin()};
}

TEST(WheelRules, SlotAnglesAreWholeDegrees) {
    struct Case {
        int slots;
        float piece, half, padded;
    };
    // A slot is 360 divided by the count, cut to whole degrees: 360 / 7 = 51.4 gives 51. Its half
    // is 25.5 and the padded half three quarters of that, 19.125. Zero slots must give zeros
    // instead of a division by zero.
    for (const Case& c : {Case{7, 51, 25.5f, 19.125f}, Case{8, 45, 22.5f, 16.875f}, Case{1, 360, 180, 135},
                          Case{0, 0, 0, 0}}) {
        wheel::Angles a = wheel::anglesFor(c.slots);
        EXPECT_FLOAT_EQ(a.piece, c.piece) << c.slots;
        EXPECT_FLOAT_EQ(a.half, c.half) << c.slots;
        EXPECT_FLOAT_EQ(a.halfWithPaddings, c.padded) << c.slots;
    }
}

TEST(WheelRules, CoinSlotsGrowWithTheLevelAndTheThirdUnitSlotIsRolled) {
    std::vector<WheelPiece> pieces = shippedShape();
    pieces[1].amount = 7;  // an editor value of another unit slot
    wheel::refresh(pieces, 3, {4, 6}, 49);
    // At level 3 each coin slot pays 600 more than the one before it, from 212 up, while its
    // chance drops by 10 from 50.
    const int wantAmounts[] = {212, 812, 1412, 2012, 2612};
    const int wantChances[] = {50, 40, 30, 20, 10};
    // Counts coin slots only, not positions: the last pair, 2612 and 10, belongs to position 7.
    int k = 0;
    for (const WheelPiece& p : pieces)
        if (p.rewardType == RewardType::COIN) {
            EXPECT_EQ(p.amount, wantAmounts[k]) << "coin slot " << k;
            EXPECT_EQ(p.chanceRate, wantChances[k]) << "coin slot " << k;
            ++k;
        }
    EXPECT_EQ(pieces[1].amount, 7) << "the first unit slot keeps its values";
    EXPECT_EQ(pieces[5].chessType, ChessType::MELEE) << "below 50 the roll is a melee unit";
    EXPECT_EQ(pieces[5].level, 4);
    EXPECT_EQ(pieces[5].amount, 1);
    EXPECT_EQ(pieces[5].chanceRate, 30);
    EXPECT_EQ(pieces[5].requreAdCount, 2);
    // 49 and 50 are the two sides of the boundary. The kind also picks the level from the pair {4,
    // 6}: melee takes the 4, ranger the 6.
    wheel::refresh(pieces, 3, {4, 6}, 50);
    EXPECT_EQ(pieces[5].chessType, ChessType::RANGER);
    EXPECT_EQ(pieces[5].level, 6);
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].index, int(i));
    // Position 2 is the second coin slot. At this level its growth is far beyond the range of int,
    // so the result has to stop at the largest value.
    wheel::refresh(pieces, INT_MAX, {}, 0);
    EXPECT_EQ(pieces[2].amount, INT_MAX) << "the amount is clamped, never wraps";
}

TEST(WheelRules, UnitLevelsFollowTheBestUnitsButNeverFallBelowTwo) {
    EXPECT_EQ(wheel::unitLevels(std::nullopt, std::nullopt, 1, 1).melee, 2) << "no saved board";
    // The third argument comes off the best melee level: 6 - 1 = 5, then 6 - 2 = 4. A best ranger
    // of 1 would end below the floor, so 2 comes out.
    EXPECT_EQ(wheel::unitLevels(6, 1, 1, 2).melee, 5);
    EXPECT_EQ(wheel::unitLevels(6, 1, 2, 2).melee, 4);
    EXPECT_EQ(wheel::unitLevels(6, 1, 2, 2).ranger, 2);
}

TEST(WheelRules, TheRolledUnitNeedsTwoAdSpinsToday) {
    std::vector<WheelPiece> pieces = shippedShape();
    // shippedShape leaves slot 5 without an ad condition; this call sets it to two ad spins.
    wheel::refresh(pieces, 1, {}, 0);
    auto has = [](const std::vector<int>& list, int i) {
        return std::find(list.begin(), list.end(), i) != list.end();
    };
    // The second argument counts spins, the third ad spins. Five spins do not make up for a
    // missing ad spin, and two ad spins do not open slot 3 after a single spin.
    EXPECT_FALSE(has(wheel::candidates(pieces, 5, 1), 5)) << "one ad spin is not enough";
    EXPECT_TRUE(has(wheel::candidates(pieces, 5, 2), 5)) << "the second ad spin opens it";
    EXPECT_FALSE(has(wheel::candidates(pieces, 1, 2), 3)) << "slot 3 needs two spins";
    EXPECT_TRUE(has(wheel::candidates(pieces, 2, 0), 3));
}

TEST(WheelRules, TheDrawTakesTheSlotWhoseShareHoldsTheRoll) {
    std::vector<WheelPiece> pieces = {coin(), coin(), coin()};
    // The shares lie end to end: slot 0 holds rolls 0 to 49, slot 1 holds none, slot 2 holds 50 to
    // 59.
    pieces[0].chanceRate = 50;
    pieces[1].chanceRate = 0;
    pieces[2].chanceRate = 10;
    const std::vector<int> all = {0, 1, 2};
    EXPECT_EQ(wheel::weightSum(pieces, all), 60);
    struct Case {
        int64_t roll;
        int want;
    };
    // Each edge is tried from both sides. A roll of 50 must skip the slot with no chance, and 60
    // or -1 lies outside the sum and gives -1, which is no slot.
    for (const Case& c : {Case{0, 0}, Case{49, 0}, Case{50, 2}, Case{59, 2}, Case{60, -1}, Case{-1, -1}})
        EXPECT_EQ(wheel::pick(pieces, all, c.roll), c.want) << "roll " << c.roll;
}

TEST(WheelRules, EveryLandingStopsThePrizeUnderThePointer) {
    // Seven slots of 51 degrees cover only 357, so the rounding leaves 3 degrees over; eight slots
    // of 45 fill the circle exactly.
    for (int slots : {7, 8}) {
        wheel::Angles a = wheel::anglesFor(slots);
        for (int i = 0; i < slots; ++i) {
            wheel::Landing l = wheel::landingBounds(i, a);
            EXPECT_NEAR(std::fabs(l.high - l.low), 2 * a.halfWithPaddings, 1e-3);
            // Both ends and the middle of the landing range are tried, since an end lies closest
            // to the neighbouring slot.
            for (float t : {0.0f, 0.5f, 1.0f}) {
                float landing = l.low + (l.high - l.low) * t;
                float turn = wheel::turnTarget(landing);
                EXPECT_LT(turn, -2160 + 360) << "six turns and more";
                EXPECT_EQ(wheel::slotUnderPointer(turn, slots), i) << slots << " slots, prize " << i;
            }
        }
    }
}

TEST(WheelRules, OneTickSoundsPerSlotOfTravelHoweverLargeTheStep) {
    const float piece = 45;
    // The wheel turns towards smaller angles, so the end lies far below the start at 315.
    const float end = wheel::turnTarget(-90);
    // Counts the multiples of 45 left behind. 315 / 45 is exactly 7, so the first movement away
    // from the start already counts as one.
    const int slotsTravelled = int(std::floor(315 / piece) - std::floor(end / piece));
    // The whole turn, past zero and far below it: in small steps, and in steps of nearly half a
    // slot and of more than a slot, as a fast turn at 60 frames a second makes them.
    for (float step : {0.5f, 21.8f, 50.0f, 130.0f}) {
        wheel::Ticker ticker(315, piece);
        int ticks = 0;
        float angle = 315;
        while (angle > end) {
            // The last step is cut to stop exactly on the end; an overshoot of up to 130 degrees
            // would add ticks.
            angle = std::max(end, angle - step);
            // One update can pass several slots, as a step of 130 does with slots of 45, so it
            // returns a count.
            ticks += ticker.update(angle);
        }
        EXPECT_EQ(ticks, slotsTravelled) << "step " << step;
    }
}

TEST(WheelRules, TheDailyCountersResetWhenTheCalendarDayChanges) {
    struct Case {
        const char* what;
        int64_t stored, now;
        bool reset;
    };
    // Elapsed time must not decide: almost 24 hours within one day give no reset, one minute
    // across midnight does. The last two rows have equal day numbers, so month and year must be
    // compared too.
    const Case cases[] = {
        {"later the same day", at(2030, 1, 5, 0, 1), at(2030, 1, 5, 23, 59), false},
        {"the next day", at(2030, 1, 5, 23, 59), at(2030, 1, 6, 0, 0), true},
        {"the same day of another month", at(2030, 1, 5), at(2030, 2, 5), true},
        {"the same date a year on", at(2030, 1, 5), at(2031, 1, 5), true},
    };
    for (const Case& c : cases) EXPECT_EQ(wheel::newDay(c.stored, c.now), c.reset) << c.what;
}

TEST(WheelRules, WaitsReadAsMinutesAndSeconds) {
    EXPECT_EQ(wheel::minutesSeconds(299), "04:59");
    EXPECT_EQ(wheel::minutesSeconds(5), "00:05");
    // A wait that has already run out reads as zero, not as a negative time.
    EXPECT_EQ(wheel::minutesSeconds(-3), "00:00");
    // There is no hours field: 3900 / 60 = 65, so the minutes run past 59.
    EXPECT_EQ(wheel::minutesSeconds(3900), "65:00");
}

TEST(WheelTableCheck, MistakesNameTheFileAndTheEntry) {
    struct Case {
        const char* what;
        const char* json;
        const char* error;  // a part of the first error
    };
    // Apart from its one mistake a row is kept complete where it can be, since only the first
    // error is compared. The "gem" row lacks the units as well, so the complaint about a piece has
    // to come before those about the whole table.
    const Case cases[] = {
        {"not a table", "[1]", "w.json: not a JSON object"},
        {"a text for a number",
         R"({"pieces":[{"reward":"coin","icon":"a"},{"reward":"unit","level":"high"},{"reward":"unit"},{"reward":"unit"}]})",
         "w.json: piece 1: \"level\" is \"high\", not a whole number from 1 to 11"},
        {"an unknown reward", R"({"pieces":[{"reward":"gem"}]})", "w.json: piece 0: \"reward\""},
        {"a bad kind",
         R"({"pieces":[{"reward":"coin","icon":"a"},{"reward":"unit","type":"ARCHER"},{"reward":"unit"},{"reward":"unit"}]})",
         "w.json: piece 1: \"type\""},
        {"a level out of range",
         R"({"pieces":[{"reward":"coin","icon":"a"},{"reward":"unit"},{"reward":"unit","level":12},{"reward":"unit"}]})",
         "w.json: piece 2: \"level\""},
        {"no third unit", R"({"pieces":[{"reward":"coin","icon":"a"},{"reward":"unit"},{"reward":"unit"}]})",
         "third unit piece"},
        {"no coin", R"({"pieces":[{"reward":"unit"},{"reward":"unit"},{"reward":"unit"}]})", "a coin piece"},
        {"six coins",
         R"({"pieces":[{"reward":"coin","icon":"a"},{"reward":"coin","icon":"a"},{"reward":"coin","icon":"a"},{"reward":"coin","icon":"a"},{"reward":"coin","icon":"a"},{"reward":"coin","icon":"a"},{"reward":"unit"},{"reward":"unit"},{"reward":"unit"}]})",
         "at most 5 coin pieces"},
    };
    for (const Case& c : cases) {
        WheelTable t = parseWheelTable(c.json, "w.json");
        // Stops here if there is no error, because front() on an empty list is undefined.
        ASSERT_FALSE(t.ok()) << c.what;
        EXPECT_NE(t.errors.front().find(c.error), std::string::npos) << c.what << ": " << t.errors.front();
        EXPECT_TRUE(t.pieces.empty()) << "a broken table keeps no slots";
    }
}

TEST(WheelTableCheck, TheShippedTableIsSound) {
    // The folder is a build-time constant. If the file cannot be opened the text stays empty, and
    // the checks below fail.
    std::ifstream file(std::string(MUSTER_ASSET_DIR) + "/" + kWheelTableFile);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    WheelTable t = parseWheelTable(text, kWheelTableFile);
    EXPECT_TRUE(t.ok()) << (t.errors.empty() ? "" : t.errors.front());
    EXPECT_EQ(t.pieces.size(), 8u);
}

TEST(OfflineRules, WholeHoursAtMostFortyEightTimesTheLevel) {
    struct Case {
        const char* what;
        int64_t awayMillis;
        int level, want;
    };
    // The amount is hours x level x 180: 3 h 40 min counts as 3, so 3 x 5 x 180 = 2700, and 100
    // hours count as 48, so 48 x 2 x 180 = 17280. A negative absence pays nothing, and an
    // overflowing product stops at INT_MAX.
    const Case cases[] = {
        {"59 minutes", 59 * 60'000, 5, 0},
        {"3 h 40 min at level 5", (3 * 60 + 40) * 60'000, 5, 2700},
        {"100 hours at level 2", 100 * 3'600'000LL, 2, 17280},
        {"a clock set back", -5 * 3'600'000LL, 5, 0},
        {"a huge level", 48 * 3'600'000LL, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offline::reward(offline::wholeHours(c.awayMillis), c.level), c.want) << c.what;
}

TEST(UpgradeRules, TwoHundredAPriceLevelAndTheFreeOfferOfTheLastPaidStat) {
    EXPECT_EQ(upgrade::cost(1), 200);
    EXPECT_EQ(upgrade::cost(2), 400);
    EXPECT_EQ(upgrade::cost(INT_MAX), INT_MAX);
    // 399 against a price of 400 is one coin short, which is enough for the offer; with exactly
    // 400 the stat can be paid for.
    EXPECT_TRUE(upgrade::freeOffer(upgrade::Power, upgrade::Power, 399, 400));
    EXPECT_FALSE(upgrade::freeOffer(upgrade::Power, upgrade::Power, 400, 400)) << "affordable: no offer";
    EXPECT_FALSE(upgrade::freeOffer(upgrade::Power, upgrade::Coin, 0, 400)) << "only the stat last paid";
    // With None in place of a stat there is nothing to match, so even an empty purse brings no
    // offer.
    EXPECT_FALSE(upgrade::freeOffer(upgrade::None, upgrade::Power, 0, 400));
}

TEST(LocalTimeText, ReadsBackToTheMillisecondAndRefusesEverythingElse) {
    // The samples cover the last millisecond of a year, a leap day, and single digits that need
    // leading zeros.
    for (int64_t t :
         {at(2030, 1, 1, 12, 0, 0, 0), at(2031, 12, 31, 23, 59, 59, 999), at(2032, 2, 29, 6, 7, 8, 9)}) {
        std::string text = formatLocalTime(t);
        // A failed parse gives an empty optional, which compares unequal to any time, so it fails
        // here as well.
        ASSERT_EQ(parseLocalTime(text), t) << text;
    }
    EXPECT_EQ(formatLocalTime(at(2030, 3, 4, 5, 6, 7, 8)), "2030-03-04 05:06:07.008");
    // A text must match in shape and also be a real date: 2031 has no 29 February, and a missing
    // millisecond part or a "T" separator is refused.
    for (const char* bad :
         {"", "abc", "2030-03-04 05:06:07", "2030-13-04 05:06:07.008", "2031-02-29 05:06:07.008",
          "2030-03-04T05:06:07.008", "2030-03-04 25:06:07.008", "12/29/2026 11:09:11 AM"})
        EXPECT_FALSE(parseLocalTime(bad)) << bad;
}

}  // namespace
