#pragma once
// The flat remote keys: single remote values (no JSON sections) that switch and tune the services
// layer and the game. Each row names its remote key, its form and the setting it is stored under,
// and, for some, what takes the value at once in the running component; rows are handled in their
// table's order, each stored (and applied) before the next is read. A key that is not present
// changes nothing. Both parsers run inside the remote parse's guard and guard nothing themselves:
// a malformed value, or a component the row needs that is absent, ends the parse there.

#include "services/remote_config/RemoteReads.h"

namespace muster {

namespace flat_remote_keys {
// The services layer's rows.
void parserCfGame(const RemoteReads& remote);
// How many rows each table has.
size_t servicesRowCount();
size_t gameRowCount();
}  // namespace flat_remote_keys

// The game's own switches from remote configuration; no state.
class FIRParserOtherConfig {
  public:
    FIRParserOtherConfig() = delete;
    static void parserInGameConfig();
    // The same over the given remote values.
    static void parserInGameConfig(const RemoteReads& remote);
};

}  // namespace muster
