// Country flags: the supported list, and pictures found by code in the resources with a fallback.
#include "foundation/FlagManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"

using namespace muster;

namespace {

// Matching is case-sensitive with no default: "US" and the empty string are refused just like
// "vn". With "us" the one supported code, a random pick must give it on each of the five draws.
TEST(FlagManager, SupportsExactlyUsAndComparesExactly) {
    FlagManager& flags = FlagManager::Instance();
    EXPECT_TRUE(flags.hasFlag("us"));
    for (const char* code : {"vn", "", "US"}) EXPECT_FALSE(flags.hasFlag(code)) << code;
    engine::Engine e;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flags.getRanDomFlagSuport(), "us");
}

TEST(FlagManager, TwoThreadsAskingAtOnceGetTheSameManager) {
    // Each thread writes its own slot, and the joins order both writes before the comparison, so
    // the array needs no lock.
    FlagManager* seen[2] = {};
    std::thread a([&] { seen[0] = &FlagManager::Instance(); });
    std::thread b([&] { seen[1] = &FlagManager::Instance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
}

TEST(FlagManager, PicturesComeFromTheResourcesWithTheDefaultAsFallback) {
    host::testing::TempDir dir;
    engine::Engine e;
    e.provide<engine::Files>(std::make_shared<host::DiskFiles>(dir.path(), MUSTER_ASSET_DIR));
    FlagManager& flags = FlagManager::Instance();
    // The first code's picture wins if it exists, then the second's; with neither, the path is
    // empty.
    EXPECT_EQ(flags.getFlagSprite("fr", "us"), "Flags/fr.svg");
    EXPECT_EQ(flags.getFlagSprite("qq", "us"), "Flags/us.svg");
    EXPECT_EQ(flags.getFlagTexture("qq", "yy"), "");
    // Codes that would leave the flag folder find nothing, whatever lies there.
    for (const char* code : {"../config/app", "/etc/passwd", "us/../us", "US"})
        EXPECT_EQ(flags.getFlagSprite(code, ""), "") << code;
}

}  // namespace
