#pragma once
// The event log's one sink: it keeps every record in a cache in the settings store until the
// ingest service has taken it, and posts the records not yet in flight as newline-separated
// JSON with the ingest key. A record in a POST stays stored, marked "sended", so that a kill
// or a hang during the POST loses nothing: success removes the batch; failure or the time-out
// unmarks it and moves it after the records cached meanwhile; the next run's `Initialized`
// unmarks whatever a cut POST left. The stored cache is loaded at first use (earlier runs'
// records first) and written at most once a frame, at the frame's end.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FrameHook.h"
#include "services/event_log/ILogEvent.h"

namespace engine {
class Engine;
}

namespace muster {

class LogVorlith : public ILogEvent {
  public:
    // Seconds a POST may take before it counts as failed.
    static constexpr int kPostTimeoutSeconds = 30;

    // Writes the cache in `engine`'s frames.
    explicit LogVorlith(engine::Engine& engine);
    ~LogVorlith() override;
    LogVorlith(const LogVorlith&) = delete;
    LogVorlith& operator=(const LogVorlith&) = delete;

    // The switch over "cf_enable_log_vor_lith" == 1.
    static bool CF_EnableLogVorlith();
    static void CF_EnableLogVorlith(bool enabled);

    bool EnableLog() const override { return CF_EnableLogVorlith(); }
    void Initialized() override;
    void AddLogCache(const ObjectLog& record) override;
    void LogData() override;

    // Posts `body` to the ingest address with the ingest key; `callback` gets whether it was taken.
    void SendEvent(const std::string& body, std::function<void(bool)> callback);
    // Asks for the whole list to be written to the cache at the frame's end.
    void SaveLogObjs();
    // Appends records and saves.
    void AddLogCache(const std::vector<ObjectLog>& records);

    // The cache in memory, oldest first (loaded on first use).
    std::vector<ObjectLog> listObjectLog();
    // Writes a pending save now (the frame's end does it; so does the sink's end).
    void writeCache();
    // Times the cache was written to the store so far.
    int cacheWrites() const { return cacheWrites_; }

  private:
    struct Cached {
        ObjectLog record;
        uint64_t batch = 0;  // the POST it is in; 0: none
        std::string stored;  // the record's element of the cache text, kept so a save only joins
    };
    static Cached cached(ObjectLog record);
    static void mark(Cached& cached, uint64_t batch);
    void ensureLoaded();
    void settle(uint64_t batch, bool taken);

    engine::Engine& engine_;
    std::vector<Cached> cache_;
    bool loaded_ = false;
    bool dirty_ = false;
    int cacheWrites_ = 0;
    uint64_t lastBatch_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::FrameHook saveHook_;
};

// The records of a stored cache text, in order. Elements that do not read as a record (and
// the rest of a text that breaks off) are logged and left out; an empty text gives none.
std::vector<ObjectLog> readLogCache(std::string_view text);
// The cache text of `records`, written with the event log's rules.
std::string writeLogCache(const std::vector<ObjectLog>& records);

}  // namespace muster
