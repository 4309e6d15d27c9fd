/*
 * Checks that randomGuid writes well-formed identifiers and draws all its randomness from the
 * generator passed in, so a seed fixes the whole sequence.
 */
#include "platform/text/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace engine {
namespace {

TEST(Guid, HasTheVersionFourFormInLowerCaseHex) {
    // The fixed 4 is the version digit; 8, 9, a or b carries the variant, whose top two bits are
    // 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    Random random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = randomGuid(random);
        ASSERT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u) << "each call draws new bits";
}

TEST(Guid, IsTheSameForTheSameSeedAndDiffersForAnother) {
    Random first(42);
    Random again(42);
    Random other(43);
    const std::string a1 = randomGuid(first);
    const std::string a2 = randomGuid(first);
    EXPECT_EQ(randomGuid(again), a1);
    EXPECT_EQ(randomGuid(again), a2);
    EXPECT_NE(randomGuid(other), a1);
}

}  // namespace
}  // namespace engine
