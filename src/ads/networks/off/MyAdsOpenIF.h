#pragma once
// The call-outs of the maker's own app-open ad, which its plug-in loads and shows from a path.
// `isCache`, `flagBtNo` and `isFull` are the plug-in's options: whether to keep the loaded ad,
// which close button to show, and whether the ad fills the screen.

#include <string>

namespace muster {

class MyAdsOpenIF {
  public:
    virtual ~MyAdsOpenIF() = default;

    virtual void load(const std::string& path, bool isCache) = 0;
    virtual bool show(const std::string& path, int flagBtNo, int isFull) = 0;
    virtual void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull) = 0;
};

}  // namespace muster
