// The test driver: runs the app without a window on a simulated clock, as fast as it can, and
// follows a script (see Script.h). Between frames it lets web requests and stand-in threads
// settle, so that one seed and one script give one result. It prints one JSON record a line and
// exits 0, or 1 when a command failed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Driver.h"
#include "Script.h"
#include "host/App.h"

namespace {

// A data folder the driver made for itself goes with it on every way out, a bad script's too; one
// given by --data-dir stays.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(const host::Options& options) {
        if (options.dataDirIsTemporary) path_ = options.dataDir;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    host::Options options = host::parseOptionsOrExit(host::Program::Driver, argc, argv, host::findAssetDir());
    TemporaryFolder folder(options);
    std::string text;
    if (options.script == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "muster-drive: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    muster::drive::ParseResult script = muster::drive::parseScript(text);
    if (!script.error.empty()) {
        std::fprintf(stderr, "muster-drive: %s\n", script.error.c_str());
        return 2;
    }
    bool ok = false;
    {
        muster::drive::Driver driver(options);
        ok = driver.run(script.commands);
    }
    return ok ? 0 : 1;
}
