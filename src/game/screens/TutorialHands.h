#pragma once
// The two pointing hands of the battle screen, which decides when they show. BattleTutorial
// glides between two board points with an arrow between them: step 1 from a unit to its twin
// (merge them), step 2 from a new unit to a free tile ahead of it. The points are kept in the
// world and placed again every frame, so that hand and arrow stay on their tiles while the
// camera moves to the board. BuyAllyTutorial bobs over the buy button. Neither takes taps.

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Camera;
class RectTransform;
class GameObject;
}  // namespace engine

namespace muster {

class BattleTutorial : public engine::Component {
  public:
    static constexpr float kTowardsFirstSeconds = 1;
    static constexpr float kTowardsSecondSeconds = 0.5f;

    engine::Handle<engine::Camera> mainCamera;
    // The hand and the arrows are placed in this rectangle's space, from its pivot.
    engine::Handle<engine::RectTransform> area;
    engine::Handle<engine::RectTransform> hand, arrowR, arrowT;
    engine::Vec3 offsetHand{0};  // added to both points of step 1
    engine::Vec3 pos1{0}, pos2{0};
    engine::Tween tween;

    // Step 1 or 2 with two world points; any other step only stops the hand.
    void Show(int step, engine::Vec3 worldPos1, engine::Vec3 worldPos2);
    // A world point in `area`'s space (x, y, 0), or the raw screen point when there is none.
    static engine::Vec3 WorldToScreenSpace(engine::Camera* camera, engine::RectTransform* area,
                                           engine::Vec3 worldPos);
    void HandMovePos1();
    void HandMovePos2();

    // A hidden overlay keeps no glide running; shown again, it glides on towards the same point.
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    // Projects the two world points into `area` and places the arrow between them.
    void follow();
    // Turns an arrow drawn pointing `drawnDegrees` (counter-clockwise from the right) to point
    // along `direction`, given in `area`'s units with y up.
    static void turnAlong(const engine::Handle<engine::RectTransform>& arrow, engine::Vec3 direction,
                          float drawnDegrees);
    // Places step 2's arrow with its tip on the free tile, pointing away from the new unit.
    void pointAtTarget();
    static constexpr float kUpDegrees = 90;
    void placeHand();
    void glideTo(float end, float seconds, int leg);
    int leg_ = 0;   // 1 gliding to pos1, 2 to pos2, 0 still
    int step_ = 0;  // the step shown, 0 none
    engine::Vec3 world1_{0}, world2_{0};
    float along_ = 0;  // where the hand is between pos1 (0) and pos2 (1)
};

class BuyAllyTutorial : public engine::Component {
  public:
    static constexpr float kBob = 10;
    static constexpr float kBobSeconds = 0.5f;

    engine::Handle<engine::GameObject> hand;

    void ShowTutorial();
    void HideObj();
    // The hand bobs only while shown.
    void onEnable() override;
    void onDisable() override;

  private:
    void bob();
    engine::Tween bob_;
    float restY_ = 0;
    bool rested_ = false;
};

}  // namespace muster
