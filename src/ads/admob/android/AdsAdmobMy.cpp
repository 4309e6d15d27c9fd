/*
 * Receives Java calls by method name and passes them to the matching C++ method of this proxy. A
 * call must match in name and in argument count; one that doesn't throws a no-such-method Java
 * exception naming the interface and the method. Matched calls return an empty Java value.
 */
#include "ads/admob/android/AdsAdmobMy.h"

#include "platform/java/JavaException.h"

namespace rozaro::plugin::Android {

AdsAdmobMy::AdsAdmobMy() : engine::JavaProxy(kInterface) {}

AdsAdmobMy::~AdsAdmobMy() {
    detach();
}

void AdsAdmobMy::onNativeLoaded() {
    HandleOnNativeLoaded.raise(this, EventArgs{});
}

void AdsAdmobMy::onNativeLoadFail(const std::string&) {
    HandleOnNativeLoadFail.raise(this, EventArgs{});
}

void AdsAdmobMy::showNative(const std::string&, float, float, float, float) {}

void AdsAdmobMy::hideNative() {}

engine::JavaValue AdsAdmobMy::invoke(std::string_view method, const engine::JavaArgs& args) {
    if (method == "onNativeLoaded" && args.empty()) {
        onNativeLoaded();
    } else if (method == "onNativeLoadFail" && args.size() == 1) {
        // A null Java string is turned into an empty one here, so text() is not asked of a null
        // value.
        onNativeLoadFail(args[0].isNull() ? std::string() : args[0].text());
    } else if (method == "showNative" && args.size() == 5) {
        showNative(args[0].isNull() ? std::string() : args[0].text(), args[1].floatValue(),
                   args[2].floatValue(), args[3].floatValue(), args[4].floatValue());
    } else if (method == "hideNative" && args.empty()) {
        hideNative();
    } else {
        throw engine::JavaException(engine::kNoSuchMethod,
                                    kInterface + std::string(".") + std::string(method));
    }
    return {};
}

}  // namespace rozaro::plugin::Android
