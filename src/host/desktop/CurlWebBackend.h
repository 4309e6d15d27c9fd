#pragma once
// The desktop's web backend: libcurl's multi interface, driven from the main thread without
// blocking the frame. Addresses on the host sandbox.test go to the embedded sandbox server on
// loopback, past any proxy. Destroy this backend before stopping the sandbox server: it closes
// the kept-alive connections the server would otherwise wait on. Waiting for transfers (the test
// driver's settling between frames) waits for the sandbox's answers, which come at once, but only
// a short real time for hosts outside it, whose answers come when they come.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/web/Web.h"

namespace host {

class CurlWebBackend final : public engine::WebBackend {
  public:
    static constexpr const char* kSandboxHost = "sandbox.test";

    struct Options {
        int sandboxPort = 0;  // the loopback port behind http://sandbox.test/; 0 leaves it unmapped
        std::string userAgent = "Muster";
        // The longest real time one `wait` spends on transfers to hosts outside the sandbox.
        double outsideWaitSeconds = 0.05;
        // The real time of `wait`, in seconds; a steady clock when empty.
        std::function<double()> secondsNow;
    };
    explicit CurlWebBackend(Options options);
    ~CurlWebBackend() override;
    CurlWebBackend(const CurlWebBackend&) = delete;
    CurlWebBackend& operator=(const CurlWebBackend&) = delete;

    void start(std::shared_ptr<engine::WebRequest> request) override;
    void poll(std::vector<Finished>& finished) override;
    void wait(double seconds, const std::function<bool(const engine::WebRequest&)>& heldOnPurpose) override;
    size_t inFlight() const override;
    bool cancel(const std::shared_ptr<engine::WebRequest>& request) override;

  private:
    struct Transfer;
    void collect(std::vector<Finished>& finished);
    double now() const;

    Options options_;
    void* multi_ = nullptr;                                           // CURLM
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;  // by CURL easy handle
    std::vector<Finished> early_;                                     // transfers that could not even start
};

}  // namespace host
