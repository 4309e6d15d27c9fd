// The plug-in's payloads as the receiver reads them: the parts by position, too few parts as none,
// a paid value that does not parse as 0, and nothing thrown for short, long or broken texts.
#include "ads/core/receiver/PluginPayloads.h"

#include <gtest/gtest.h>

#include <string>

using namespace muster::receiver;

namespace {

// Calls the payload readers directly, with no scene. A payload is cut at its semicolons, and a
// reader returns an empty optional when parts are missing, while extra parts at the end are
// ignored. A paid value is the exception to strictness: if it is no valid number the record is
// still returned, with 0 in its place.
TEST(PluginPayloads, EachReaderTakesItsPartsByPositionAndNoneWithTooFew) {
    auto load = readLoadResult("1;unit-a;pkg.AdMobAdapter;extra");
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->loaded);
    EXPECT_EQ(load->unit, "unit-a");
    EXPECT_EQ(load->adapterClass, "pkg.AdMobAdapter");
    EXPECT_FALSE(readLoadResult("0;unit-a;cls")->loaded);
    EXPECT_FALSE(readLoadResult("true;unit-a;cls")->loaded) << "only \"1\" is a load";
    EXPECT_FALSE(readLoadResult("1;unit-a"));

    // The flag runs opposite to the load result's: here "0" is the value that sets firstAd.
    EXPECT_TRUE(readShowStart("0;unit-b")->firstAd);
    EXPECT_FALSE(readShowStart("1;unit-b")->firstAd);
    EXPECT_EQ(readShowStart("1;unit-b")->unit, "unit-b");
    EXPECT_FALSE(readShowStart("0"));

    EXPECT_EQ(readSource("unit-c;cls")->adapterClass, "cls");
    EXPECT_FALSE(readSource("unit-c"));
    EXPECT_FALSE(readSource(""));
    EXPECT_EQ(readShowFailure("u;cls;timeout")->reason, "timeout");
    EXPECT_FALSE(readShowFailure("u;cls"));

    // Needs no minimum of parts, so it returns plain text instead of an optional.
    EXPECT_EQ(loadUnit("unit-d;ignored"), "unit-d");
    EXPECT_EQ(loadUnit(""), "");
    // Empty parts keep their places.
    EXPECT_EQ(readShowFailure(";;")->unit, "");
    EXPECT_EQ(payloadParts("a;;b").size(), 3u);
}

TEST(PluginPayloads, APaidValueIsA64BitCountAndAnythingElseReadsAsZero) {
    struct Case {
        const char* payload;
        bool read;
        int64_t billionths;
    };
    // The value must parse as a whole: 12.5 gives 0, not 12, and one above the 64-bit maximum
    // gives 0 rather than wrapping or stopping at the limit. "USD;" has an empty fifth part and is
    // read as 0, while "USD" without the semicolon has four parts and is not read.
    const Case cases[] = {
        {"u;cls;1;USD;2500000000", true, 2'500'000'000},
        {"u;cls;1;USD;9223372036854775807", true, INT64_MAX},
        {"u;cls;1;USD;9223372036854775808", true, 0},  // beyond 64 bits
        {"u;cls;1;USD;12.5", true, 0},
        {"u;cls;1;USD;", true, 0},
        {"u;cls;1;USD;lots", true, 0},
        {"u;cls;1;USD", false, 0},
    };
    for (const Case& c : cases) {
        auto paid = readPaid(c.payload);
        ASSERT_EQ(bool(paid), c.read) << c.payload;
        if (paid) {
            EXPECT_EQ(paid->billionths, c.billionths) << c.payload;
        }
    }
    auto paid = readPaid("u;cls;3;EUR;7");
    EXPECT_EQ(paid->currency, "EUR");
    EXPECT_EQ(paid->precision, "3");
}

TEST(PluginPayloads, TheTrackingAnswerAuthorisesOnlyWithAThreeAndAnEmptyOneSaysNothing) {
    EXPECT_EQ(readTrackingAnswer(""), TrackingAnswer::None);
    EXPECT_EQ(readTrackingAnswer("3"), TrackingAnswer::Authorised);
    // The 3 may stand inside a longer text.
    EXPECT_EQ(readTrackingAnswer("status 3"), TrackingAnswer::Authorised);
    EXPECT_EQ(readTrackingAnswer("2"), TrackingAnswer::Refused);
}

TEST(PluginPayloads, LongAndBrokenPayloadsReadWithoutFault) {
    // Cutting this gives 100,001 empty parts, so the paid value is present but empty.
    const std::string lots(100'000, ';');
    EXPECT_EQ(readPaid(lots)->billionths, 0);
    // Bytes that are not valid UTF-8. The cut-off character before a semicolon must not swallow
    // it, or the parts would shift, and the unit comes back byte for byte.
    const std::string broken = "\xFF\xFE;\xC3;\x80;\xE2\x82;1";
    auto paid = readPaid(broken);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->unit, "\xFF\xFE");
    EXPECT_EQ(paid->billionths, 1);
}

}  // namespace
