/*
 * Makes popups on demand and shows them. The show methods go through obtain, which returns the
 * kept object or instantiates its template, and most then look up the controller on it and pass on
 * the data. The order of activating and filling differs: the no-connection popup is activated
 * first, the open-ad popup is filled first, and the update popup is left to its controller.
 */
#include "app/popups/ShellPopups.h"

#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "app/popups/MyOpenAdsOb.h"
#include "app/popups/PopupMyOpenAds.h"
#include "app/popups/PopupNoConnectionCtr.h"
#include "app/popups/PopupRateCtl.h"
#include "app/popups/UpdateGameController.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace muster {

// Only a reference is kept, so the SDKManager has to outlive this object.
ShellPopups::ShellPopups(SDKManager& sdk) : sdk_(sdk) {}

engine::GameObject* ShellPopups::obtain(engine::Handle<engine::GameObject>& kept, const char* resource,
                                        engine::GameObject& parent, bool tabletScaled, bool startHidden) {
    // A kept popup comes back as it is: the parent, the scaling and the hidden start count only
    // when it is made. Once the handle finds no object, a new one is made.
    if (engine::GameObject* existing = kept.get()) return existing;
    engine::Engine& e = engine::Engine::current();
    if (!e.hasTemplate(resource)) {
        engine::Log::error(std::string("mysdk: sdkmanager no popup at ") + resource);
        return nullptr;
    }
    engine::GameObject* made = e.instantiate(resource, &parent);
    if (!made) return nullptr;
    if (startHidden) made->setActive(false);
    kept = engine::Handle<engine::GameObject>(made);
    // Only the first child is scaled, so the root keeps its own scale when it is stretched.
    if (tabletScaled && SdkUtil::isiPad() && !made->children().empty())
        made->children().front()->transform().setLocalScale(
            engine::Vec3(kTabletPanelScale, kTabletPanelScale, 1));
    return made;
}

namespace {
void activateStretched(engine::GameObject& popup) {
    popup.setActive(true);
    if (auto* rect = popup.getComponent<engine::RectTransform>()) rect->stretch(0);
}
}  // namespace

void ShellPopups::showPopupNotConnection(const std::string& title, const std::string& msg) {
    engine::GameObject* popup = obtain(noConnectionObject_, kNoConnection, sdk_.popupParent(), true);
    if (!popup) return;
    // Looked up again on each show, because obtain may have made a new object since the last one.
    PopupLoseConnection = engine::Handle<PopupNoConnectionCtr>(popup->getComponent<PopupNoConnectionCtr>());
    activateStretched(*popup);
    if (PopupNoConnectionCtr* ctr = PopupLoseConnection.get()) ctr->show(title, msg);
}

bool ShellPopups::showRate() {
    engine::Log::info("aaaaa showRate0");
    // Checked before obtain, so no popup is made once the rated flag is stored. The caller gets
    // false here and also when the template is missing.
    if (PlayerPrefsBase::Instance().get(shell_keys::kRated) == 1) return false;
    engine::Log::info("aaaaa showRate1");
    engine::GameObject* popup = obtain(rateObject_, kRate, sdk_.popupParent(), true);
    if (!popup) return false;
    ratePopControl = engine::Handle<PopupRateCtl>(popup->getComponent<PopupRateCtl>());
    activateStretched(*popup);
    return true;
}

bool ShellPopups::isShowRate(int level) {
    std::string plan = PlayerPrefsBase::Instance().get(shell_keys::kRatePlan);
    if (plan.empty()) return false;
    // Commas at both ends let the search match whole numbers: "3,12" becomes ",3,12,", where level
    // 12 is found as ",12," but level 1 is not. Blanks are not removed, so the plan must be
    // written without them.
    if (plan.front() != ',') plan.insert(plan.begin(), ',');
    if (plan.back() != ',') plan.push_back(',');
    return plan.find("," + std::to_string(level) + ",") != std::string::npos;
}

engine::GameObject& ShellPopups::updateParent() {
    // Without an update canvas the common popup parent is used. The choice matters only when the
    // popup is made, since a kept one is not moved.
    engine::GameObject* canvas = sdk_.canvasUpdate.get();
    return canvas ? *canvas : sdk_.popupParent();
}

void ShellPopups::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                             const std::string& title, const std::string& des) {
    // Made hidden: a version it ignores shows nothing.
    engine::GameObject* popup = obtain(updateObject_, kUpdate, updateParent(), false, true);
    if (!popup) return;
    updateGameController = engine::Handle<UpdateGameController>(popup->getComponent<UpdateGameController>());
    if (UpdateGameController* ctr = updateGameController.get())
        ctr->showUpdate(verup, status, gameid, link, title, des);
}

void ShellPopups::showNotSupportIAP() {
    // This popup has no controller here, so the public handle itself is the slot that obtain
    // fills.
    engine::GameObject* popup = obtain(PopupNotSupportIAP, kNotSupportIAP, sdk_.popupParent(), false);
    if (popup) activateStretched(*popup);
}

bool ShellPopups::showMyOpenAds(const MyOpenAdsOb& ad, std::function<void(int)> cbShow) {
    engine::GameObject* popup = obtain(myOpenAdsObject_, kMyOpenAds, sdk_.popupParent(), false, true);
    if (!popup) return false;
    myOpenAds = engine::Handle<PopupMyOpenAds>(popup->getComponent<PopupMyOpenAds>());
    PopupMyOpenAds* ctr = myOpenAds.get();
    if (!ctr) return false;
    // A popup still open for an earlier ad is hidden first, so the old callable hears its end
    // before initAds replaces it, and the activation below counts as a new show that restarts the
    // close lock.
    popup->setActive(false);
    // Must come before the activation, because the popup's onEnable calls the callable stored
    // here.
    ctr->initAds(ad, std::move(cbShow));
    activateStretched(*popup);
    return true;
}

}  // namespace muster
