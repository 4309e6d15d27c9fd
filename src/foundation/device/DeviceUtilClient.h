#pragma once
// The callback-based way into the plug-in's country service: a proxy that implements the
// plug-in's interface "rozaro.plugin.util.IFGetCountry" and owns the plug-in's device utility
// object, made with the activity and this proxy. When the plug-in reports a country (on its own
// thread), `onGetCountryCode` is raised there with the code as given; a subscriber that touches
// shared state posts to the main thread first.

#include <optional>
#include <string>

#include "foundation/StaticEvent.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace muster {

struct GetCountryCodeArgs {
    std::string CountryCode;
};

class DeviceUtilClient final : public engine::JavaProxy {
  public:
    static constexpr const char* DeviceUtilName = "rozaro.plugin.util.DeviceUtil";
    static constexpr const char* IFGetCountryName = "rozaro.plugin.util.IFGetCountry";

    // Throws an engine::JavaException when the plug-in or the activity is missing.
    DeviceUtilClient();
    ~DeviceUtilClient() override;

    std::optional<std::string> getCountryCode(bool isRequestPermission);
    std::optional<std::string> getLanguageCode();
    void getAdsIdentify();
    // The interface's method, as the plug-in calls it.
    void ongetCountry(const std::string& countryCode);

    // (sender, the reported code)
    StaticEvent<DeviceUtilClient&, const GetCountryCodeArgs&> onGetCountryCode{
        "DeviceUtilClient.onGetCountryCode"};

  protected:
    engine::JavaValue invoke(std::string_view method, const engine::JavaArgs& args) override;

  private:
    engine::JavaObject deviceUtil;
};

}  // namespace muster
