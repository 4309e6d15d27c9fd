#include "ads/core/banner/BannerNames.h"

#include "platform/text/Strings.h"

namespace muster::banner {

namespace {
constexpr std::string_view kBanner = "bn_";
constexpr std::string_view kCollapsible = "cl_";
constexpr std::string_view kRectangle = "rect_";

// The name in the form `wanted`: another kind's prefix `other` at its head turns into it
// everywhere, and a name with neither gets it in front.
std::string inForm(std::string_view placement, std::string_view wanted, std::string_view other) {
    if (placement.starts_with(other)) return engine::replaceAll(placement, other, wanted);
    if (placement.starts_with(wanted)) return std::string(placement);
    return std::string(wanted) + std::string(placement);
}
}  // namespace

std::string bannerName(std::string_view placement) {
    return inForm(placement, kBanner, kCollapsible);
}

std::string collapsibleName(std::string_view placement) {
    return inForm(placement, kCollapsible, kBanner);
}

std::string rectangleName(std::string_view placement) {
    if (placement.starts_with(kRectangle)) return std::string(placement);
    return std::string(kRectangle) + std::string(placement);
}

std::string nextCollapsibleNativeName(std::string_view placement) {
    std::string name = engine::replaceAll(placement, kBanner, kCollapsible);
    if (name.starts_with(kCollapsible)) return name;
    return std::string(kCollapsible) + name;
}

}  // namespace muster::banner
