#pragma once
// What the analytics component does once its remote-configuration fetch has completed: it
// activates the fetched values and applies them. For now the fetched values stay inactive and
// the stored ones stay in force; only the completion is noted in the log.

namespace muster {

class RemoteActivation {
  public:
    // The fetch task completed, whatever its status.
    void fetchRemote();
};

}  // namespace muster
