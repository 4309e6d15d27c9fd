/*
 * Sorts a link into a kind and acts on it: a rejected link is logged, sandbox and store links only
 * produce a notice, and a web link may be handed to a launcher. open() ends by telling the
 * listeners, whatever the outcome, and share() feeds the same notice and listener path without
 * classifying anything. The notice sink and the listener list share one mutex, and both are copied
 * under it and called after it is released.
 */
#include "host/desktop/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/core/Log.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawnp so that the child
// gets this process's environment.
extern char** environ;

namespace host {
namespace {

constexpr const char* kDesktopOpener = "xdg-open";
constexpr std::string_view kSandboxHost = "sandbox.test";
constexpr std::string_view kStoreHost = "play.google.com";
constexpr size_t kMaxLinkLength = 2048;
constexpr size_t kNoticeTextLength = 80;

// The characters go through unsigned char because tolower is undefined for negative values.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The dot check keeps the match on a label boundary: "a.sandbox.test" belongs to "sandbox.test",
// but "notsandbox.test" does not.
bool isHostOrSubdomain(std::string_view host, std::string_view domain) {
    return host == domain || (host.size() > domain.size() && host.ends_with(domain) &&
                              host[host.size() - domain.size() - 1] == '.');
}

// The host of an http(s) link without user info and port; empty when malformed.
std::string hostOf(std::string_view rest) {
    auto end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    if (authority.starts_with('[')) return {};  // literal addresses are no pages of ours to open
    // A colon must be followed by digits alone, so "example.com:" and "example.com:x" count as
    // malformed.
    if (auto colon = authority.find(':'); colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return {};
        authority = authority.substr(0, colon);
    }
    // An empty authority passes this loop and comes back as an empty string, which classifyLink()
    // rejects like a malformed one.
    for (char c : authority)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')) return {};
    return lower(authority);
}

// The limit includes the dots: a text of 100 bytes becomes its first 77 plus three dots.
std::string shortened(std::string_view text) {
    if (text.size() <= kNoticeTextLength) return std::string(text);
    return std::string(text.substr(0, kNoticeTextLength - 3)) + "...";
}

}  // namespace

LinkKind classifyLink(std::string_view url) {
    if (url.empty() || url.size() > kMaxLinkLength) return LinkKind::Rejected;
    // Reading the bytes as unsigned keeps those from 0x80 up from looking like control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return LinkKind::Rejected;  // no spaces or control characters
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return LinkKind::Rejected;
    // Schemes are case-insensitive, so "HTTPS" has to compare equal to "https".
    std::string scheme = lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "market") return rest.empty() ? LinkKind::Rejected : LinkKind::Store;
    if (scheme != "http" && scheme != "https") return LinkKind::Rejected;
    if (!rest.starts_with("//")) return LinkKind::Rejected;
    std::string host = hostOf(rest.substr(2));
    if (host.empty()) return LinkKind::Rejected;
    if (isHostOrSubdomain(host, kSandboxHost)) return LinkKind::Sandbox;
    if (host == kStoreHost) return LinkKind::Store;
    return LinkKind::Web;
}

LinkOpener::LinkOpener(bool launchOutside, Launcher launcher)
    : launchOutside_(launchOutside), launcher_(std::move(launcher)) {}

// Returns false for a rejected link or a failed launch. A link that only leads to a notice counts
// as opened, so callers that need to know whether a launch took place must look at the event's
// launched flag.
bool LinkOpener::open(std::string_view url) {
    LinkOpened event{std::string(url), classifyLink(url), false, {}};
    bool ok = true;
    switch (event.kind) {
        case LinkKind::Rejected:
            engine::Log::warning(fmt::format("link not opened: {}", shortened(url)));
            ok = false;
            break;
        case LinkKind::Sandbox:
            event.notice = fmt::format("Sandbox link: {}", shortened(url));
            break;
        case LinkKind::Store:
            event.notice = fmt::format("Store page: {}", shortened(url));
            break;
        case LinkKind::Web:
            if (launchOutside_) {
                // An empty launcher counts as a failed launch, and takes the same fallback below.
                event.launched = launcher_ && launcher_({kDesktopOpener, std::string(url)});
                ok = event.launched;
                // Without a desktop opener the player still sees where the link leads.
                if (!ok) {
                    engine::Log::warning(fmt::format("could not open the link {}", shortened(url)));
                    event.notice = fmt::format("Link: {}", shortened(url));
                }
            } else {
                event.notice = fmt::format("Link: {}", shortened(url));
            }
            break;
    }
    // The notice is still empty for a rejected link and after a successful launch, so neither
    // shows one.
    if (!event.notice.empty()) notice(event.notice);
    // Listeners hear of rejected links and failed launches too, and have to check kind and
    // launched themselves.
    notify(event);
    return ok;
}

// The event carries the whole text behind "share:" in place of a link, while the notice shows a
// shortened subject, or the text when there is no subject.
void LinkOpener::share(std::string_view subject, std::string_view text) {
    LinkOpened event{fmt::format("share:{}", text), LinkKind::Sandbox, false,
                     fmt::format("Shared: {}", shortened(subject.empty() ? text : subject))};
    notice(event.notice);
    notify(event);
}

void LinkOpener::setNoticeSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(mutex_);
    noticeSink_ = std::move(sink);
}

int LinkOpener::addListener(std::function<void(const LinkOpened&)> listener) {
    std::lock_guard lock(mutex_);
    // Ids count upwards and are not handed out again after a removal, so an old id cannot remove a
    // newer listener.
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void LinkOpener::removeListener(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [id](auto& entry) { return entry.first == id; });
}

void LinkOpener::notify(const LinkOpened& event) {
    // Calling copies outside the lock lets a listener add or remove listeners without waiting on a
    // mutex its own thread holds. In return, one removed during this call may still receive the
    // event, so what it captures must live that long.
    std::vector<std::function<void(const LinkOpened&)>> listeners;
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, listener] : listeners_) listeners.push_back(listener);
    }
    for (auto& listener : listeners) listener(event);
}

void LinkOpener::notice(const std::string& text) {
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(mutex_);
        // Copied for the same reason as the listeners: the sink may call back into this object.
        sink = noticeSink_;
    }
    if (sink) {
        sink(text);
    } else {
        engine::Log::info(text);
    }
}

bool LinkOpener::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The cast only satisfies the parameter type of posix_spawnp. The pointers refer to argv's
    // strings, which outlive the call, and the list must end in a null pointer.
    for (auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reaps the opener when it ends, so that it leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // The exit status is not looked at, so true means that the process was started, not that a
    // page was opened.
    return true;
}

}  // namespace host
