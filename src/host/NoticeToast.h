#pragma once
// The window's short notices: a dark strip near the foot of the screen with one line or two of
// text (what a store link or the review dialog would open, a shared text), shown for a few
// seconds of the wall clock and faded out. A newer notice replaces the one on show. It paints
// over every canvas, in the window and in the driver's screenshots alike. Main thread.

#include <cstdint>
#include <string>

namespace engine {
class Engine;
class ImmediateGui;
}  // namespace engine

namespace host {

class NoticeToast {
  public:
    static constexpr int64_t kShowMillis = 2500;
    static constexpr int64_t kFadeMillis = 400;  // at the end of the show

    explicit NoticeToast(engine::Engine& engine);
    ~NoticeToast();
    NoticeToast(const NoticeToast&) = delete;
    NoticeToast& operator=(const NoticeToast&) = delete;

    void show(std::string text);

  private:
    void paint(engine::ImmediateGui& gui);

    engine::Engine& engine_;
    int painter_ = 0;
    std::string text_;
    int64_t shownAtMillis_ = 0;
};

}  // namespace host
