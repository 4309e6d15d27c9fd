#pragma once
// Downloads into the persistent data folder, one at a time with a queue of pending requests: a
// text, a picture or other data, each to a path of its own or, with a path of 2 characters or
// fewer, to the file cache under the address's name, where a file already there answers 1 at
// once and is never fetched again. Each result goes to that request's callback: 1 written, -1 the
// download (60 s at most) or the write failed. Without a DownLoadUtil nothing is fetched and the
// callback never hears.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

using onDownloadFile = std::function<void(int result)>;

struct Object4DownloadUtil {
    std::string url;
    std::string path;
    int typeData = 0;  // 0 text, 1 picture, 2 other data
    onDownloadFile cb;
};

class DownLoadUtil : public engine::Component {
  public:
    static DownLoadUtil* Instance() { return Registration::get(); }

    static void downloadText(const std::string& url, std::string path, onDownloadFile cb);
    static void downloadImg(const std::string& url, std::string path, onDownloadFile cb);
    static void downloadData(const std::string& url, std::string path, onDownloadFile cb);
    static std::string pathCache();
    static void checkDirecCache();

    void doDownloadData(std::string url, std::string path, int typeData, onDownloadFile cb);

    onDownloadFile cb;
    bool isloading = false;
    std::vector<Object4DownloadUtil> listLoad;

    void awake() override;

    // A download that takes longer fails, and the queue moves on.
    static constexpr int kTimeoutSeconds = 60;

  private:
    using Registration = engine::RegisteredInstance<DownLoadUtil, engine::SecondInstance::DestroyComponent>;
    static void download(const char* what, int typeData, const std::string& url, std::string path,
                         onDownloadFile cb);
    engine::Routine downloadRoutine(Object4DownloadUtil job);
};

// Plain file operations; failures reach the caller as a FileResult or no value.
namespace FileHandler {
bool writeBytes(const std::string& path, const std::string& bytes);
std::optional<std::string> readBytes(const std::string& path);
bool isExist(const std::string& path);
bool deleteFile(const std::string& path);
}  // namespace FileHandler

}  // namespace muster
