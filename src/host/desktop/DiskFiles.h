#pragma once
// The desktop's files: the data folder and the resource root are ordinary folders on disk.

#include <filesystem>

#include "platform/files/Files.h"

namespace host {

class DiskFiles final : public engine::Files {
  public:
    // Makes the data folder when missing.
    DiskFiles(std::filesystem::path dataFolder, std::filesystem::path resourceRoot);

    std::string dataPath() const override;
    std::optional<std::string> readResource(std::string_view path) const override;
    bool hasResource(std::string_view path) const override;
    std::optional<std::string> read(const std::string& path, std::string* error = nullptr) const override;
    engine::FileResult write(const std::string& path, std::string_view bytes) override;
    engine::FileResult append(const std::string& path, std::string_view bytes) override;
    bool exists(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    engine::FileResult remove(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder) const override;
    engine::FileResult makeDirectory(const std::string& path) override;

  private:
    std::optional<std::filesystem::path> findResource(std::string_view path) const;

    std::filesystem::path data_;
    std::filesystem::path resources_;
};

// The user's data folder for the app: $XDG_DATA_HOME/muster, else ~/.local/share/muster.
std::filesystem::path defaultDataFolder();

// Writes `bytes` to a file beside `target` and renames it over the target.
engine::FileResult writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace host
