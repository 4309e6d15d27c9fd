#pragma once
// The call-outs of the Facebook bridge to the maker's Facebook plug-in, in the plug-in's order.
// The proxy sends each to the plug-in object as a Java method; parameters the plug-in does not
// take are accepted and not passed on. The switched-off bridge holds no proxy, so none is made.

#include <string>

namespace muster {

class AdsFbMyIF {
  public:
    virtual ~AdsFbMyIF() = default;

    virtual void Initialize() = 0;
    virtual void setLog(bool isLog) = 0;
    virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
    virtual void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) = 0;
    virtual void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
    virtual void loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                  int timeDelay, bool isAutoCloseWhenClick) = 0;
};

}  // namespace muster
