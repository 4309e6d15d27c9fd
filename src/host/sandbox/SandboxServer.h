#pragma once
// The embedded stand-in for the outside web services, on a loopback port behind
// http://sandbox.test/. It answers:
//   POST /push          event ingest: newline-separated JSON records; needs the configured
//                       X-API-KEY header, else 401
//   POST /log/<event>   the app's own event log; answers {"status":1,"message":"ok"}
//   POST /logrefuse/<event>  the same log refusing: answers {"status":0}
//   GET  /probe         connectivity probe, 200
//   GET  /time          a page whose "date" header carries the configured clock
//   GET  /promo/<file>  promotion pictures (SVG, PNG, JPEG) and text and data files from a folder
//   ANY  /status/<code>/...  answers with that HTTP status
//   ANY  /stall/...     holds the request unanswered until the client gives up (or the server
//                       stops); each held request has a thread of its own, so the others are
//                       served meanwhile
//   GET  /cut/...       promises a longer answer than it sends, then breaks the connection off
// What arrives is kept in files under <data>/sandbox/, each capped in size by dropping its
// oldest lines. Keys are checked and never written anywhere.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host {

class SandboxServer {
  public:
    static constexpr size_t kDefaultFileCap = 1 << 20;

    struct Options {
        std::filesystem::path dataFolder;     // received records go to dataFolder/sandbox/
        std::filesystem::path pictureFolder;  // served under /promo/
        std::string ingestKey;                // the only X-API-KEY /push accepts; empty accepts none
        std::function<int64_t()> utcMillis;   // clock of the time page; empty: the system clock
        size_t fileCap = kDefaultFileCap;     // bytes per record file
    };

    // What has arrived since start.
    struct Counts {
        int pushesAccepted = 0;
        int recordsAccepted = 0;
        int pushesRefused = 0;
        int logEvents = 0;
    };

    explicit SandboxServer(Options options);
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    // Binds a free loopback port and starts serving; false when no port could be had.
    bool start();
    // Stops serving. Close the web client's connections first, or this waits on them.
    void stop();
    int port() const { return port_; }
    Counts counts() const;
    // Requests held unanswered on purpose right now.
    size_t holding() const { return holding_; }
    // Whether the server holds a request to this address unanswered on purpose.
    static bool holdsOnPurpose(std::string_view url);

    std::filesystem::path ingestFile() const { return options_.dataFolder / "sandbox" / "ingest.jsonl"; }
    std::filesystem::path appLogFile() const { return options_.dataFolder / "sandbox" / "applog.jsonl"; }

  private:
    void routes();
    // Appends lines to a record file, dropping its oldest lines beyond the cap.
    void keep(const std::filesystem::path& file, const std::string& lines);

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listenerEnded_{false};  // the listening thread is past its loop
    int port_ = 0;
    mutable std::mutex mutex_;
    Counts counts_;
    std::atomic<size_t> holding_{0};
    std::atomic<bool> stopping_{false};
};

// An HTTP date, "Sun, 06 Nov 1994 08:49:37 GMT", for milliseconds since 1970 UTC.
std::string httpDate(int64_t utcMillis);

}  // namespace host
