/*
 * Pins down the splitting, joining, trimming, case and replacing helpers by exact results, then
 * the iteration order and lookup of the ordered map. Split cases run one text through both modes,
 * so a row shows what dropping empty parts takes away. The map test builds one map step by step,
 * and its later checks depend on the earlier set and erase calls.
 */
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include "platform/text/OrderedMap.h"

namespace engine {
namespace {

using Parts = std::vector<std::string>;

TEST(Strings, SplitsWithAndWithoutEmptyParts) {
    struct Case {
        const char* text;
        const char* separator;
        Parts keep;
        Parts drop;
    };
    // With empties kept, n separators give n + 1 parts: a;;b; has three and gives a, an empty
    // part, b and an empty part. An empty text is one empty part, which DropEmpty removes, and an
    // empty separator leaves the text whole.
    const Case cases[] = {
        {"a;b;c", ";", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a;;b;", ";", {"a", "", "b", ""}, {"a", "b"}},
        {"", ";", {""}, {}},
        {";", ";", {"", ""}, {}},
        {"1;s;2;s;url;s;{\"a\":1}", ";s;", {"1", "2", "url", "{\"a\":1}"}, {"1", "2", "url", "{\"a\":1}"}},
        {"abc", "", {"abc"}, {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " by " + c.separator);
        EXPECT_EQ(split(c.text, c.separator, SplitMode::KeepEmpty), c.keep);
        EXPECT_EQ(split(c.text, c.separator, SplitMode::DropEmpty), c.drop);
    }
    EXPECT_EQ(split("a,b", ','), (Parts{"a", "b"}));
    EXPECT_EQ(splitAny("a,b;c,,d", ",;", SplitMode::DropEmpty), (Parts{"a", "b", "c", "d"}));
    EXPECT_EQ(join({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(join({}, ","), "");
}

TEST(Strings, TrimsCasesAndAffixes) {
    EXPECT_EQ(trim("  \t a b \r\n"), "a b");
    EXPECT_EQ(trim(" \n "), "");
    EXPECT_EQ(trimStart("  x "), "x ");
    EXPECT_EQ(trimEnd("  x "), "  x");
    EXPECT_EQ(toLower("Date: ÄBC"), "date: Äbc");  // ASCII letters only
    EXPECT_EQ(toUpper("gmt"), "GMT");
    EXPECT_TRUE(equalsIgnoreCase("Content-Type", "content-type"));
    EXPECT_FALSE(equalsIgnoreCase("date", "dates"));
    EXPECT_TRUE(startsWith("cf_ids", "cf_"));
    EXPECT_FALSE(startsWith("c", "cf_"));
    EXPECT_TRUE(endsWith("icon.png", ".png"));
    EXPECT_EQ(replaceAll("a;s;b;s;", ";s;", "|"), "a|b|");
    // Matches are taken from the left and do not overlap: the first two letters become b and the
    // third is left over.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
}

TEST(OrderedMap, KeepsFirstInsertionOrderThroughReplaceAndErase) {
    OrderedMap<std::string, int> map;
    map.set("z", 1);
    map.set("a", 2);
    map.set("m", 3);
    map.set("z", 4);  // replaced in place
    map["q"] = 5;
    EXPECT_TRUE(map.erase(std::string_view("a")));
    EXPECT_FALSE(map.erase("missing"));
    // Replacing z kept its first place, and erasing a closed the gap without reordering the rest.
    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"z", 4}, {"m", 3}, {"q", 5}}));
    ASSERT_NE(map.find(std::string_view("q")), nullptr);  // found after the erase moved it
    EXPECT_EQ(*map.find("q"), 5);
    EXPECT_EQ(map.get("a", -1), -1);
}

}  // namespace
}  // namespace engine
