#pragma once
// A named pool of reusable scene objects, keyed by template path. Spawning reuses a resting
// member built from the same template, or builds a new one; a reused member keeps its fields
// as they were (resetting is the caller's job, and so is opting an object out of pooling).
// Despawning hides a member and parks it under the pool's own object; despawning it again
// does nothing. Members may be destroyed with their parent, and the pool then forgets them.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace engine {

class GameObject;
class PoolManager;

class Pool {
  public:
    Pool(PoolManager& manager, std::string name);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& name() const { return name_; }

    // A member built from `templatePath`, active, under `parent` (null: a root of the active
    // scene), keeping its local pose. Null when no such template exists.
    GameObject* spawn(std::string_view templatePath, GameObject* parent = nullptr);
    // The same, placed at a world position and rotation before it is shown again.
    GameObject* spawn(std::string_view templatePath, Vec3 position, Quat rotation,
                      GameObject* parent = nullptr);
    // Returns a member. An object this pool did not spawn is left alone, with a warning.
    void despawn(GameObject* object);
    // Returns a member after `seconds` of game time, unless it has been returned and spawned
    // again meanwhile.
    void despawn(GameObject* object, float seconds);
    void despawnAll();
    // Destroys resting members beyond `keepPerTemplate` of each template, so that a pool does
    // not keep the peak of the busiest level for ever. Meant for quiet moments (a level's end,
    // the menu): the next peak builds again what it needs. `keepFor` names templates that keep
    // more, as many as the coming level is known to need.
    void trimResting(int keepPerTemplate, const std::unordered_map<std::string, int>& keepFor = {});

    bool isSpawned(const GameObject* object) const;
    bool isMember(const GameObject* object) const;
    int spawnedCount() const;
    int restingCount() const;
    // The object resting members sit under (made again if it was destroyed).
    GameObject& holder();

  private:
    friend class PoolManager;
    struct Member {
        Handle<GameObject> object;
        std::string path;
        bool spawned = true;
        int generation = 0;  // counts returns, so a late return cannot hit a later spawn
    };
    Member* find(const GameObject* object);
    const Member* find(const GameObject* object) const;
    GameObject* take(std::string_view path, GameObject* parent, const Vec3* position, const Quat* rotation);
    void returnLater(int instanceId, int generation);
    void forgetDestroyed();

    PoolManager& manager_;
    std::string name_;
    Handle<GameObject> holder_;
    std::unordered_map<int, Member> members_;                    // by instance id
    std::unordered_map<std::string, std::vector<int>> resting_;  // instance ids by template
    int sinceSweep_ = 0;
};

}  // namespace engine
