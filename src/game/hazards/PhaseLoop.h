#pragma once
// The shared motion of the track's looping hazards: a fixed cycle of phases, each one tween of a
// transform (a move along one axis, a turn, a scale), optionally after a stall, whose end value
// is taken from the transform's value when the phase starts, so the hazard swings between two
// poses without drifting. What differs between hazards is only their table of phases.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace engine {
class Transform;
}

namespace muster {

struct Phase {
    enum class Kind {
        MoveLocal,    // local position axis + amount
        MoveWorld,    // world position axis + amount
        TurnBy,       // world Euler angles (read in [0, 360)) axis + amount, the full way
        TurnLocalTo,  // local rotation to `euler`, the short way
        TurnWorldTo,  // world rotation to `euler`, the short way
        ScaleTo,      // local scale to `scale`
        ScaleAxisTo,  // one local scale axis to `amount`
    };
    Kind kind = Kind::MoveLocal;
    int axis = 0;
    float amount = 0;
    engine::Vec3 euler{0};
    engine::Vec3 scale{1};
    float time = 1;
    float stall = 0;
    engine::Ease ease = engine::Ease::Linear;
    // Which of the loop's transforms it moves (0: its own).
    int part = 0;
    // Runs together with the next phase, which starts at the same moment.
    bool withNext = false;
};

// The end value a phase reaches from the transform's present pose. Pure, so the tables can be
// checked without a scene.
struct PhaseEnd {
    engine::Vec3 position{0};
    engine::Vec3 euler{0};
    engine::Vec3 scale{1};
};
PhaseEnd phaseEnd(const Phase& phase, const engine::Transform& transform);

class PhaseLoop : public engine::Component {
  public:
    std::vector<Phase> phases;
    // Whether the cycle repeats (one-shot traps stop after the last phase), and the phase it
    // repeats from (a first half swing or a first retract is not part of the cycle).
    bool repeat = true;
    size_t loopFrom = 0;
    // Extra transforms a phase may move by its `part` index (1 and up).
    std::vector<engine::Handle<engine::GameObject>> parts;

    // Starts the cycle at `first`.
    void Begin(size_t first = 0);
    size_t current() const { return current_; }
    bool running() const { return running_; }

  private:
    void run(size_t index);
    engine::Transform* partTransform(int part);
    size_t current_ = 0;
    bool running_ = false;
};

}  // namespace muster
