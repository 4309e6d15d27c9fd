#pragma once
// Runs a parsed script against a headless App and prints what happens as records.

#include <memory>
#include <random>
#include <vector>

#include "Records.h"
#include "Script.h"
#include "host/desktop/Options.h"
#include "platform/math/Math.h"

namespace host {
class App;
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

    bool until(const std::string& kind, const std::string& name, double seconds);
    bool tapAt(engine::Vec2 point);
    bool tapNamed(const std::string& name);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void away(double seconds);
    void monkey(double seconds);
    void setting(const std::string& key, const std::string& value);
    void get(const std::string& key);
    bool screenshot(const std::string& file);
    void ui();
    void stats();

    host::Options options_;
    Recorder recorder_;
    std::unique_ptr<host::App> app_;
    host::App* live_ = nullptr;  // the app, from the moment its services exist until it is torn down
    double stoppedAt_ = 0;       // the time of lines logged before or after `live_`
    std::mt19937 monkeyRandom_;
    std::vector<int> sinks_;
};

}  // namespace muster::drive
