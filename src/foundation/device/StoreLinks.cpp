/*
 * Builds store and fan page addresses from app settings and ids, and hands finished addresses to
 * the platform's link service. The settings are read anew on each call; nothing is kept between
 * calls.
 */
#include "foundation/device/StoreLinks.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/device/AppValues.h"
#include "platform/device/LinkOpening.h"

namespace muster::StoreLinks {

namespace {
constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kIdPlaceholder = "{0}";

std::string filled(std::string format, std::string_view id) {
    // The search goes on behind the inserted id, so an id that itself holds "{0}" is not filled
    // again and the loop ends. A format without the placeholder comes back unchanged.
    for (size_t at = format.find(kIdPlaceholder); at != std::string::npos;
         at = format.find(kIdPlaceholder, at + id.size()))
        format.replace(at, kIdPlaceholder.size(), id);
    return format;
}
}  // namespace

std::string packageId() {
    return engine::AppValues::current().get("package_id");
}

std::string storePage(std::string_view package) {
    // The package comes from remote texts: encoded, it can only ever name a package.
    std::string page(kMarketPrefix);
    for (const char c : package) {
        // Unsigned, so that a byte above 127 gives two hex digits and not a negative number. "a&b"
        // becomes "a%26b", and a two-byte UTF-8 letter becomes two escapes.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '.' || c == '_' || c == '~')
            page += c;
        else
            page += fmt::format("%{:02X}", byte);
    }
    return page;
}

std::string storeWebPage(std::string_view package) {
    return filled(engine::AppValues::current().get("store_web_url"), package);
}

std::string fanPage(std::string_view pageId) {
    return filled(engine::AppValues::current().get("fanpage_url"), pageId);
}

bool open(std::string_view url) {
    engine::LinkOpening* links = engine::LinkOpening::currentOrNull();
    if (!links) {
        engine::Log::warning("mysdk: no link service to open " + std::string(url));
        return false;
    }
    return links->open(url);
}

}  // namespace muster::StoreLinks
