#pragma once
// The app's store and social pages: the store page of a package ("market://details?id=" and the
// package id), the store's web page and the fan page, whose address formats are app settings
// ("store_web_url" and "fanpage_url", "{0}" standing for the id), and the app's own package id
// ("package_id"). Opening goes through the platform's link service.

#include <string>
#include <string_view>

namespace muster {

namespace StoreLinks {

std::string packageId();
// The package is percent-encoded outside letters, digits and "-._~".
std::string storePage(std::string_view package);
std::string storeWebPage(std::string_view package);
std::string fanPage(std::string_view pageId);
// False when there is no link service or it refused the link.
bool open(std::string_view url);

}  // namespace StoreLinks

}  // namespace muster
