// The AdMob adapter's readers of its remote tuning texts: what reaches the plug-in, what is
// withheld, and the default each unreadable part takes.
#include "ads/admob/setup/AdmobRemoteValues.h"

#include <gtest/gtest.h>

namespace muster::admob_remote {
namespace {

// Calls each reader on a literal text and compares the result with an optional struct. An empty
// optional means the text has too few or the wrong number of parts and nothing is passed on;
// otherwise each unreadable part takes its own default and the readable ones are kept.
TEST(AdmobRemoteValues, TargetingNeedsThreePartsOfFourCharactersOrMore) {
    struct Case {
        const char* text;
        std::optional<Targeting> read;
    };
    // Only a part equal to 1 reads as true, so "2,,1,,7" becomes 2, 1, 7 and then false, true, 7.
    // Exactly three parts must remain once the empty ones are dropped.
    const Case cases[] = {
        {"1,0,12", Targeting{true, false, 12}},
        {"0,1,3", Targeting{false, true, 3}},
        {"a,b,c", Targeting{false, false, 0}},   // unreadable parts read 0
        {"2,,1,,7", Targeting{false, true, 7}},  // empty parts are dropped
        {"1,0", std::nullopt},
        {"1,0,", std::nullopt},  // four characters, two parts
        {"1,1", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(readTargeting(c.text), c.read) << c.text;
}

TEST(AdmobRemoteValues, ClickAreasNeedTheirPartsAndDefaultEachUnreadableOne) {
    EXPECT_EQ(readNativeFullClick("1,2,3,4,5"), (NativeFullClick{1, 2, 3, 4, 5, 1})) << "no sixth part: on";
    EXPECT_EQ(readNativeFullClick("1,2,3,4,5,0"), (NativeFullClick{1, 2, 3, 4, 5, 0}));
    // Empty parts keep their position here, unlike in targeting. x, the empty third part, y and z
    // take 30, 70, 10 and 1, and the seventh part is ignored.
    EXPECT_EQ(readNativeFullClick("x,2,,4,y,z,9"), (NativeFullClick{30, 2, 70, 4, 10, 1}));
    EXPECT_EQ(readNativeFullClick("1,2,3,4"), std::nullopt);
    EXPECT_EQ(readNativeFullClick(""), std::nullopt);

    EXPECT_EQ(readNativeCollapseClick("1,2,3,4"), (NativeCollapseClick{1, 2, 3, 4}));
    // Four empty parts still count as four, so the text is accepted with all defaults.
    EXPECT_EQ(readNativeCollapseClick(",,,"), (NativeCollapseClick{20, 85, 2, 50}));
    EXPECT_EQ(readNativeCollapseClick("1,2,3"), std::nullopt);
}

TEST(AdmobRemoteValues, ExclusionGridsPassTheAreaAsWritten) {
    EXPECT_EQ(readNativeFullExclude("a;b;7"), (ExcludeGrid{4, 5, "7", 0}));
    // Parts are split at ";" so that the area can contain commas.
    EXPECT_EQ(readNativeFullExclude("8;8;1,2"), (ExcludeGrid{8, 8, "1,2", 0}));
    EXPECT_EQ(readNativeFullExclude("8;8"), std::nullopt);
    EXPECT_EQ(readNativeFullExclude(""), std::nullopt);

    EXPECT_EQ(readNativeCollapseExclude("6;5;0;2"), (ExcludeGrid{6, 5, "0", 2}));
    // An empty area is passed on as empty, while the unreadable numbers fall back to 6, 5 and 2.
    EXPECT_EQ(readNativeCollapseExclude("x;y;;z"), (ExcludeGrid{6, 5, "", 2}));
    EXPECT_EQ(readNativeCollapseExclude("1;2;3"), std::nullopt);

    EXPECT_TRUE(readBannerNativeMedia(1));
    EXPECT_FALSE(readBannerNativeMedia(2));
}

}  // namespace
}  // namespace muster::admob_remote
