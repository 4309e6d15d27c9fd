/*
 * Turns the schedule's JSON text into records, and the records into the array text for the
 * plug-in. Reading gathers its mistakes in one error list while it goes on through the entries,
 * logs them together and gives a schedule only when that list stayed empty. Grouping builds a
 * separate map and leaves the list as it is.
 */
#include "app/notify/NotifyObject.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/text/Json.h"
#include "platform/text/JsonRecord.h"
#include "platform/text/TableReader.h"

namespace muster {

std::string NotifyObject::data2String() const {
    if (data.empty()) return "";
    std::string out = "[";
    for (size_t i = 0; i < data.size(); ++i) {
        // The comma goes before every entry but the first, so two entries give [a,b].
        if (i > 0) out += ",";
        out += engine::toJsonText(data[i]);
    }
    return out + "]";
}

// Hour 7 and minus 5 make the key "07:05". The zero padding makes the map's text order the order
// of the day; unpadded, "7:5" would sort after "18:30". try_emplace keeps an entry that is already
// there.
std::map<std::string, NotiData> NotifyObject::getGroupNoti() const {
    std::map<std::string, NotiData> groups;
    for (const NotiData& entry : data)
        groups.try_emplace(fmt::format("{:02}:{:02}", entry.hour, entry.minus), entry);
    return groups;
}

std::optional<NotifyObject> NotifyObject::parse(std::string_view text) {
    // Read as the authored table it is; every mistake is named in a warning line, and any one
    // leaves the schedule unread.
    const std::string file = "LocalNotify/Android/dataNotify.json";
    engine::TableErrors errors;
    std::optional<NotifyObject> schedule;
    if (std::optional<engine::Json> doc = engine::readTableText(text, file, errors)) {
        const engine::TableReader top(*doc, file, errors);
        schedule.emplace();
        schedule->ver = top.whole("ver", 0);
        for (size_t i = 0; const engine::Json& entry : top.listOr("data")) {
            // The counter rises before the name is built and also for skipped entries, so a
            // warning gives the entry's place in the list, counted from 1.
            const std::string where = file + ": entry " + std::to_string(++i);
            if (!entry.isDict()) {
                errors.push_back(where + ": not an object");
                continue;
            }
            const engine::TableReader r = top.entry(entry, where);
            NotiData notice;
            notice.id = r.whole("id", 0);
            notice.hour = r.whole("hour", 0);
            notice.minus = r.whole("minus", 0);
            notice.repeat = r.text("repeat", "");
            notice.titleNoti = r.text("titleNoti", "");
            notice.msgNoti = r.text("msgNoti", "");
            schedule->data.push_back(std::move(notice));
        }
    }
    for (const std::string& error : errors) engine::Log::warning(error);
    // The schedule may be partly filled here, so the error list decides. If no document could be
    // read, it is still empty and the last return gives none as well.
    if (!errors.empty()) return std::nullopt;
    return schedule;
}

}  // namespace muster
