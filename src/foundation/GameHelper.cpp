#include "foundation/GameHelper.h"

#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
struct OpenAdPermission {
    bool pluginAllowed = true;
    bool isAlowShowOpen = true;
    bool cmpAsked = false;
};
}  // namespace

void GameHelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

int64_t GameHelper::CurrentTimeMilisReal() {
    return engine::Engine::current().wallClock().localMillis();
}

void GameHelper::setAllowShowOpenAd(bool isShowopen) {
    SdkUtil::logd(std::string("GameHelper setAllowShowOpenAd=") + (isShowopen ? "True" : "False"));
    // No plug-in app-open ad is wired yet, so the permission is only remembered.
    perEngine<OpenAdPermission>().pluginAllowed = isShowopen;
}

bool GameHelper::allowShowOpenAd() {
    return perEngine<OpenAdPermission>().pluginAllowed;
}
bool GameHelper::isAlowShowOpen() {
    return perEngine<OpenAdPermission>().isAlowShowOpen;
}
void GameHelper::isAlowShowOpen(bool value) {
    perEngine<OpenAdPermission>().isAlowShowOpen = value;
}

bool GameHelper::showAppOpenAdFirst(int /*kind*/, bool /*isSecondChance*/) {
    // No app-open ad and no interstitial network is wired yet, so none is ever loaded.
    return false;
}

bool GameHelper::showCMP() {
    auto& state = perEngine<OpenAdPermission>();
    bool alreadyShown = state.cmpAsked || PlayerPrefsBase::Instance().getInt("mem_show_CMP", 0) == 1;
    state.cmpAsked = true;
    if (alreadyShown) return false;
    // Without the plug-in's consent form there is nothing to show.
    engine::Log::info("mysdk: GameHelper showCMP no consent form available");
    return false;
}

}  // namespace muster
