#pragma once
// The services scene's web client. Every request runs as a routine on the frame loop and
// reports (success, text) to its callback on the main thread: a GET, a POST without a body, a
// form POST, a raw JSON POST and a multipart form, each with a time-out in whole seconds (0 or
// less: none), an optional answer from the file cache and an optional store of a successful
// answer in it. `getTimeOnline` reads the server time from the "date" header of the online-time
// page (the app setting "time_url"), as the device zone's wall-clock milliseconds.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class BaseApi;

using ApiResult = std::function<void(bool success, const std::string& text)>;
using OnlineTimeResult = std::function<void(bool ok, int64_t millis)>;

class ApiManager : public engine::Component {
  public:
    static ApiManager* Instance() { return Registration::get(); }

    bool isLoading = false;
    // Typed clients registered in the scene; nothing adds to it, so clients make themselves.
    std::vector<std::shared_ptr<BaseApi>> listApi;

    void getRequest(std::string url, ApiResult result, int timeout, bool isgetCache, bool isCache);
    // A POST with no body and no content type.
    void postRequest(std::string url, ApiResult result, int timeout, bool isgetCache, bool isCache);
    // A form POST: the text percent-escaped as a whole.
    void postRequest(std::string url, std::string data, ApiResult result, int timeout, bool isgetCache,
                     bool isCache);
    // The bytes as they stand, as "application/json".
    void postRequest(std::string url, std::vector<uint8_t> bytes, ApiResult result, int timeout,
                     bool isgetCache, bool isCache);
    // A multipart form: the text fields, then each file (field name, path) with its last path part
    // as the file name.
    void postRequest(std::string url, const std::map<std::string, std::string>* fields,
                     const std::map<std::string, std::string>* dicfiles, ApiResult result, int timeout,
                     bool isgetCache, bool isCache);

    void getTimeOnline(OnlineTimeResult result);

    // The cached answer for the address; empty when there is none or it cannot be read.
    std::string getCache(const std::string& url);
    // Stores an answer of more than 5 characters; a failure is logged.
    void saveCache(const std::string& url, const std::string& dataurl);

    template <class T>
    std::shared_ptr<T> checkApi() const {
        for (const auto& api : listApi)
            if (auto typed = std::dynamic_pointer_cast<T>(api)) return typed;
        return nullptr;
    }

    void awake() override;

    // How long a time-page request may take; its callers retry only on an answer.
    static constexpr int kTimeOnlineTimeoutSeconds = 60;

  private:
    using Registration = engine::RegisteredInstance<ApiManager, engine::SecondInstance::DestroyComponent>;
    struct Request;
    void send(Request request);
    engine::Routine requestRoutine(std::shared_ptr<Request> request);
    engine::Routine timeOnlineRoutine(OnlineTimeResult result);
};

}  // namespace muster
