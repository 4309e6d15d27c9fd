#include "platform/text/LetterCase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

TEST(LetterCase, MapsLatinGreekCyrillicAndArmenianTheSameEverywhere) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"Hello, World 42!", "HELLO, WORLD 42!", "hello, world 42!"},
        {"Ça déjà vu, Ærø", "ÇA DÉJÀ VU, ÆRØ", "ça déjà vu, ærø"},
        {"straße", "STRAßE", "straße"},  // no one-to-one capital: the letter stays
        {"ÿ Ÿ", "Ÿ Ÿ", "ÿ ÿ"},           // one partner outside its block
        {"Łódź Čeština ŐŰ", "ŁÓDŹ ČEŠTINA ŐŰ", "łódź čeština őű"},
        {"ı İ i I", "I İ I I", "ı i i i"},  // culture-free: dotless and dotted i
        {"tiếng việt ơư", "TIẾNG VIỆT ƠƯ", "tiếng việt ơư"},
        {"Șțară", "ȘȚARĂ", "șțară"},
        {"Σοφία ς", "ΣΟΦΊΑ Σ", "σοφία ς"},
        {"Привет, Ёжик! Ґ", "ПРИВЕТ, ЁЖИК! Ґ", "привет, ёжик! ґ"},
        {"Բարեւ", "ԲԱՐԵՒ", "բարեւ"},
        {"ǅ ǆ Ǆ", "Ǆ Ǆ Ǆ", "ǆ ǆ ǆ"},
        {"日本語 한국어", "日本語 한국어", "日本語 한국어"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(upperCaseUtf8(c.text), c.upper);
        EXPECT_EQ(lowerCaseUtf8(c.text), c.lower);
    }
}

TEST(LetterCase, CapitalisesTheFirstCodePointAndLeavesBrokenBytesAlone) {
    EXPECT_EQ(upperFirstUtf8("élan VITAL"), "Élan VITAL");
    EXPECT_EQ(capitaliseUtf8("éLAN VITAL"), "Élan vital");
    EXPECT_EQ(upperFirstUtf8("ж"), "Ж");
    EXPECT_EQ(capitaliseUtf8(""), "");
    // A stray continuation byte, a cut sequence and an overlong form pass through as they are.
    const std::string broken = "a\x80z \xC3 \xC0\xAF \xE2\x82";
    EXPECT_EQ(upperCaseUtf8(broken), "A\x80Z \xC3 \xC0\xAF \xE2\x82");
    EXPECT_EQ(upperFirstUtf8("\x80x"), "\x80x");
    EXPECT_EQ(codePointCount("aé日\x80"), 4u);
}

TEST(LetterCase, CutsToCharactersWithoutSplittingOne) {
    struct Case {
        std::string_view text;
        size_t max;
        std::string_view cut;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"", 3, ""},
        {"héllo", 0, ""},
        {"héllo", 2, "hé"},     // the two-byte "é" whole
        {"héllo", 5, "héllo"},  // at the length
        {"héllo", 9, "héllo"},  // beyond it
        {"日本語", 2, "日本"},
        {"a😀b", 1, "a"},
        {"a😀b", 2, "a😀"},  // a four-byte character whole
        // Malformed bytes count one each, as codePointCount counts them.
        {"a\x80!", 2, "a\x80"},
        {"a\xE2\x82", 2, "a\xE2"},              // a sequence cut short by the text's end
        {"\xE2\x82z\xC3\xA9", 3, "\xE2\x82z"},  // a lead byte whose sequence breaks off
        {"\xC0\xAF!", 2, "\xC0\xAF"},           // an over-long form is two bytes, not one character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" to " << c.max);
        const std::string cut = cutToCodePoints(c.text, c.max);
        EXPECT_EQ(cut, c.cut);
        EXPECT_EQ(codePointCount(cut), std::min(c.max, codePointCount(c.text)));
    }
}

TEST(LetterCase, RepairsMalformedBytesToTheReplacementCharacterAndKeepsWellFormedText) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string repaired;
    };
    const Case cases[] = {
        {"", ""},
        {"CPabc-_09", "CPabc-_09"},
        {"é日😀", "é日😀"},
        {"a\x80z", "a" + replacement + "z"},                        // a stray continuation byte
        {"\xC3", replacement},                                      // a sequence cut by the end
        {"\xC0\xAF", replacement + replacement},                    // an over-long form
        {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
        {std::string("a\0b", 3), std::string("a\0b", 3)},           // NUL is well formed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(repairedUtf8(c.text), c.repaired) << c.text;
        EXPECT_TRUE(isWellFormedUtf8(repairedUtf8(c.text))) << c.text;
    }
}

}  // namespace
}  // namespace engine
