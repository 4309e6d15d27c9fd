// The billboard manager's texts: rotation, video slots, default creatives and Google id groups.
#include <gtest/gtest.h>

#include "ads/ingame/billboard/BillboardLists.h"

namespace {
using namespace muster::billboard;

TEST(BillboardListsTest, RotationKeepsRegisteredNetworksAndFallsBackOnlyWithoutEntries) {
    // The two lists differ in order so that the fallback can be told apart: it must give the
    // scene's 1,0,2 and not 0,1,2.
    const std::vector<int> registered{0, 1, 2}, scene{1, 0, 2};
    struct Case {
        const char* text;
        std::vector<int> rotation;
    } cases[] = {
        {"0,1,0", {0, 1, 0}}, {"7", {}},           {"", {1, 0, 2}}, {",,", {1, 0, 2}},
        {"x,1,,2", {1, 2}},   {" 2 ,9,1", {2, 1}}, {"1.5,0", {0}},
    };
    // A piece that is no whole number or names no registered network is dropped, so " 2 ,9,1"
    // gives 2,1. The fallback needs a text without entries: ",," gives the scene order, while "7"
    // holds an entry, though an unknown one, and so leaves the rotation empty.
    for (const auto& c : cases) EXPECT_EQ(parseRotation(c.text, registered, scene), c.rotation) << c.text;
    EXPECT_EQ(parseIntList("3,0,1"), (std::vector<int>{3, 0, 1}));
    // No list of networks is consulted here, so a negative number is kept.
    EXPECT_EQ(parseIntList(",a,-2,,"), (std::vector<int>{-2}));
}

TEST(BillboardListsTest, DefaultCreativesSplitRecordsImagesAndOneLink) {
    auto two = parseDefaults("a.png,b.png;L#c.png");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], (CreativeText{{"a.png", "b.png"}, "L"}));
    EXPECT_EQ(two[1], (CreativeText{{"c.png"}, ""}));
    auto many = parseDefaults("x;y;z");
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0], (CreativeText{{"x"}, ""})) << "more than one ';' leaves the link empty";
    EXPECT_EQ(parseDefaults("#").size(), 2u) << "empty records stay";
    EXPECT_TRUE(parseDefaults("").empty());
}

TEST(BillboardListsTest, IdGroupsKeepEmptyPiecesAndCursorsOutsideTheRangeReadAsZero) {
    EXPECT_EQ(parseIdGroups(""), (std::vector<std::vector<std::string>>{{""}}));
    EXPECT_EQ(parseIdGroups("a#"), (std::vector<std::vector<std::string>>{{"a"}, {""}}));
    EXPECT_EQ(parseIdGroups("i1;i2#i3"), (std::vector<std::vector<std::string>>{{"i1", "i2"}, {"i3"}}));
    // Valid cursors run from 0 to count - 1, so 2 of 2 reads as 0. A count of 0 gives 0 as well,
    // which indexes nothing: an empty list needs its own check.
    for (auto [stored, count, read] : {std::tuple{-1, 2, 0}, {2, 2, 0}, {1, 2, 1}, {0, 0, 0}})
        EXPECT_EQ(cursorInRange(stored, count), read) << stored << " of " << count;
}

}  // namespace
