#pragma once
// One record of the event log as the cache keeps it: the record's key-value pairs in the order
// they were added, and whether it is in a POST that has not failed yet. The cache writes the
// flags only when true (the event log's writer rules), so a record at rest is {"log": {...}}.

#include "platform/text/Json.h"

namespace muster {

struct ObjectLog {
    engine::Json log = engine::Json::dict();
    // Included in a POST that has not failed; such a record stays stored until the POST succeeds.
    bool sended = false;
    // Kept for the stored form; nothing sets it.
    bool sendedServer = false;

    template <class F>
    void fields(F& f) {
        f("log", log);
        f("sended", sended);
        f("sendedServer", sendedServer);
    }
};

}  // namespace muster
