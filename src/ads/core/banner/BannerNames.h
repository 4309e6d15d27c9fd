#pragma once
// The placement names of the strip ads: banners carry "bn_", collapsible banners "cl_" and
// rectangles "rect_". A missing prefix is added; a banner name given in the collapsible form has
// every "cl_" in it turned into "bn_", and a collapsible name given in the banner form every
// "bn_" into "cl_", so that one game placement names both kinds.

#include <string>
#include <string_view>

namespace muster::banner {

std::string bannerName(std::string_view placement);
std::string collapsibleName(std::string_view placement);
std::string rectangleName(std::string_view placement);
// The collapsible native loaded ahead of a later show: every "bn_" in the name turns into "cl_",
// wherever it stands, and "cl_" goes in front when the name does not start with it.
std::string nextCollapsibleNativeName(std::string_view placement);

}  // namespace muster::banner
