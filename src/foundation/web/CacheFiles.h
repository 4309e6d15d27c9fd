#pragma once
// The file cache shared by downloads, pictures and cached web answers: the folder "/caches" under
// the persistent data folder, and the rule that names an address's file. The same address always
// maps to the same name, and nothing deletes the files.

#include <string>
#include <string_view>

namespace muster::CacheFiles {

// The cache folder: the persistent data folder followed by "/caches".
std::string folder();
// Makes the folder when it is missing; a failure is logged.
void ensureFolder();
// The cache file name of an address: when its last "." is followed by 2 to 4 characters, the
// text before it and that extension; otherwise the whole address and ".txt" (type 0), ".jpg"
// (type 1) or ".dat" (other types). The name is the Base64 text of the base's UTF-8 bytes with
// every "/" made "_", then the extension.
std::string nameOf(std::string_view url, int typeData);
// folder() + "/" + nameOf(url, typeData).
std::string pathOf(std::string_view url, int typeData);

}  // namespace muster::CacheFiles
