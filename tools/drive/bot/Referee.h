#pragma once
// Who keeps the score while the bot plays: it hears the app's level events ("level_007_win",
// "level_007_lose", "level_007_over") on the engine's analytics channel and counts the levels
// that ended, a retry of a lost level as one more. It judges play; the policies never ask it,
// so the bot still plays by what it sees alone. It listens from its making to its end, which
// lie within one `play`.

#include <string_view>

namespace engine {
class Engine;
}

namespace muster::bot {

class Referee {
  public:
    explicit Referee(engine::Engine& engine);
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    int ended() const { return ended_; }

    // Whether an analytics event reports the end of a level.
    static bool endsLevel(std::string_view event);

  private:
    engine::Engine& engine_;
    int listener_ = 0;
    int ended_ = 0;
};

}  // namespace muster::bot
