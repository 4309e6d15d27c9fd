#pragma once
// The app's schedule of local notifications, as shipped in the resource
// "LocalNotify/Android/dataNotify": a version and a list of daily notifications, each at an hour
// and minute of the device's day. The plug-in is given the list as a JSON array text.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace muster {

struct NotiData {
    int id = 0;
    int hour = 0;   // 0-23
    int minus = 0;  // minute, 0-59
    std::string repeat;
    std::string titleNoti;
    std::string msgNoti;

    template <class Fields>
    void fields(Fields& f) {
        f("id", id);
        f("hour", hour);
        f("minus", minus);
        f("repeat", repeat);
        f("titleNoti", titleNoti);
        f("msgNoti", msgNoti);
    }
};

struct NotifyObject {
    int ver = 0;
    std::vector<NotiData> data;

    template <class Fields>
    void fields(Fields& f) {
        f("ver", ver);
        f("data", data);
    }

    // The entries as one JSON array text, in list order; empty text for an empty list.
    std::string data2String() const;
    // The first entry of each time of day, keyed "HH:MM"; later entries at the same time are dropped.
    std::map<std::string, NotiData> getGroupNoti() const;

    // The schedule in its field-name JSON form; none when the text is not JSON, not an object,
    // or holds a list or entry of another shape.
    static std::optional<NotifyObject> parse(std::string_view text);
};

}  // namespace muster
