/*
 * Writes and reads the record as comma-separated parts. Reading recognises a part by its prefix,
 * so the order is free, unknown parts are passed over and the later of two equal prefixes wins.
 * Values are collected in locals and assigned only after the checks, which keeps a failed read
 * from changing the record.
 */
#include "app/popups/MyOpenAdsOb.h"

#include <optional>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
// Texts this short cannot hold an id and a link.
constexpr size_t kMinLength = 10;
constexpr std::string_view kId = "id:";
constexpr std::string_view kLink = "link:";
constexpr std::string_view kGameId = "gid:";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

std::string MyOpenAdsOb::ToString() const {
    std::string text = std::string(kId) + std::to_string(idOb) + "," + std::string(kLink) + linkAds;
    if (!gameId.empty()) text += "," + std::string(kGameId) + gameId;
    return text;
}

bool MyOpenAdsOb::fromString(const std::string& data) {
    // "id:7,link:" has 10 characters and is refused; "id:7,link:L" has 11 and is read.
    if (data.size() <= kMinLength) return false;
    std::optional<int> id;
    std::optional<std::string> link;
    std::string gid;
    for (const std::string& part : engine::split(data, ',')) {
        std::string_view p = part;
        if (startsWith(p, kId)) {
            id = engine::tryParseInt(p.substr(kId.size()));
            if (!id) return false;
        } else if (startsWith(p, kLink)) {
            // The text is cut at every comma, so a link must hold none: "link:a,b" gives "a".
            link = std::string(p.substr(kLink.size()));
        } else if (startsWith(p, kGameId)) {
            gid = std::string(p.substr(kGameId.size()));
        }
    }
    if (!id || !link) return false;
    idOb = *id;
    linkAds = *link;
    gameId = gid;
    return true;
}

}  // namespace muster
