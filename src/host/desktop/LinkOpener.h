#pragma once
// Opens links that the app asks the platform to open. Only http, https and market links are
// taken. Links into the sandbox (host sandbox.test) and store links (market:, the store's web
// pages) are shown as a short notice instead; other web links go to the desktop's opener, run
// directly with the link as its one argument, never through a shell, with a notice when that
// fails. In the test driver nothing is opened outside. Every request is reported to listeners
// (the driver's `open` record).

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/LinkOpening.h"

namespace host {

enum class LinkKind {
    Rejected,  // not a well-formed http, https or market link
    Sandbox,   // an address of the sandbox
    Store,     // a store page
    Web,       // any other web page
};

// Sorts a link. Pure: the scheme and host decide, case-insensitively.
LinkKind classifyLink(std::string_view url);

struct LinkOpened {
    std::string address;
    LinkKind kind;
    bool launched;       // handed to the desktop's opener
    std::string notice;  // the short notice shown instead, if any
};

class LinkOpener final : public engine::LinkOpening {
  public:
    // Runs a program with its arguments (argv[0] is looked up on PATH); false when it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    // `launchOutside` false: nothing is opened outside (the driver), web links are noticed only.
    explicit LinkOpener(bool launchOutside, Launcher launcher = spawnDetached);

    // Opens or notices the link; false when it was rejected or could not be opened.
    bool open(std::string_view url) override;
    // A short notice, as for a store link (the store's review dialog shows this way).
    void showNotice(const std::string& text) { notice(text); }
    // The Android share of a text: shown as a notice, nothing leaves the machine.
    void share(std::string_view subject, std::string_view text);

    // Where notices go (a toast of the UI); by default the log.
    void setNoticeSink(std::function<void(const std::string&)> sink);
    int addListener(std::function<void(const LinkOpened&)> listener);
    void removeListener(int id);

    // Starts the program without a shell and without waiting for it.
    static bool spawnDetached(const std::vector<std::string>& argv);

  private:
    void notify(const LinkOpened& event);
    void notice(const std::string& text);

    bool launchOutside_;
    Launcher launcher_;
    std::mutex mutex_;
    std::function<void(const std::string&)> noticeSink_;
    std::vector<std::pair<int, std::function<void(const LinkOpened&)>>> listeners_;
    int nextId_ = 1;
};

}  // namespace host
