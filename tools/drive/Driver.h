#pragma once
// Runs a parsed script against a headless App and prints what happens as records.

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Records.h"
#include "Script.h"
#include "host/desktop/Options.h"
#include "platform/math/Math.h"

namespace host {
class App;
}

namespace muster::bot {
class Bot;
}

namespace muster::drive {

class Driver {
  public:
    explicit Driver(const host::Options& options);
    ~Driver();
    // Runs the commands in order; false at the first that fails (it prints why).
    bool run(const std::vector<Command>& commands);

  private:
    bool execute(const Command& c);
    void frame();
    void frames(double seconds);
    double now() const;
    void fail(const Command& c, const std::string& why);
    void installObservers();

    // Each command's work: empty when it did it, else why it failed.
    std::string perform(const command::Wait& c);
    std::string perform(const command::Until& c);
    std::string perform(const command::Tap& c);
    std::string perform(const command::Drag& c);
    std::string perform(const command::Away& c);
    std::string perform(const command::Network& c);
    std::string perform(const command::Paid& c);
    std::string perform(const command::Play& c);
    std::string perform(const command::Monkey& c);
    std::string perform(const command::Setting& c);
    std::string perform(const command::Get& c);
    std::string perform(const command::Screenshot& c);
    std::string perform(const command::Ui& c);
    std::string perform(const command::Sight& c);
    std::string perform(const command::Stats& c);
    std::string perform(const command::Board& c);
    std::string perform(const command::Image& c);
    std::string perform(const command::Download& c);
    std::string perform(const command::OnlineTime& c);
    std::string perform(const command::Key& c);
    std::string perform(const command::LowMemory& c);
    std::string perform(const command::Promo& c);
    std::string perform(const command::Show& c);
    std::string perform(const command::Message& c);
    std::string perform(const command::PluginCallback& c);
    std::string perform(const command::Billboard& c);

    bot::Bot& bot();  // made on first use, so that its hand and chance last the whole script
    void recordSetting(const std::string& key);  // a `setting` record of the stored value
    // The visible texts, as (object name, text), in drawing order.
    std::vector<std::pair<std::string, std::string>> visibleTexts() const;

    host::Options options_;
    Recorder recorder_;
    std::unique_ptr<host::App> app_;
    host::App* live_ = nullptr;  // the app, from the moment its services exist until it is torn down
    double stoppedAt_ = 0;       // the time of lines logged before or after `live_`
    std::mt19937 monkeyRandom_;
    std::unique_ptr<bot::Bot> bot_;
    std::vector<int> sinks_;
};

}  // namespace muster::drive
