#pragma once
// Beams: a shot hits at once and draws its beam from the start point to 2 units above the target
// for a second of frames, each frame putting off the beam's hiding to 0.3 s later, so the beam
// shows for about 0.3 s; a new shot within that time is cut short by the pending hidings of the
// last. `Laser2` fires several beams at once and still hits once. Beams start hidden.

#include <vector>

#include "game/units/Weapon.h"
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

namespace engine {
class LineRenderer;
}

namespace muster {

// What both beam weapons share: the shot, the beams that follow the target, their hiding.
class BeamWeapon : public Weapon {
  public:
    static constexpr float kBeamSeconds = 1;
    static constexpr float kHideDelay = 0.3f;
    static constexpr float kAboveTarget = 2;

    void TriggerSkill(Controller* controller, Controller* target) override;
    void OnEquip() override;

  protected:
    struct Beam {
        engine::Handle<engine::LineRenderer> line;
        engine::Handle<engine::GameObject> from;
    };
    virtual std::vector<Beam> beams() const = 0;

  private:
    engine::Routine follow(std::vector<Beam> shown, engine::Handle<Controller> target);
    static void hide(const std::vector<Beam>& shown);
};

class Laser : public BeamWeapon {
  public:
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<engine::GameObject> startPoint;

  protected:
    std::vector<Beam> beams() const override;
};

class Laser2 : public BeamWeapon {
  public:
    std::vector<engine::Handle<engine::LineRenderer>> lineRenderer;
    std::vector<engine::Handle<engine::GameObject>> startPoint;

  protected:
    std::vector<Beam> beams() const override;
};

}  // namespace muster
