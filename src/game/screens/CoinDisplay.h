#pragma once
// The gold counter over the game's screens, and the count-up that every coin label of the game
// shares: a running count jumps to its end, then a new one counts from start to end over 0.5 s
// after a delay, showing each value in the compact money form.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace engine {
class Text;
}

namespace muster {

// One label's count-up.
class CountUp {
  public:
    static constexpr float kSeconds = 0.5f;
    // `prefix` stays before every value shown (the result's "X").
    void run(engine::Text* label, int startValue, int endValue, float delayTime, std::string prefix = {});
    bool running() const { return bool(tween_); }

  private:
    engine::Tween tween_;
};

class CoinDisplay : public engine::Component {
  public:
    engine::Handle<engine::Text> coinText;
    CountUp tween;

    void Initialize();
    void UpdateDisplay();
    void SetActive(bool status) { gameObject().setActive(status); }
    void SetCoinText(int startValue, int endValue, float delayTime);
    void onDestroy() override;

  private:
    int subscription_ = 0;
};

}  // namespace muster
