/*
 * Keeps each event record beside its ready-made JSON text and follows it from logging to delivery.
 * A record has batch 0 at rest and a POST's number while it is being sent; `LogData` gives out the
 * numbers and `settle` uses them to find the records again when the answer arrives. Changes to the
 * list only set a dirty flag, and the frame hook or the destructor turns that flag into one write
 * of the joined texts. The methods that add, send or list records call `ensureLoaded` first, so
 * stored records stay ahead of new ones.
 */
#include "services/event_log/LogVorlith.h"

#include <algorithm>

#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/device/AppKeys.h"
#include "platform/device/AppValues.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/text/JsonRecord.h"
#include "platform/web/Web.h"
#include "platform/web/WebRequest.h"
#include "services/ServiceKeys.h"
#include "services/event_log/LogRecord.h"

namespace muster {

namespace {

using namespace service_keys;

constexpr const char* kIngestUrlMember = "ingest_url";
constexpr const char* kIngestKeyMember = "ingest_key";
constexpr size_t kShownUnreadable = 120;  // characters of an unreadable element a log line shows

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// A text of up to 120 characters passes whole; a longer one becomes its first 120 plus "...", 123
// in all.
std::string shortened(std::string_view text) {
    if (text.size() <= kShownUnreadable) return std::string(text);
    return std::string(text.substr(0, kShownUnreadable)) + "...";
}

// The end of the JSON value that starts at `at` (one past it), or npos when the text breaks off
// first. Only brackets and strings matter: the element is parsed on its own afterwards.
size_t valueEnd(std::string_view text, size_t at) {
    // For `{"a":[1]},{"b":2}` read from 0, depth goes 1, 2, 1 and reaches 0 at the brace at index
    // 8, so 9 is returned.
    int depth = 0;
    bool inText = false;
    for (size_t i = at; i < text.size(); ++i) {
        char c = text[i];
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and let brackets inside the text count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
            // A closing bracket with nothing open belongs to the enclosing list: in `7]` the value
            // ends before the bracket, which is left for the caller to see.
            if (depth < 0) return i;
        } else if (depth == 0 && c == ',') {
            return i;
        }
    }
    return std::string_view::npos;
}

// "log" must itself be an object; an element such as {"sended":true} is turned down before
// anything is read into `record`.
bool readRecord(const engine::Json& element, ObjectLog& record) {
    if (!element.isDict() || !element["log"].isDict()) return false;
    return engine::fromJson(element, record);
}

void logUnreadable(std::string_view what) {
    engine::Log::error("vorlith: a cached record does not read and is left out: " + shortened(what));
}

}  // namespace

std::vector<ObjectLog> readLogCache(std::string_view text) {
    std::vector<ObjectLog> records;
    if (text.empty()) return records;
    // A text that parses as one list takes this path; the scan below serves one that is damaged or
    // cut off.
    if (auto whole = engine::Json::parse(text); whole && whole->isList()) {
        for (const engine::Json& element : *whole->asList()) {
            ObjectLog record;
            if (readRecord(element, record))
                records.push_back(std::move(record));
            else
                logUnreadable(element.dump());
        }
        return records;
    }
    // Not a list as a whole: read the elements one by one, so that a bad one costs only itself.
    size_t at = text.find('[');
    if (at == std::string_view::npos) {
        logUnreadable(text);
        return records;
    }
    // Past the opening bracket, so that `valueEnd` starts at depth 0 for each element and takes
    // the list's own commas as ends.
    ++at;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\n' ||
                                    text[at] == '\t' || text[at] == '\r'))
            ++at;
        if (at >= text.size() || text[at] == ']') break;
        // With no end found, the piece is the whole rest of the text; it is still tried once, and
        // then the loop stops.
        size_t end = valueEnd(text, at);
        std::string_view piece =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        ObjectLog record;
        auto element = engine::Json::parse(piece);
        if (element && readRecord(*element, record))
            records.push_back(std::move(record));
        else
            logUnreadable(piece);
        if (end == std::string_view::npos) break;
        // A stray `}` where an element should start makes `valueEnd` return `at` itself; stepping
        // over it keeps the loop from standing still.
        at = end == at ? at + 1 : end;
    }
    return records;
}

std::string writeLogCache(const std::vector<ObjectLog>& records) {
    return engine::toJsonText(records, engine::MemberRules::eventLog());
}

LogVorlith::Cached LogVorlith::cached(ObjectLog record) {
    Cached made{std::move(record), 0, {}};
    // The same member rules as `writeLogCache`, so the texts that `writeCache` joins have the form
    // `readLogCache` reads back.
    made.stored = engine::toJsonText(made.record, engine::MemberRules::eventLog());
    return made;
}

// Number, flag and stored text change together. A save joins the stored texts without looking at
// the records, so a flag changed alone would not reach the cache.
void LogVorlith::mark(Cached& cached, uint64_t batch) {
    cached.batch = batch;
    cached.record.sended = batch != 0;
    cached.stored = engine::toJsonText(cached.record, engine::MemberRules::eventLog());
}

LogVorlith::LogVorlith(engine::Engine& engine) : engine_(engine) {
    // `saveHook_` is the last member declared and so the first destroyed, before the list and the
    // flags that its function reads.
    saveHook_ = engine_.addFrameHook(engine::Phase::Destruction, "LogVorlith.save", [this] { writeCache(); });
}

LogVorlith::~LogVorlith() {
    *alive_ = false;
    // A save still pending would be lost with the list, so it is written here, provided the engine
    // still has its settings service.
    if (engine_.service<engine::Settings>()) writeCache();
}

bool LogVorlith::CF_EnableLogVorlith() {
    return prefs().get(kEnableLogVorlith) == 1;
}

void LogVorlith::CF_EnableLogVorlith(bool enabled) {
    prefs().set(kEnableLogVorlith, enabled ? 1 : 0);
}

void LogVorlith::ensureLoaded() {
    if (loaded_) return;
    // Loading does not set `dirty_`: a run that merely lists the records writes nothing back.
    loaded_ = true;
    // Records from the store come first: they were logged by earlier runs, before anything here.
    std::vector<Cached> stored;
    for (ObjectLog& record : readLogCache(prefs().get(kLogsCache))) {
        record.sended = false;  // no POST of this run carries it
        stored.push_back(cached(std::move(record)));
    }
    cache_.insert(cache_.begin(), std::make_move_iterator(stored.begin()),
                  std::make_move_iterator(stored.end()));
}

void LogVorlith::Initialized() {
    ensureLoaded();
    // A batch that an earlier run had in flight when it ended is sent again.
    bool unmarked = false;
    for (Cached& each : cache_) {
        if (!each.record.sended && each.batch == 0) continue;
        mark(each, 0);
        unmarked = true;
    }
    if (unmarked) SaveLogObjs();
}

void LogVorlith::AddLogCache(const ObjectLog& record) {
    if (!EnableLog()) return;
    ensureLoaded();
    cache_.push_back(cached(record));
    SaveLogObjs();
}

// Unlike the single-record form, this one does not ask the switch: the records are cached even
// while the log is off.
void LogVorlith::AddLogCache(const std::vector<ObjectLog>& records) {
    ensureLoaded();
    for (const ObjectLog& record : records) cache_.push_back(cached(record));
    SaveLogObjs();
}

void LogVorlith::LogData() {
    if (!EnableLog()) return;
    ensureLoaded();
    if (cache_.empty()) return;
    // Counting starts at 1, which leaves 0 free to mean "in no POST".
    const uint64_t batch = ++lastBatch_;
    std::string body;
    for (Cached& each : cache_) {
        // Several POSTs can be under way at once: with A and B in batch 1, a C logged later goes
        // out alone as batch 2.
        if (each.record.sended) continue;
        if (!body.empty()) body += '\n';
        body += toVorlithLine(each.record.log);
        mark(each, batch);
    }
    if (body.empty()) return;  // everything is in flight already
    SaveLogObjs();
    // The answer can come after the sink is gone. The weak pointer is then expired or its flag
    // false, and `settle` is not called on a dead object.
    std::weak_ptr<bool> alive = alive_;
    // Without a web client the callback runs inside this call, so `settle` may change the list
    // before `SendEvent` returns; nothing here uses the list afterwards.
    SendEvent(body, [this, alive, batch](bool taken) {
        if (auto live = alive.lock(); live && *live) settle(batch, taken);
    });
}

// Goes by number and not by position, since records may have been added or moved since the POST
// began. If A and B of batch 1 fail while C waits, [A, B, C] becomes [C, A, B] with A and B back
// at batch 0.
void LogVorlith::settle(uint64_t batch, bool taken) {
    auto inBatch = [batch](const Cached& cached) { return cached.batch == batch; };
    if (taken) {
        std::erase_if(cache_, inBatch);
    } else {
        // Back after whatever was cached meanwhile, in their own order.
        auto restored = std::stable_partition(cache_.begin(), cache_.end(),
                                              [&](const Cached& cached) { return !inBatch(cached); });
        for (auto it = restored; it != cache_.end(); ++it) mark(*it, 0);
    }
    SaveLogObjs();
}

void LogVorlith::SendEvent(const std::string& body, std::function<void(bool)> callback) {
    engine::Log::info("vorlith: " + body);
    engine::Web* web = engine_.service<engine::Web>();
    if (!web) {
        engine::Log::error("Vorliths Request failed: no web client");
        if (callback) callback(false);
        return;
    }
    const std::string url = engine::AppValues::of(engine_).get(kIngestUrlMember);
    // Without application keys the request still goes out, with an empty key header.
    const std::string key =
        engine::AppKeys::of(engine_) ? engine::AppKeys::of(engine_)->get(kIngestKeyMember) : "";
    auto request =
        engine::WebRequest::postRaw(url, body, {{"Content-Type", "application/json"}, {"X-API-KEY", key}});
    // A POST that never ended would keep its records marked, and `LogData` passes over marked
    // records.
    request->setTimeoutSeconds(kPostTimeoutSeconds);
    // The body is captured by value because the caller's string may be gone when the request
    // completes.
    request->onComplete([body, callback = std::move(callback)](engine::WebRequest& done) {
        if (done.succeeded()) {
            engine::Log::info("Vorliths Success: " + body);
            if (callback) callback(true);
        } else {
            engine::Log::error("Vorliths Request failed: " + done.error());
            if (callback) callback(false);
        }
    });
    web->send(std::move(request));
}

// Costs one assignment, so callers may ask after each change; many requests in a frame make one
// write.
void LogVorlith::SaveLogObjs() {
    dirty_ = true;
}

void LogVorlith::writeCache() {
    if (!dirty_) return;
    dirty_ = false;
    // The elements as the event log's writer made them, joined as the list's writer would.
    size_t size = 2;
    for (const Cached& each : cache_) size += each.stored.size() + 1;
    std::string text;
    text.reserve(size);
    text += '[';
    for (const Cached& each : cache_) {
        if (text.size() > 1) text += ',';
        text += each.stored;
    }
    text += ']';
    // An empty list is stored as "[]", which reads back as no records.
    prefs().setMoved(kLogsCache, std::move(text));
    ++cacheWrites_;
}

std::vector<ObjectLog> LogVorlith::listObjectLog() {
    ensureLoaded();
    std::vector<ObjectLog> records;
    for (const Cached& each : cache_) records.push_back(each.record);
    return records;
}

}  // namespace muster
