/*
 * Forwards a typed client's requests to the shared ApiManager and brings the answers back to the
 * client's onLoadOk or onLoadErr with the id it gave. Each overload first asks manager for the
 * ApiManager and sends nothing when there is none.
 */
#include "foundation/web/BaseApi.h"

#include "foundation/web/ApiManager.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
// The result callback of a request: routed to the client's handlers with the request's id.
ApiResult routed(BaseApi* api, int64_t idRequest) {
    // Holds the client by plain pointer, so the client must stay alive until the answer has
    // arrived. The id is only passed along, and it is for the client to keep ids distinct.
    return [api, idRequest](bool success, const std::string& text) {
        if (success)
            api->onLoadOk(idRequest, text);
        else
            api->onLoadErr(idRequest, text);
    };
}

ApiManager* manager(BaseApi* api, int64_t idRequest) {
    ApiManager* web = ApiManager::Instance();
    if (!web) {
        engine::Log::error("mysdk: BaseApi no ApiManager for request " + std::to_string(idRequest));
        // Runs before the request method returns, so a client must have its state for this id
        // ready before it asks. The null returned afterwards makes the caller skip the send, and
        // the failure is reported once.
        api->onLoadErr(idRequest, "no ApiManager");
    }
    return web;
}
}  // namespace

void BaseApi::GetRequest(int64_t idRequest, std::string url, int timeout, bool isgetCache, bool isCache) {
    if (ApiManager* web = manager(this, idRequest))
        web->getRequest(std::move(url), routed(this, idRequest), timeout, isgetCache, isCache);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, int timeout, bool isgetCache, bool isCache) {
    if (ApiManager* web = manager(this, idRequest))
        web->postRequest(std::move(url), routed(this, idRequest), timeout, isgetCache, isCache);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, std::string data, int timeout, bool isgetCache,
                          bool isCache) {
    if (ApiManager* web = manager(this, idRequest))
        web->postRequest(std::move(url), std::move(data), routed(this, idRequest), timeout, isgetCache,
                         isCache);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, std::vector<uint8_t> bytes, int timeout,
                          bool isgetCache, bool isCache) {
    if (ApiManager* web = manager(this, idRequest))
        web->postRequest(std::move(url), std::move(bytes), routed(this, idRequest), timeout, isgetCache,
                         isCache);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, const std::map<std::string, std::string>* field,
                          const std::map<std::string, std::string>* dicfiles, int timeout, bool isgetCache,
                          bool isCache) {
    // The maps are passed on as pointers and may be null; ApiManager copies what it needs during
    // this call.
    if (ApiManager* web = manager(this, idRequest))
        web->postRequest(std::move(url), field, dicfiles, routed(this, idRequest), timeout, isgetCache,
                         isCache);
}

}  // namespace muster
