#pragma once
// What a player sees of the world: the `Seen` marks that the main camera shows now, each with
// its kind and label, where it stands in the world and where it shows on the screen. A mark
// shows while it is active and enabled and its position lies in front of the camera, between
// its clip planes and inside its viewport. Its extent is the box around the colliders of its
// object and of the objects below it (the point itself when there are none), and the screen
// rectangle around that box's corners. Marks are listed in the order they came on; each has a
// number from the moment it comes on until it goes off (a pooled object that comes back is a new
// mark), so an observer can follow it from look to look.
// Each engine has one sight, made on first use and gone with the engine.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/math/Math.h"

namespace engine {

class Collider;
class Engine;
class Seen;

struct Sighting {
    uint64_t id = 0;  // the mark's number while it stays on
    std::string kind;
    std::string label;
    Vec3 world{0};     // the object's position
    Vec3 worldMin{0};  // the box around its colliders
    Vec3 worldMax{0};
    Vec2 screen{0};     // pixels from the top left, as pointer positions are
    float depth = 0;    // distance in front of the camera along its view axis
    UiRect screenRect;  // around the box's corners that lie in front of the camera
};

// One look through the main camera.
struct SightView {
    bool camera = false;  // false when no camera is active: nothing is seen
    Vec3 eye{0};          // the camera's position and axes
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    std::vector<Sighting> marks;
};

class Sight {
  public:
    explicit Sight(Engine& engine) : engine_(engine) {}
    Sight(const Sight&) = delete;
    Sight& operator=(const Sight&) = delete;

    static Sight& of(Engine& engine);

    void add(Seen* mark);
    void remove(Seen* mark);
    // Marks that are active and enabled, in view or not.
    int count() const { return int(marks_.size()); }
    SightView look() const;

  private:
    struct Entry {
        Seen* mark;
        uint64_t id;
        // Every collider on the mark's object and below it, live or not, as of the collider
        // population and tree order below; gathered again when either has changed.
        mutable std::vector<const Collider*> colliders;
        mutable uint64_t gatheredPopulation = 0;
        mutable uint64_t gatheredOrder = 0;
        mutable bool gathered = false;
    };
    // The mark's colliders, gathered anew only when a collider was made or gone or an object
    // moved in the tree since they were last gathered.
    static const std::vector<const Collider*>& collidersOf(const Entry& entry);
    Engine& engine_;
    std::vector<Entry> marks_;
    std::unordered_set<const Seen*> listed_;  // the marks on the list, found without a search
    uint64_t nextId_ = 1;
};

}  // namespace engine
