#pragma once
// A typed web client with one shared instance per client class T, whose answers decode into
// records of type U with the field-name reader (a record with a `fields` list). Callbacks wait in
// a table by request id; ids strictly increase, so a proposed id that repeats or goes back is
// replaced by the next free one. An answer that is not a JSON object for U ends in `OnError`,
// never in `Process`. The shared instance lives until the engine is torn down.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/PerEngine.h"
#include "foundation/web/ApiManager.h"
#include "foundation/web/BaseApi.h"
#include "platform/text/Json.h"
#include "platform/text/JsonRecord.h"

namespace muster {

template <class T, class U>
class SingleTonApi : public BaseApi {
  public:
    using Callback = std::function<void(const U*)>;

    static T& Instance() {
        auto& holder = perEngine<Holder>();
        if (!holder.instance) {
            if (ApiManager* web = ApiManager::Instance()) holder.instance = web->checkApi<T>();
            if (!holder.instance) holder.instance = std::make_shared<T>();
        }
        return *holder.instance;
    }

    int64_t idCurrMax = -1;
    std::map<int64_t, Callback> callBacks;

    int64_t addQueueCallback(int64_t idRequest, Callback callBack) {
        if (!callBack) return idRequest;
        int64_t id = idCurrMax < 0 || idCurrMax < idRequest ? idRequest : idCurrMax + 1;
        idCurrMax = id;
        callBacks[id] = std::move(callBack);
        return id;
    }

    void onLoadOk(int64_t idRequest, const std::string& data) override {
        U decoded{};
        auto json = engine::Json::parse(data);
        if (!json || !json->isDict() || !engine::fromJson(*json, decoded)) {
            OnError(idRequest, "the answer is not a JSON object of the expected shape");
            return;
        }
        try {
            Process(idRequest, decoded);
        } catch (const std::exception& e) {
            OnError(idRequest, e.what());
        }
    }
    void onLoadErr(int64_t idRequest, const std::string& err) override { OnError(idRequest, err); }

    virtual void OnError(int64_t /*idRequest*/, const std::string& /*error*/) {}
    virtual void Process(int64_t /*idRequest*/, const U& /*data*/) {}

  protected:
    // Takes the request's callback out of the table, so that it is called at most once.
    Callback takeCallback(int64_t idRequest) {
        auto it = callBacks.find(idRequest);
        if (it == callBacks.end()) return nullptr;
        Callback callback = std::move(it->second);
        callBacks.erase(it);
        return callback;
    }

  private:
    struct Holder {
        std::shared_ptr<T> instance;
    };
};

}  // namespace muster
