/*
 * Runs an HTTP server on the loopback address that records what clients post and can also
 * misbehave on request: refuse, stall, break off or answer with a chosen status. Starting
 * registers the routes, binds a free port and then gives the listening loop to a thread; handlers
 * run on one thread per connection. The mutex guards both the counts and the two kept files, while
 * the flags for stopping and held requests are read and changed outside it. Stopping ends the held
 * requests and joins the listening thread before the server object goes.
 */
#include "host/sandbox/SandboxServer.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iterator>

#include "host/desktop/DiskFiles.h"
#include "platform/core/Log.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstStatus = 100;
constexpr int kLastStatus = 599;
// A held request sends a blank now and then: the way it learns that the client has gone.
constexpr auto kStallBeat = std::chrono::milliseconds(20);
// Ten beats of 20 ms make one blank about every 200 ms, so a vanished client is noticed at that
// pace and a stop at the quicker pace of the beats.
constexpr int kStallBeatsPerByte = 10;
// An idle connection kept alive still occupies a thread of its own, so it is let go after a
// second.
constexpr time_t kKeepAliveSeconds = 1;
constexpr int kUnauthorized = 401;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

int64_t systemMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Compares in time that does not depend on where the texts differ.
bool sameKey(const std::string& given, const std::string& expected) {
    // An empty expected key matches nothing, not even an empty or absent header.
    if (expected.empty() || given.size() != expected.size()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < given.size(); ++i) difference |= (unsigned char)(given[i] ^ expected[i]);
    return difference == 0;
}

// Gives -1 for a character that is not a hex digit, which percentDecode takes as a sign to leave
// the '%' alone.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the form-text escaping ('%' and two hex digits); anything else stays as it is.
std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text: "%7B" gives 7 * 16 + 11 = 123, which is '{', while
        // "%4" and "%zz" are copied unchanged. A '+' is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = hexValue(text[i + 1]);
            int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += char(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A picture name: letters, digits, '.', '-' and '_', not starting with a dot.
bool plainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

// Also decides which files are served: an extension not listed gives null, which the picture route
// answers with 404. Case does not matter, so "A.PNG" is a PNG.
const char* promoType(const fs::path& file) {
    std::string extension = engine::toLower(file.extension().string());
    if (extension == ".svg") return "image/svg+xml";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    if (extension == ".json") return "application/json";
    if (extension == ".dat" || extension == ".bin" || extension == ".html") return "application/octet-stream";
    return nullptr;
}

// Every connection on a thread of its own, so that a held request ties up none of the others.
class ThreadPerConnection final : public httplib::TaskQueue {
  public:
    void enqueue(std::function<void()> fn) override {
        std::lock_guard lock(mutex_);
        // Finished threads are joined here, when the next connection arrives, so the list does not
        // grow with every connection ever made. The flag is set as a thread's last step, so this
        // join hardly waits while the lock is held.
        std::erase_if(threads_, [](Entry& entry) {
            if (!*entry.done) return false;
            entry.thread.join();
            return true;
        });
        // The flag is shared because the entries move when the vector grows or is compacted; a
        // reference into an entry would not stay valid for the running thread.
        auto done = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::thread([fn = std::move(fn), done] {
                                fn();
                                *done = true;
                            }),
                            done});
    }
    void shutdown() override {
        std::vector<Entry> all;
        {
            // The list is taken under the lock but joined without it, so a long wait for a
            // connection does not also hold the mutex.
            std::lock_guard lock(mutex_);
            all.swap(threads_);
        }
        for (Entry& entry : all) entry.thread.join();
    }

  private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex_;
    std::vector<Entry> threads_;
};

}  // namespace

bool SandboxServer::holdsOnPurpose(std::string_view url) {
    constexpr std::string_view kStall = "http://sandbox.test/stall";
    if (!url.starts_with(kStall)) return false;
    url.remove_prefix(kStall.size());
    // The path must end here or go on with '/' or '?': "/stall", "/stall/a" and "/stall?x" hold,
    // "/stalled" does not.
    return url.empty() || url.front() == '/' || url.front() == '?';
}

std::string httpDate(int64_t utcMillis) {
    // The names come from tables because those of strftime follow the locale, while an HTTP date
    // is always in English.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounds down for times before 1970 too: -1 ms gives second -1, not 0, and -1000 ms gives
    // exactly -1.
    int64_t seconds = utcMillis / 1000 - (utcMillis % 1000 < 0 ? 1 : 0);
    time_t t = time_t(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[parts.tm_wday],
                  parts.tm_mday, kMonths[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                  parts.tm_sec);
    return buffer;
}

SandboxServer::SandboxServer(Options options) : options_(std::move(options)) {
    // Without a clock of the caller's, the Date header follows the system's.
    if (!options_.utcMillis) options_.utcMillis = systemMillis;
}

SandboxServer::~SandboxServer() {
    stop();
}

SandboxServer::Counts SandboxServer::counts() const {
    // A copy made under the lock, so a push's two counts, of pushes and of records, are seen
    // either both raised or both not.
    std::lock_guard lock(mutex_);
    return counts_;
}

bool SandboxServer::start() {
    // The server object doubles as the mark of a started server, so a second start changes nothing
    // and keeps the port.
    if (server_) return true;
    server_ = std::make_unique<httplib::Server>();
    server_->new_task_queue = [] { return new ThreadPerConnection(); };
    // A held request learns that its client has gone from a failed write, not from a signal.
    std::signal(SIGPIPE, SIG_IGN);
    stopping_ = false;
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_timeout(kKeepAliveSeconds);
    routes();
    // Binding happens before the thread starts, so the port is known, and a failure reported, by
    // the time this returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    listenerEnded_ = false;
    // The thread uses the raw pointer, so the server must outlive it. The flag set at the end lets
    // a stop go ahead even when listening failed at once and the loop never ran.
    thread_ = std::thread([this, server = server_.get()] {
        server->listen_after_bind();
        listenerEnded_ = true;
    });
    return true;
}

void SandboxServer::stop() {
    if (!server_) return;
    // A stop takes effect only once the listening thread runs its loop: one that came earlier, as
    // on a busy machine right after the start, would leave the thread listening for good.
    while (!server_->is_running() && !listenerEnded_) std::this_thread::yield();
    stopping_ = true;  // held requests end
    server_->stop();
    // The join comes before the reset because the listening thread is still inside the server
    // object until then.
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
}

void SandboxServer::keep(const fs::path& file, const std::string& lines) {
    // Held across reading and rewriting, so that two requests cannot overwrite each other's lines.
    // The mutex is not recursive: callers must not hold it, which is why the handlers lock for
    // their counts separately.
    std::lock_guard lock(mutex_);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::string content;
    if (fs::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    content += lines;
    if (content.size() > options_.fileCap) {
        // Drop whole lines from the front until it fits.
        size_t cut = content.size() - options_.fileCap;
        // The search starts one byte before the cut, so a cut that falls on a line's start drops
        // no further line. With a cap of 10 and three lines of 5 bytes, the cut is 5, the newline
        // at 4 is found and exactly the first line goes. A last line longer than the cap leaves
        // the file empty.
        size_t lineEnd = content.find('\n', cut == 0 ? 0 : cut - 1);
        content.erase(0, lineEnd == std::string::npos ? content.size() : lineEnd + 1);
    }
    if (auto result = writeFileAtomically(file, content); !result)
        engine::Log::warning("sandbox: " + result.error);
}

void SandboxServer::routes() {
    // Runs on the connections' threads, so a clock given in the options must bear calls from
    // several at once.
    server_->set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", httpDate(options_.utcMillis()));
    });

    server_->Post("/push", [this](const httplib::Request& request, httplib::Response& response) {
        if (!sameKey(request.get_header_value("X-API-KEY"), options_.ingestKey)) {
            {
                std::lock_guard lock(mutex_);
                ++counts_.pushesRefused;
            }
            response.status = kUnauthorized;
            response.set_content("{\"status\":0,\"message\":\"unauthorized\"}", "application/json");
            return;
        }
        std::string kept;
        int records = 0;
        // All lines are parsed before anything is written, so one bad line refuses the whole
        // batch: with the second of three malformed, none is kept. Empty lines, such as after a
        // final newline, are not counted.
        for (const std::string& line : engine::split(request.body, '\n', engine::SplitMode::DropEmpty)) {
            auto record = engine::Json::parse(line);
            if (!record || !record->isDict()) {
                response.status = kBadRequest;
                response.set_content("{\"status\":0,\"message\":\"each line must be a JSON object\"}",
                                     "application/json");
                return;
            }
            // Written out anew from the parsed value, one record to a line, which the trimming in
            // keep relies on.
            kept += record->dump() + "\n";
            ++records;
        }
        keep(ingestFile(), kept);
        {
            std::lock_guard lock(mutex_);
            ++counts_.pushesAccepted;
            counts_.recordsAccepted += records;
        }
        response.set_content("{\"status\":1,\"count\":" + std::to_string(records) + "}", "application/json");
    });

    server_->Post(R"(/log/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        engine::Json entry = engine::Json::dict();
        entry.set("event", std::string(request.matches[1]));
        engine::Json query = engine::Json::dict();
        for (const char* field : {"gameid", "deviceid", "version", "platform", "country", "createTime"})
            if (request.has_param(field)) query.set(field, request.get_param_value(field));
        entry.set("query", std::move(query));
        std::string body = percentDecode(request.body);
        // A body that is not JSON is kept as a JSON string, so the event is recorded either way.
        entry.set("data", engine::Json::parseOr(body, engine::Json(body)));
        keep(appLogFile(), entry.dump() + "\n");
        {
            std::lock_guard lock(mutex_);
            ++counts_.logEvents;
        }
        response.set_content("{\"status\":1,\"message\":\"ok\"}", "application/json");
    });

    // The refusal is in the body alone: the HTTP status stays 200, and nothing is kept or counted.
    server_->Post(R"(/logrefuse/([^/]+))", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"status\":0}", "application/json");
    });

    auto status = [](const httplib::Request& request, httplib::Response& response) {
        int code = 0;
        const std::string digits = request.matches[1];
        // The pattern admits any number of digits, and std::stoi throws on a number too large for
        // an int. Only three digits are converted; "2000" leaves the code at 0 and is refused
        // below, as are "099" and "600".
        if (digits.size() == 3) code = std::stoi(digits);
        if (code < kFirstStatus || code > kLastStatus) {
            response.status = kBadRequest;
            response.set_content("give a status from 100 to 599", "text/plain");
            return;
        }
        response.status = code;
        // These statuses carry no body; one would be read as the start of the next answer.
        constexpr int kNoContent = 204, kNotModified = 304, kFirstWithBody = 200;
        if (code >= kFirstWithBody && code != kNoContent && code != kNotModified)
            response.set_content("status " + digits, "text/plain");
    };
    server_->Get(R"(/status/(\d+)(/.*)?)", status);
    server_->Post(R"(/status/(\d+)(/.*)?)", status);

    auto stall = [this](const httplib::Request&, httplib::Response& response) {
        // Counted up here and down in the releaser, which runs when the response is done with,
        // whether it ended by a stop or by a lost client.
        ++holding_;
        // Not a text type: a compressed answer would hold the blanks back in its buffer.
        response.set_chunked_content_provider(
            "application/octet-stream",
            [this, beats = 0](size_t, httplib::DataSink& sink) mutable {
                if (stopping_) return false;
                std::this_thread::sleep_for(kStallBeat);
                // Returning true without writing keeps the answer open and has the provider called
                // again for the next beat.
                if (++beats % kStallBeatsPerByte != 0) return true;
                return sink.write(" ", 1);  // false once the client has gone
            },
            [this](bool) { --holding_; });
    };
    server_->Get(R"(/stall(/.*)?)", stall);
    server_->Post(R"(/stall(/.*)?)", stall);

    // Promises more than it sends, then breaks the connection off.
    server_->Get(R"(/cut(/.*)?)", [](const httplib::Request&, httplib::Response& response) {
        constexpr std::string_view kSent = "the start of an answer";
        // The length announced is four times the 22 bytes sent, 88, so the client is left waiting
        // for 66 that do not come. Returning false is what ends the connection early.
        response.set_content_provider(kSent.size() * 4, "application/octet-stream",
                                      [kSent](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(kSent.data(), kSent.size());
                                          return false;
                                      });
    });

    server_->Get("/probe", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    // The time itself is in the Date header that the post-routing handler adds to the answer; the
    // body says nothing of it.
    server_->Get("/time", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });

    server_->Get(R"(/promo/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::string name = request.matches[1];
        fs::path file = options_.pictureFolder / name;
        // The name is checked before the disk is touched: the route's pattern keeps out a slash
        // but not "..", which plainFileName rejects for its leading dot. A rejected name gives no
        // type, and the test below then stops before looking for the file.
        const char* type = plainFileName(name) ? promoType(file) : nullptr;
        std::error_code error;
        if (!type || options_.pictureFolder.empty() || !fs::is_regular_file(file, error)) {
            response.status = kNotFound;
            response.set_content("not found", "text/plain");
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        response.set_content(bytes, type);
    });
}

}  // namespace host
