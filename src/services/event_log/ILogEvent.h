#pragma once
// A sink of the event log: it keeps the records handed to it and delivers them when asked.
// `LogEventManager` builds each record once and hands it to every sink in turn.

#include "services/event_log/ObjectLog.h"

namespace muster {

class ILogEvent {
  public:
    virtual ~ILogEvent() = default;
    // Whether the sink takes records now; with no sink taking them, no record is built.
    virtual bool EnableLog() const = 0;
    // At the manager's first frame: the sink makes ready what it kept from earlier runs.
    virtual void Initialized() = 0;
    virtual void AddLogCache(const ObjectLog& record) = 0;
    // Delivers what the sink holds; the manager calls it once the connection probe succeeded.
    virtual void LogData() = 0;
};

}  // namespace muster
