#pragma once
// The analytics and remote-configuration component. Events are reported to the engine's
// analytics channel at once, and wait in a list for the outside analytics service until it has
// started. This holds what the start-up road and the game call; the service start-up, remote
// configuration and the revenue reporters join it later, so for now the service never starts
// and its wait list only fills.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

struct PromoGameOb;

class FIRhelper : public engine::Component {
  public:
    static FIRhelper* Instance() { return Registration::get(); }

    // Reports the event to the analytics channel, and keeps it for the outside service until
    // that has started.
    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, const engine::AnalyticsParams& params);
    // Events waiting for the analytics service to finish starting.
    static size_t waitingEvents();

    // Sets the revenue tier of the country: 0 for the tier-1 group (an empty code counts as in
    // it), 1 for tier 2, else 2. No tier groups are loaded yet, so any other code is tier 2.
    static void checkGroupTier(std::string countrycode);
    static int IdxTier();
    // Asks for the analytics component's own country check 30 s later; it joins with that check.
    void checkcounty();

    // ---- cross-promotion ----
    // The selection over the stored promotion list (see services/promotion/PromoSelection.h);
    // each answer starts the download of the games' pictures. No list is stored until remote
    // configuration brings one, so until then every answer is none.
    static std::vector<std::shared_ptr<PromoGameOb>> getListGamePromo(int num);
    static std::shared_ptr<PromoGameOb> getGamePromo();
    static std::shared_ptr<PromoGameOb> nextGamePromo();
    static std::shared_ptr<PromoGameOb> getGameHasIcon();
    // A promo tile was tapped: reports "click_promo" and the attribution click, moves the
    // rotating button on when the game was its current one, and opens the game's link (when
    // longer than 10 characters) or else its store page.
    static void onClickPromoGame(const std::shared_ptr<PromoGameOb>& game);

    // Whether the outside analytics service has finished its start-up.
    bool isAnalyticsReady() const { return analyticsReady_; }

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<FIRhelper, engine::SecondInstance::DestroyComponent>;
    bool analyticsReady_ = false;
};

}  // namespace muster
