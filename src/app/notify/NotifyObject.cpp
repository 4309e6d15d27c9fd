#include "app/notify/NotifyObject.h"

#include <fmt/format.h>

#include "platform/text/Json.h"
#include "platform/text/JsonRecord.h"

namespace muster {

std::string NotifyObject::data2String() const {
    if (data.empty()) return "";
    std::string out = "[";
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) out += ",";
        out += engine::toJsonText(data[i]);
    }
    return out + "]";
}

std::map<std::string, NotiData> NotifyObject::getGroupNoti() const {
    std::map<std::string, NotiData> groups;
    for (const NotiData& entry : data)
        groups.try_emplace(fmt::format("{:02}:{:02}", entry.hour, entry.minus), entry);
    return groups;
}

std::optional<NotifyObject> NotifyObject::parse(std::string_view text) {
    auto json = engine::Json::parse(text);
    if (!json || !json->isDict()) return std::nullopt;
    const engine::Json& list = (*json)["data"];
    if (!list.isNull()) {
        if (!list.isList()) return std::nullopt;
        for (const engine::Json& entry : *list.asList())
            if (!entry.isDict()) return std::nullopt;
    }
    NotifyObject schedule;
    if (!engine::fromJson(*json, schedule)) return std::nullopt;
    return schedule;
}

}  // namespace muster
