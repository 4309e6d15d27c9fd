#pragma once
// The four small popups of the app shell that the start-up controller owns: no connection, rate,
// update and purchase-not-supported. Each is made from its template the first time it is asked
// for, kept, and shown again later. On a tablet-shaped screen the no-connection and rate popups
// draw their panel at 0.9 of its size. The rate plan says at which levels the game asks for the
// rate popup. Also shows the maker's own open-ad popup for a record, which nothing in the app
// does on its own.

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace muster {

class SDKManager;
class PopupNoConnectionCtr;
class PopupRateCtl;
class UpdateGameController;
class PopupMyOpenAds;
struct MyOpenAdsOb;

class ShellPopups {
  public:
    explicit ShellPopups(SDKManager& sdk);

    engine::Handle<PopupNoConnectionCtr> PopupLoseConnection;
    engine::Handle<PopupRateCtl> ratePopControl;
    engine::Handle<engine::GameObject> PopupNotSupportIAP;
    engine::Handle<UpdateGameController> updateGameController;
    engine::Handle<PopupMyOpenAds> myOpenAds;

    static constexpr const char* kNoConnection = "Popup/PopupNotConnection";
    static constexpr const char* kRate = "Popup/PopupRate";
    static constexpr const char* kUpdate = "Popup/PopupUpdate";
    static constexpr const char* kNotSupportIAP = "Popup/PopupNotSupportIAP";
    static constexpr const char* kMyOpenAds = "Popup/PopupMyOpenAds";
    static constexpr float kTabletPanelScale = 0.9f;

    void showPopupNotConnection(const std::string& title, const std::string& msg);
    bool showRate();
    static bool isShowRate(int level);
    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                    const std::string& title, const std::string& des);
    void showNotSupportIAP();
    // Shows the own open-ad popup for the record; `cbShow` hears 1 when shown, 2 when hidden.
    bool showMyOpenAds(const MyOpenAdsOb& ad, std::function<void(int)> cbShow = {});

  private:
    // The popup of `resource` under `parent`, made once; null (logged) when the template is
    // missing.
    engine::GameObject* obtain(engine::Handle<engine::GameObject>& kept, const char* resource,
                               engine::GameObject& parent, bool tabletScaled, bool startHidden = false);
    engine::GameObject& updateParent();

    SDKManager& sdk_;
    engine::Handle<engine::GameObject> noConnectionObject_;
    engine::Handle<engine::GameObject> rateObject_;
    engine::Handle<engine::GameObject> updateObject_;
    engine::Handle<engine::GameObject> myOpenAdsObject_;
};

}  // namespace muster
