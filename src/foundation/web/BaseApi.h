#pragma once
// The base of typed web clients: each request carries the caller's request id, and its outcome
// goes to `onLoadOk` or `onLoadErr` with that id. Requests go through ApiManager::Instance(); without
// one the request fails at once with a logged error.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace muster {

class BaseApi {
  public:
    virtual ~BaseApi() = default;

    virtual void onLoadOk(int64_t idRequest, const std::string& data) = 0;
    virtual void onLoadErr(int64_t idRequest, const std::string& err) = 0;

    void GetRequest(int64_t idRequest, std::string url, int timeout, bool isgetCache, bool isCache);
    void PostRequest(int64_t idRequest, std::string url, int timeout, bool isgetCache, bool isCache);
    void PostRequest(int64_t idRequest, std::string url, std::string data, int timeout, bool isgetCache,
                     bool isCache);
    void PostRequest(int64_t idRequest, std::string url, std::vector<uint8_t> bytes, int timeout,
                     bool isgetCache, bool isCache);
    void PostRequest(int64_t idRequest, std::string url, const std::map<std::string, std::string>* field,
                     const std::map<std::string, std::string>* dicfiles, int timeout, bool isgetCache,
                     bool isCache);
};

// An answer record with a message and a status.
struct ApiResultOb {
    std::string message;
    int32_t status = 0;
    template <class Fields>
    void fields(Fields& f) {
        f("message", message);
        f("status", status);
    }
};

}  // namespace muster
