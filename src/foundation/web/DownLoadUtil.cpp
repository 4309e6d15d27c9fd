/*
 * Runs downloads one at a time through a single coroutine. A static request settles its target
 * path, then either starts the routine or joins listLoad while isloading is set; the routine
 * fetches, writes the file, reports to the callback and starts the next queued job. isloading and
 * listLoad are changed without a lock, so the order of the steps around each callback is what
 * keeps the queue going.
 */
#include "foundation/web/DownLoadUtil.h"

#include "foundation/web/CacheFiles.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/web/Web.h"

namespace muster {

namespace {
constexpr size_t kMaxShortPath = 2;

engine::Files* files() {
    return engine::Engine::current().service<engine::Files>();
}
}  // namespace

void DownLoadUtil::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

std::string DownLoadUtil::pathCache() {
    return CacheFiles::folder();
}

void DownLoadUtil::checkDirecCache() {
    CacheFiles::ensureFolder();
}

void DownLoadUtil::downloadText(const std::string& url, std::string path, onDownloadFile cb) {
    download("mysdk: downloadText=", 0, url, std::move(path), std::move(cb));
}
void DownLoadUtil::downloadImg(const std::string& url, std::string path, onDownloadFile cb) {
    download("mysdk: downloadImg=", 1, url, std::move(path), std::move(cb));
}
void DownLoadUtil::downloadData(const std::string& url, std::string path, onDownloadFile cb) {
    download("mysdk: downloadData=", 2, url, std::move(path), std::move(cb));
}

void DownLoadUtil::download(const char* what, int typeData, const std::string& url, std::string path,
                            onDownloadFile cb) {
    engine::Log::info(what + url);
    DownLoadUtil* instance = Instance();
    if (!instance) return;  // dropped: nothing is fetched, nobody is told
    // A path such as "" or "ab" selects the cache, while "a/b", with three characters, is used as
    // given. Only the cache case looks for an existing file; a path of the caller's own is fetched
    // each time.
    if (path.size() <= kMaxShortPath) {
        path = CacheFiles::pathOf(url, typeData);
        engine::Files* disk = files();
        if (disk && disk->exists(path)) {
            // This answer comes before the call returns, so a caller must be ready for its
            // callback to run inside its own request.
            if (cb) cb(1);
            return;
        }
    }
    instance->doDownloadData(url, std::move(path), typeData, std::move(cb));
}

void DownLoadUtil::doDownloadData(std::string url, std::string path, int typeData, onDownloadFile callback) {
    Object4DownloadUtil job{std::move(url), std::move(path), typeData, std::move(callback)};
    if (isloading) {
        engine::Log::info("mysdk: DownLoadUtil-doDownloadData: pending");
        listLoad.push_back(std::move(job));
        return;
    }
    cb = job.cb;
    // Set before the routine starts, so that a request arriving while it waits is queued instead
    // of starting a second fetch.
    isloading = true;
    startRoutine(downloadRoutine(std::move(job)));
}

engine::Routine DownLoadUtil::downloadRoutine(Object4DownloadUtil job) {
    engine::Log::info("mysdk: DownLoadUtil=" + job.url + ", type=" + std::to_string(job.typeData));
    engine::Web* web = engine::Engine::current().service<engine::Web>();
    std::shared_ptr<engine::WebRequest> request;
    if (web) {
        request = engine::WebRequest::get(job.url);
        request->setTimeoutSeconds(kTimeoutSeconds);
        web->send(request);
        std::function<bool()> done = [request] { return request->isDone(); };
        co_await engine::waitUntil(done);
    } else {
        // Waiting one frame puts the failure on a later frame, not inside the caller's request.
        co_await engine::nextFrame();
    }
    // Cleared before the callback runs, so a download requested there starts at once, ahead of the
    // queue. With B and C waiting, if A's callback asks for D, D runs next and B follows it.
    isloading = false;
    // The request's own callback: a callback may start another download meanwhile.
    onDownloadFile callback = std::move(job.cb);
    if (request && request->succeeded()) {
        // The cache folder may not exist yet, so it is made before the write. Only that folder is
        // made here, not the parent of a path the caller chose.
        checkDirecCache();
        engine::Files* disk = files();
        engine::FileResult written =
            disk ? disk->write(job.path, request->text()) : engine::FileResult::failure("no file system");
        if (written) {
            engine::Log::info("mysdk: DownLoadUtil done 1");
            if (callback) callback(1);
        } else {
            engine::Log::warning("mysdk: DownLoadUtil err write file err=" + std::to_string(job.typeData));
            engine::Log::warning("mysdk: DownLoadUtil err write file err=" + written.error);
            if (callback) callback(-1);
        }
    } else {
        engine::Log::warning("mysdk: DownLoadUtil err=" +
                             (request ? request->error() : std::string("no web client")));
        if (callback) callback(-1);
    }
    // A callback that started a download has set isloading again; that download's routine then
    // takes the queue onward, and starting another here would only send the front job to the back.
    if (!listLoad.empty() && !isloading) {
        // The job is moved out before the erase destroys its slot, and the list is settled before
        // doDownloadData, which may append to it.
        Object4DownloadUtil next = std::move(listLoad.front());
        listLoad.erase(listLoad.begin());
        doDownloadData(std::move(next.url), std::move(next.path), next.typeData, std::move(next.cb));
    }
}

namespace FileHandler {

bool writeBytes(const std::string& path, const std::string& bytes) {
    engine::Log::info("mysdk: writeBytes path=" + path);
    engine::Files* disk = files();
    // False covers both a missing file service and a failed write; the error text of the write is
    // not passed on.
    return disk && disk->write(path, bytes);
}

std::optional<std::string> readBytes(const std::string& path) {
    engine::Log::info("mysdk: readBytes path=" + path);
    engine::Files* disk = files();
    return disk ? disk->read(path) : std::nullopt;
}

bool isExist(const std::string& path) {
    engine::Files* disk = files();
    return disk && disk->exists(path);
}

bool deleteFile(const std::string& path) {
    engine::Files* disk = files();
    return disk && disk->remove(path);
}

}  // namespace FileHandler

}  // namespace muster
