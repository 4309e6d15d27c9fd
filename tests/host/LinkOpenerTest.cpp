/*
 * Checks how a link's text is sorted into a kind and what the opener then does with it. A link
 * given to the opener ends as a launch, a notice or a refusal, and listeners get an event that
 * says whether something was launched. Launcher, notice sink and listeners are lambdas that record
 * into local vectors, so these tests start no browser. The last test goes below that layer and
 * spawns real processes.
 */
#include "host/desktop/LinkOpener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Eventually.h"
#include "TempDir.h"

namespace {

using host::classifyLink;
using host::LinkKind;
using host::LinkOpened;
using host::LinkOpener;

TEST(LinkOpener, TakesOnlyHttpHttpsAndMarketLinksAndSortsSandboxAndStoreOnes) {
    // The scheme is matched without regard to case. The host is matched by whole labels, so
    // cdn.sandbox.test counts as the sandbox while notsandbox.test is plain web. A link with no
    // host, a port that is not a number, a space or a line break is rejected even under an
    // accepted scheme.
    const std::vector<std::pair<const char*, LinkKind>> cases = {
        {"https://example.com/page?q=1", LinkKind::Web},
        {"HTTP://Example.com", LinkKind::Web},
        {"https://user@example.com:8443/x", LinkKind::Web},
        {"http://sandbox.test/promo/1.png", LinkKind::Sandbox},
        {"http://cdn.sandbox.test/x", LinkKind::Sandbox},
        {"https://notsandbox.test/", LinkKind::Web},
        {"market://details?id=com.example.game", LinkKind::Store},
        {"https://play.google.com/store/apps/details?id=com.example.game", LinkKind::Store},
        {"file:///etc/passwd", LinkKind::Rejected},
        {"javascript:alert(1)", LinkKind::Rejected},
        {"intent://scan/#Intent;end", LinkKind::Rejected},
        {"mailto:a@b.c", LinkKind::Rejected},
        {"--help", LinkKind::Rejected},
        {"https://", LinkKind::Rejected},
        {"https:example.com", LinkKind::Rejected},
        {"https://exa mple.com", LinkKind::Rejected},
        {"https://example.com/\n--x", LinkKind::Rejected},
        {"https://example.com:80a/", LinkKind::Rejected},
        {"market:", LinkKind::Rejected},
        {"", LinkKind::Rejected},
    };
    for (auto& [url, kind] : cases) EXPECT_EQ(classifyLink(url), kind) << url;
}

TEST(LinkOpener, RunsTheDesktopOpenerWithTheLinkAsItsOnlyArgumentAndNoticesTheRest) {
    std::vector<std::vector<std::string>> launched;
    LinkOpener opener(true, [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    std::vector<std::string> notices;
    opener.setNoticeSink([&](const std::string& text) { notices.push_back(text); });
    std::vector<LinkOpened> events;
    opener.addListener([&](const LinkOpened& e) { events.push_back(e); });

    // Holds characters a shell would act on, yet still classifies as a web link; the space inside
    // is written %20, as a raw one would be rejected.
    const std::string tricky = "https://example.com/a;b&c=$(touch%20x)`id`";
    EXPECT_TRUE(opener.open(tricky));
    // True means the link was dealt with, not that a program started: this one and the sandbox
    // link end as notices.
    EXPECT_TRUE(opener.open("market://details?id=com.example.game"));
    EXPECT_TRUE(opener.open("http://sandbox.test/fanpage/1"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    opener.share("Muster", "Come and play");

    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));  // argv, never a shell line
    EXPECT_EQ(notices.size(), 3u);                                           // store, sandbox and share
    // Events come in call order and refused links send one too, so index 3 is the file link and
    // index 4 the share.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(events[0].launched);
    EXPECT_FALSE(events[1].launched);
    EXPECT_EQ(events[3].kind, LinkKind::Rejected);
    EXPECT_EQ(events[4].address, "share:Come and play");
}

TEST(LinkOpener, ALinkTheDesktopCannotOpenIsShownAsANotice) {
    // A launcher that returns false plays a desktop without a working opener; the link must then
    // reach the player as text, and `open` reports false.
    LinkOpener opener(true, [](const std::vector<std::string>&) { return false; });
    std::vector<std::string> notices;
    opener.setNoticeSink([&](const std::string& text) { notices.push_back(text); });
    EXPECT_FALSE(opener.open("https://example.com/page"));
    EXPECT_EQ(notices, std::vector<std::string>{"Link: https://example.com/page"});
}

TEST(LinkOpener, TheDriversOpenerNeverLaunchesAnything) {
    int launches = 0;
    // The comma expression counts the call and still reports success, so a launch would show in
    // the count and not as a failure.
    LinkOpener opener(false, [&](const std::vector<std::string>&) { return ++launches, true; });
    opener.setNoticeSink([](const std::string&) {});
    std::vector<LinkOpened> events;
    opener.addListener([&](const LinkOpened& e) { events.push_back(e); });
    EXPECT_TRUE(opener.open("https://example.com/"));
    EXPECT_EQ(launches, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].address, "https://example.com/");
    EXPECT_FALSE(events[0].launched);
}

TEST(LinkOpener, SpawnsWithoutAShell) {
    // A shell would run the substitution before the program starts; an argument vector passes it
    // as text, which the program here writes out, so that its file shows it has run.
    host::testing::TempDir dir;
    const auto marker = dir.path() / "marker";
    const auto written = dir.path() / "argument";
    const std::string substitution = "$(touch " + marker.string() + ")";
    // With `sh -c`, the arguments after the script become $0 and $1: the text to print and the
    // file to write. Writing to a .part file and renaming it makes the final name appear only once
    // its content is complete, so the wait below cannot read half a file.
    ASSERT_TRUE(
        LinkOpener::spawnDetached({"sh", "-c", "printf %s \"$0\" >\"$1.part\" && mv \"$1.part\" \"$1\"",
                                   substitution, written.string()}));
    // A program that cannot be found is reported to the caller at once, as the result of the call.
    EXPECT_FALSE(LinkOpener::spawnDetached({"muster-no-such-program-anywhere"}));
    // The child runs detached with no exit to wait for, so its file is polled.
    ASSERT_TRUE(host::testing::eventually([&] { return std::filesystem::exists(written); }));
    std::ifstream in(written);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), substitution);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
