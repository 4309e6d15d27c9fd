#pragma once
// The call-outs of the in-house MAX bridge to the maker's MAX plug-in, in the plug-in's order. The
// proxy sends each to the plug-in object as a Java method; parameters the plug-in does not take
// are accepted and not passed on. The switched-off bridge holds no proxy, so none is ever made.

#include <string>

namespace muster {

class AdsMaxMyIF {
  public:
    virtual ~AdsMaxMyIF() = default;

    virtual void Initialize() = 0;
    virtual void loadOpenAd(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showOpenAd(const std::string& placement, int timeDelay) = 0;
    virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
    virtual void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeFull(const std::string& placement, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
};

}  // namespace muster
