/*
 * Checks DiskFiles on real folders under a temporary root: one for the app's own data, which can
 * be written, and one for resources, which the tests only read through it. Data files are
 * addressed by full path and resources by a name relative to their folder.
 */
#include "host/desktop/DiskFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

struct FilesFixture {
    testing::TempDir root;
    DiskFiles files{root.path() / "data", root.path() / "res"};
    // The resource tree is made after files was constructed, so lookups have to see the disk as it
    // is at the time of the call. secret.txt lies beside res, within reach of a single "..".
    FilesFixture() {
        fs::create_directories(root.path() / "res/Inapp/Android");
        std::ofstream(root.path() / "res/Inapp/Android/data.txt") << "catalogue";
        std::ofstream(root.path() / "res/Inapp/Android/exact") << "no extension";
        std::ofstream(root.path() / "secret.txt") << "outside";
    }
};

TEST(DiskFiles, WritesReplaceWholeFilesAndLeaveNothingBeside) {
    FilesFixture f;
    std::string path = f.files.dataPath() + "/log.dat";
    EXPECT_TRUE(fs::is_directory(f.files.dataPath()));
    EXPECT_FALSE(f.files.exists(path));
    EXPECT_FALSE(f.files.read(path));
    std::string why;
    EXPECT_FALSE(f.files.read(f.files.dataPath(), &why));  // a folder is no file
    EXPECT_FALSE(why.empty());

    // The long text comes first on purpose: if the second write did not replace the whole file,
    // the rest of the 100,000 letters would follow "short".
    ASSERT_TRUE(f.files.write(path, std::string(100'000, 'a')));
    ASSERT_TRUE(f.files.write(path, "short"));
    ASSERT_TRUE(f.files.append(path, "\nmore"));
    EXPECT_EQ(f.files.read(path), "short\nmore");
    EXPECT_EQ(f.files.list(f.files.dataPath()), (std::vector<std::string>{"log.dat"}));  // no temporary left

    // write() does not create the parent folder, whereas makeDirectory() below creates all levels
    // at once.
    EXPECT_FALSE(f.files.write(f.files.dataPath() + "/missing/x", "y"));
    ASSERT_TRUE(f.files.makeDirectory(f.files.dataPath() + "/caches/a/b"));
    EXPECT_TRUE(f.files.isDirectory(f.files.dataPath() + "/caches/a"));
    ASSERT_TRUE(f.files.write(f.files.dataPath() + "/caches/a/b/img", "png"));
    // Removes a folder that still has contents. Removing a path that does not exist also counts as
    // success.
    ASSERT_TRUE(f.files.remove(f.files.dataPath() + "/caches"));
    EXPECT_FALSE(f.files.isDirectory(f.files.dataPath() + "/caches"));
    EXPECT_TRUE(f.files.remove(f.files.dataPath() + "/never-was"));
}

TEST(DiskFiles, ANameUpToTheSystemsLimitIsWrittenAndOneBeyondItFails) {
    FilesFixture f;
    // 255 is the usual limit for one file name. A temporary file named by adding a suffix to the
    // target would go past it at 255, and with more than 15 extra characters already at 240.
    for (size_t length : {240u, 255u}) {
        const std::string name(length, 'n');
        ASSERT_TRUE(f.files.write(f.files.dataPath() + "/" + name, "cached")) << length;
        EXPECT_EQ(f.files.read(f.files.dataPath() + "/" + name), "cached") << length;
    }
    EXPECT_FALSE(f.files.write(f.files.dataPath() + "/" + std::string(256, 'n'), "cached"));
    EXPECT_EQ(f.files.list(f.files.dataPath()).size(), 2u) << "no temporary left";
}

TEST(DiskFiles, FindsResourcesWithOrWithoutExtensionButNotOutsideTheRoot) {
    FilesFixture f;
    EXPECT_EQ(f.files.readResource("Inapp/Android/data"), "catalogue");
    EXPECT_EQ(f.files.readResource("Inapp/Android/data.txt"), "catalogue");
    EXPECT_EQ(f.files.readResource("Inapp/Android/exact"), "no extension");
    EXPECT_FALSE(f.files.hasResource("Inapp/Android/none"));
    // The file does exist one level above the resource folder, so a failed read here means the
    // path was refused, not that there was nothing to find. The next line tries the same file by
    // its absolute path.
    EXPECT_FALSE(f.files.readResource("../secret"));
    EXPECT_FALSE(f.files.readResource((f.root.path() / "secret.txt").string()));
    EXPECT_FALSE(f.files.readResource(""));
}

}  // namespace
}  // namespace host
