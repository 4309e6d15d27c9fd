/*
 * Writes a record as comma-separated "label:value" parts and reads it back. Reading goes by label,
 * so the parts may come in another order and a part with an unknown label is skipped.
 */
#include "app/MoreGameOb.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr size_t kShortestRecord = 10;
constexpr size_t kFewestParts = 5;
}  // namespace

std::string MoreGameOb::ToString() const {
    std::string text = "name:" + gameName + ",icon:" + icon + ",gid:" + gameId +
                       ",play:" + std::to_string(playOnClient) + ",stic:" + std::to_string(isStatic) +
                       ",ads:" + playAbleAds;
    // Without a link the part is left out, and reading such a text leaves linkStore as it was, so
    // read into a fresh record.
    if (!linkStore.empty()) text += ",link:" + linkStore;
    return text;
}

bool MoreGameOb::fromString(const std::string& data) {
    if (data.size() <= kShortestRecord) return false;
    std::vector<std::string> parts = engine::split(data, ',');
    // ToString writes at least six parts, even when the values are empty.
    if (parts.size() < kFewestParts) return false;
    for (const std::string& part : parts) {
        // Cuts only the label's length, so a colon inside the value stays: "link:a:b" gives "a:b".
        auto after = [&](std::string_view prefix) { return part.substr(prefix.size()); };
        // Writes the field only after a successful parse.
        auto number = [&](std::string_view prefix, int& into) {
            auto value = engine::tryParseInt(after(prefix));
            if (!value) return false;
            into = *value;
            return true;
        };
        if (engine::startsWith(part, "name:")) {
            gameName = after("name:");
        } else if (engine::startsWith(part, "icon:")) {
            icon = after("icon:");
        } else if (engine::startsWith(part, "gid:")) {
            gameId = after("gid:");
        } else if (engine::startsWith(part, "ads:")) {
            playAbleAds = after("ads:");
        } else if (engine::startsWith(part, "link:")) {
            linkStore = after("link:");
        } else if (engine::startsWith(part, "play:")) {
            if (!number("play:", playOnClient)) return false;
        } else if (engine::startsWith(part, "stic:")) {
            if (!number("stic:", isStatic)) return false;
        }
    }
    return true;
}

}  // namespace muster
