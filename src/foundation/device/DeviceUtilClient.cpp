/*
 * Carries calls both ways between the game and the plug-in: requests go out through deviceUtil,
 * and reports come back through invoke, which checks them before ongetCountry raises the event.
 */
#include "foundation/device/DeviceUtilClient.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaPlayer.h"

namespace muster {

DeviceUtilClient::DeviceUtilClient() : engine::JavaProxy(IFGetCountryName) {
    engine::Log::info("mysdk: DeviceUtilClient 1");
    engine::JavaObject activity = engine::JavaPlayer::currentActivity();
    deviceUtil = engine::JavaObject(DeviceUtilName, {activity, *this});
    engine::Log::info("mysdk: DeviceUtilClient 2");
}

DeviceUtilClient::~DeviceUtilClient() {
    // Runs while deviceUtil and the event still exist, because members are destroyed only after
    // this body.
    detach();
}

std::optional<std::string> DeviceUtilClient::getCountryCode(bool isRequestPermission) {
    return deviceUtil.call<std::optional<std::string>>("getCountryCode", {isRequestPermission});
}

std::optional<std::string> DeviceUtilClient::getLanguageCode() {
    return deviceUtil.call<std::optional<std::string>>("getLanguageCode");
}

void DeviceUtilClient::getAdsIdentify() {
    deviceUtil.call("getAdsIdentify");
}

void DeviceUtilClient::ongetCountry(const std::string& countryCode) {
    if (!onGetCountryCode.hasSubscribers()) return;
    onGetCountryCode.raise(*this, GetCountryCodeArgs{countryCode});
}

engine::JavaValue DeviceUtilClient::invoke(std::string_view method, const engine::JavaArgs& args) {
    // A null code is accepted and reaches subscribers as an empty string. Another method name,
    // argument count or type ends in the no-such-method exception below, so a mismatch with the
    // Java interface is reported instead of ignored.
    if (method == "ongetCountry" && args.size() == 1 &&
        (args[0].isNull() || args[0].type() == engine::JavaValue::Type::Text)) {
        ongetCountry(args[0].isNull() ? std::string() : args[0].text());
        return {};
    }
    throw engine::JavaException(
        engine::kNoSuchMethod, fmt::format("{}.{}{}", IFGetCountryName, method, engine::describeTypes(args)));
}

}  // namespace muster
