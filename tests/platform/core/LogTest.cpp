/*
 * Checks that registered secrets are replaced by *** before text reaches a log sink. One sink
 * collects both plain lines and exception reports, so the two paths are compared in a single list.
 * The secrets are global to the log, so the test resets it at the start and again at the end.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogTest, SecretsAreMaskedInLinesExceptionsAndTexts) {
    engine::Log::reset();
    engine::Log::setQuiet(true);
    std::vector<std::string> seen;
    engine::Log::addSink({.line = [&](engine::LogLevel, std::string_view text) { seen.emplace_back(text); },
                          .exception =
                              [&](std::string_view step, std::string_view text) {
                                  seen.push_back(std::string(step) + ": " + std::string(text));
                              }});
    engine::Log::addSecret("abc123XYZ");
    engine::Log::addSecret("abc123XYZ-long");  // holds the first: masked whole
    engine::Log::addSecret("key");             // too short to mask safely

    engine::Log::info("post with key abc123XYZ and abc123XYZ-long?k=abc123XYZ");
    engine::Log::exception("Uploader.update", "bad answer for abc123XYZ");
    EXPECT_EQ(engine::Log::mask("[abc123XYZ]"), "[***]");
    ASSERT_EQ(seen.size(), 2u);
    // Had the shorter secret been replaced first, the second mask would read "***-long". The word
    // "key" stays readable because a secret that short is not masked.
    EXPECT_EQ(seen[0], "post with key *** and ***?k=***");
    EXPECT_EQ(seen[1], "Uploader.update: bad answer for ***");

    engine::Log::reset();
    EXPECT_EQ(engine::Log::mask("abc123XYZ"), "abc123XYZ");
}

}  // namespace
