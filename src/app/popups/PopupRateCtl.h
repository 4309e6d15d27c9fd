#pragma once
// The five-star rate popup. A star tap lights that many stars (each newly lit one pops); Rate
// reports "game_rate_{n}" for a choice, asks for the in-app review from four stars on, and ends
// the prompts for good ("is_show_rate" 1); Close only hides it.

#include <array>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace muster {

class PopupRateCtl : public engine::Component {
  public:
    static constexpr int kStars = 5;
    std::array<engine::Handle<engine::Image>, kStars> stars;  // the lit pictures
    int countStar = 0;
    engine::Handle<engine::Button> star1, star2, star3, star4, star5;
    engine::Handle<engine::Button> Rate;
    engine::Handle<engine::Button> Close;

    // From this many stars on, the player is sent to the store's review.
    static constexpr int kReviewFromStars = 4;

    void onclickStar(int count);
    void onClickRate();
    void onClose();

    void awake() override;
    void onEnable() override;
};

}  // namespace muster
