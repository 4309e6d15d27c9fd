/*
 * Passes each plug-in callback to the matching static result of the bridge, testing for a
 * registered bridge here because those results do not; onStart becomes CBOpen.
 */
#include "ads/networks/off/MyAdsOpenAndroid.h"

#include "ads/networks/off/MyAdsOpenBridge.h"

namespace muster {

void MyAdsOpenAndroid::onLoaded() {
    if (MyAdsOpenBridge::Instance()) MyAdsOpenBridge::CBLoaded();
}

void MyAdsOpenAndroid::onLoadFail(const std::string& err) {
    if (MyAdsOpenBridge::Instance()) MyAdsOpenBridge::CBLoadFail(err);
}

void MyAdsOpenAndroid::onStart() {
    if (MyAdsOpenBridge::Instance()) MyAdsOpenBridge::CBOpen();
}

void MyAdsOpenAndroid::onClose() {
    if (MyAdsOpenBridge::Instance()) MyAdsOpenBridge::CBClose();
}

}  // namespace muster
