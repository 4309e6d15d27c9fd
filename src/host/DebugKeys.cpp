/*
 * Turns a digit pressed during the input phase into a call on the app's popups. The frame hook
 * polls the nine keys and hands a pressed one to the static press(), which keeps no state and can
 * equally be called directly. Where a key needs the start-up controller or the popup framework,
 * that object is looked up at the moment of use, so a missing one ends in a logged warning.
 */
#include "host/DebugKeys.h"

#include <array>
#include <functional>

#include "app/SDKManager.h"
#include "app/popups/MyOpenAdsOb.h"
#include "app/popups/MyOpenAdsStaticCtrl.h"
#include "foundation/device/StoreLinks.h"
#include "foundation/web/ImageLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "ui/PopupManager.h"

namespace host {

namespace {
using muster::SDKManager;

constexpr int kUpdateVersion = 25;
constexpr int kOptionalUpdate = 1;
constexpr int kForcedUpdate = 2;
constexpr int kOwnAdId = 1;
constexpr int kPosterWidth = 720;
constexpr int kPosterHeight = 1280;

// Runs `act` before returning, so callers may capture their locals by reference.
void withController(const std::function<void(SDKManager&)>& act) {
    if (SDKManager* sdk = SDKManager::Instance())
        act(*sdk);
    else
        engine::Log::warning("debug key: no start-up controller");
}

void ownOpenAd(const DebugKeys::Target& target) {
    // The two strings are joined with nothing between them, so promoUrl has to bring its own
    // trailing separator.
    const std::string url = target.promoUrl + DebugKeys::kPosterFile;
    // Copied for the callback, which then does not depend on `target` still being there when the
    // picture arrives.
    const std::string packageId = target.packageId;
    muster::ImageLoader::loadImageTexture(
        url, kPosterWidth, kPosterHeight, [packageId](std::shared_ptr<engine::Texture2D> texture) {
            muster::MyOpenAdsOb ad;
            ad.idOb = kOwnAdId;
            ad.gameId = packageId;
            ad.texture = std::move(texture);
            withController([&](SDKManager& sdk) { sdk.shellPopups().showMyOpenAds(ad); });
        });
}

void frameworkOpenAd(const DebugKeys::Target& target) {
    using muster::GamePlugins::PopupManager;
    PopupManager* manager = PopupManager::Instance();
    // A missing manager and a popup that did not open both end as null and share the warning
    // below.
    auto* popup = manager ? manager->showPopup<muster::MyOpenAdsStaticCtrl>() : nullptr;
    if (!popup) {
        engine::Log::warning("debug key: no own open-ad popup in the popup framework");
        return;
    }
    popup->initAds(true, target.promoUrl + DebugKeys::kPosterFile,
                   muster::StoreLinks::storePage(target.packageId));
}
}  // namespace

// True means the digit is known, not that something opened: key 7 without a controller still
// returns true.
bool DebugKeys::press(int digit, const Target& target) {
    switch (digit) {
        case 1:
            SDKManager::checkConnection("", "");
            return true;
        case 2:
            SDKManager::showPopupNotConnection("", "");
            return true;
        case 3:
            withController([](SDKManager& sdk) { sdk.showRate(); });
            return true;
        case 4:
        case 5: {
            // Key 4 passes status 1 and key 5 status 2; the two calls are otherwise the same.
            const int status = digit == 4 ? kOptionalUpdate : kForcedUpdate;
            withController([&](SDKManager& sdk) {
                sdk.showUpdate(kUpdateVersion, status, target.packageId, "", "", "");
            });
            return true;
        }
        case 6:
            withController([](SDKManager& sdk) { sdk.showNotSupportIAP(); });
            return true;
        case 7:
            ownOpenAd(target);
            return true;
        case 8:
            frameworkOpenAd(target);
            return true;
        case 9:
            withController([](SDKManager& sdk) { sdk.onClickAd(); });
            return true;
        default:
            return false;
    }
}

// The hook keeps its own copy of `target` but only a pointer to the engine, which must outlive the
// returned handle.
engine::FrameHook DebugKeys::install(engine::Engine& engine, Target target) {
    engine::Engine* owner = &engine;
    return engine.addFrameHook(engine::Phase::Input, "DebugKeys.press", [owner, target] {
        engine::Input& input = engine::Input::of(*owner);
        // Digits pressed in the same frame are all acted on, in ascending order.
        for (int digit = 1; digit <= 9; ++digit)
            if (input.keyPressedThisFrame(engine::keyFor(char('0' + digit)))) press(digit, target);
    });
}

}  // namespace host
