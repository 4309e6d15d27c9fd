#include "foundation/Md5.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

TEST(Md5, GivesTheKnownDigestsInLowerCaseHex) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes past a zero byte count: the digest reads the whole view.
    EXPECT_NE(md5Hex(std::string_view("a\0b", 3)), md5Hex("a"));
}

}  // namespace
}  // namespace muster
